// "Drukuj" of the certificate panel: one page in the layout of the course
// type, then the register number of a row printed for the first time.
#include <algorithm>
#include <exception>
#include <limits>

#include "bledy.h"
#include "cp1250.h"
#include "dialogi.h"
#include "drukarka.h"
#include "firma.h"
#include "listy.h"
#include "memo_pliki.h"
#include "pliki.h"
#include "wydruk.h"
#include "zaswiadczenia.h"

namespace zaswiadczenia {

namespace {
struct Liczba {
  bool ujemna = false;
  QString cyfry;  // without leading zeros; empty for 0
};

Liczba CzytajLiczbe(const QString& tekst) {
  const int n = tekst.size();
  int i = 0;
  while (i < n && tekst[i] == QLatin1Char(' ')) ++i;
  bool ujemna = false;
  if (i < n && (tekst[i] == QLatin1Char('+') || tekst[i] == QLatin1Char('-'))) ujemna = tekst[i++] == QLatin1Char('-');
  const int poczatek = i;
  while (i < n && tekst[i] >= QLatin1Char('0') && tekst[i] <= QLatin1Char('9')) ++i;
  Liczba l;
  if (i == poczatek) return l;
  l.cyfry = tekst.mid(poczatek, i - poczatek);
  while (l.cyfry.startsWith(QLatin1Char('0'))) l.cyfry.remove(0, 1);
  // Digits followed by other characters count without their sign.
  l.ujemna = ujemna && i == n && !l.cyfry.isEmpty();
  return l;
}

// Decimal digits (no leading zeros) plus or minus one.
QString DodajJeden(QString cyfry) {
  int i = cyfry.size() - 1;
  while (i >= 0 && cyfry[i] == QLatin1Char('9')) cyfry[i--] = QLatin1Char('0');
  if (i < 0) return QLatin1Char('1') + cyfry;
  cyfry[i] = QChar(cyfry[i].unicode() + 1);
  return cyfry;
}

QString OdejmijJeden(QString cyfry) {  // cyfry > 0
  int i = cyfry.size() - 1;
  while (cyfry[i] == QLatin1Char('0')) cyfry[i--] = QLatin1Char('9');
  cyfry[i] = QChar(cyfry[i].unicode() - 1);
  while (cyfry.size() > 1 && cyfry.startsWith(QLatin1Char('0'))) cyfry.remove(0, 1);
  return cyfry;
}
}  // namespace

qint64 LiczbaUstawienia(const QString& tekst) {
  const Liczba l = CzytajLiczbe(tekst);
  constexpr qint64 kMax = std::numeric_limits<qint64>::max();
  qint64 v = 0;
  for (const QChar c : l.cyfry) {
    const int d = c.unicode() - '0';
    if (v > (kMax - d) / 10) return l.ujemna ? -kMax : kMax;
    v = v * 10 + d;
  }
  return l.ujemna ? -v : v;
}

QString NastepnyNumer(const QString& licznik) {
  const Liczba l = CzytajLiczbe(licznik);
  QString wynik;
  if (!l.ujemna) wynik = DodajJeden(l.cyfry);
  else if (l.cyfry == QLatin1String("1")) wynik = QStringLiteral("0");
  else wynik = QLatin1Char('-') + OdejmijJeden(l.cyfry);
  return wynik.left(20);
}


}  // namespace zaswiadczenia

namespace {
// Margins and logo values are typed texts of up to ten digits; bounds well
// beyond any sheet keep every position and product within range.
constexpr qint64 kNajwiecejJednostek = 1000;  // 40 inches
constexpr qint64 kNajwiecejLogo = 10000;      // ten dots each: 100000 dots

int Ogranicz(const QString& tekst, qint64 granica) {
  return static_cast<int>(std::clamp(zaswiadczenia::LiczbaUstawienia(tekst), -granica, granica));
}

const QString kArial = QStringLiteral("Arial");

void Zwykla(int rozmiar) {
  UstawCzcionke(kArial, rozmiar);
  Pogrubienie(0);
}

void Gruba(int rozmiar) {
  UstawCzcionke(kArial, rozmiar);
  Pogrubienie(1);
}

void GrubaPochyla(int rozmiar) {
  UstawCzcionke(kArial, rozmiar);
  Pogrubienie(1);
  drukarka().Czcionka.styl = StylPogrubiony | StylPochylony;
}

// Fixed text, regular.
void Napis(int x, int y, int rozmiar, const QString& tekst) {
  Zwykla(rozmiar);
  PiszTekst(x, y, tekst);
}

// What the participant's data fill in: bold italic.
void Wartosc(int x, int y, int rozmiar, const QString& tekst) {
  GrubaPochyla(rozmiar);
  PiszTekst(x, y, tekst);
}

// The dotted line of a field, then its label at the same point.
void Pole(int x, int y, const QString& etykieta) {
  Napis(x, y, 10, QString(163, QLatin1Char('.')));
  PiszTekst(x, y, etykieta);
}

// Each line of a memo at x, `krok` units apart from y on, in the font set;
// gives the y after the last.
int Linie(int x, int y, int krok, const QStringList& linie) {
  for (const QString& l : linie) {
    PiszTekst(x, y, l);
    y += krok;
  }
  return y;
}
}  // namespace

void Tbaza_f::SpeedButton28Click() {
  if (Zaswiadczenie.typ < 1) return;  // the panel has not been opened for a row yet
  Drukarka& d = drukarka();

  Marginesy = CzytajUstawienie<TMarginesy>(Sciezka(QString::fromLatin1(TMarginesy::Plik)));
  const int T = Ogranicz(Marginesy.mg, kNajwiecejJednostek);
  const int L = Ogranicz(Marginesy.ml, kNajwiecejJednostek);
  if (!dialogi().drukowanie(d)) return;  // PrintDialog1
  const int lx = Ogranicz(ParametryLogo.x, kNajwiecejLogo);
  const int ly = Ogranicz(ParametryLogo.y, kNajwiecejLogo);
  const int ldx = Ogranicz(ParametryLogo.dx, kNajwiecejLogo);
  const int ldy = Ogranicz(ParametryLogo.dy, kNajwiecejLogo);
  const QByteArray panel = pliki::CzytajRekord(Sciezka(QString::fromLatin1(TParametryPanelu::Plik)), TParametryPanelu::Rozmiar);
  ParametryPanelu = TParametryPanelu::Z(panel);

  Dokument dokument(d);
  // Ten printer dots per unit of the logo settings, whatever the resolution.
  if (logo->isChecked() && !ObrazLogo.isNull())
    d.RozciagnijObraz(10 * lx, 10 * ly, 10 * (lx + ldx), 10 * (ly + ldy), ObrazLogo);
  const int t = Zaswiadczenie.typ;
  UstawDrukarke();
  StronaZaswiadczenia(t, T, L);
  dokument.Zakoncz();

  NumerowanieZaswiadczenia(panel);
}

void Tbaza_f::StronaZaswiadczenia(int t, int T, int L) {
  const int r = Zaswiadczenie.wiersz;
  int y = T;

  // Header.
  if (t <= 3) {
    Zwykla(8);
    PiszTekst(L, y - 13, QString(49, QLatin1Char('-')));
    PiszTekst(L, y - 10, QStringLiteral("    (nazwa organizatora szkolenia)"));
  }
  // Filled white: it covers a logo inside it.
  if (ramka->isChecked()) RysujProstokat(10, y - 5, 180, 280 - y);
  Zwykla(18);
  PiszTekst(L + 65, y, QStringLiteral("Zaświadczenie"));
  y += 9;
  Gruba(12);
  if (t <= 3) {
    PiszTekst(L + 25, y, Panel8->text());
  } else {
    PiszTekst(L + 55, y + 4, QStringLiteral("o odbyciu szkolenia w zakresie"));
    if (t == 4) PiszTekst(L + 41, y + 11, QStringLiteral("udzielenia pierwszej pomocy przedmedycznej"));
    else PiszTekst(L + 60, y + 11, QStringLiteral("ochrony przeciwpożarowej"));
  }

  const QString od = lista->Cells(6, r);
  const QString do_ = lista->Cells(7, r);
  const QString urodzenie = Label52->text() + QStringLiteral(", ") + Label53->text();
  if (t <= 3) {
    y += 20;
    Pole(L, y, QStringLiteral("Pan(i)"));
    Wartosc(L + 20, y - 2, 12, Label51->text());
    y += 10;
    Pole(L, y, QStringLiteral("Urodzony(a) dnia "));
    Wartosc(L + 35, y - 2, 10, urodzenie);
    y += 10;
    Napis(L, y, 10, QStringLiteral("Ukończył(a)"));
    GrubaPochyla(10);
    y = Linie(L + 25, y, 5, LinieMemo(Memo7));
    y += 10;
    Napis(L, y, 10, QStringLiteral("Zorganizowane w formie"));
    Napis(L + 38, y - 2, 8, QStringLiteral("1)"));
    Napis(L + 41, y, 10, QStringLiteral(":"));
    Wartosc(L + 50, y, 10, Label56->text());
    y += 5;
    Napis(L, y, 10, QStringLiteral("Przez :"));
    Wartosc(L + 15, y, 10, BiezaceDaneFirmy.firma1 + QLatin1Char(' ') + BiezaceDaneFirmy.firma2);
    y += 5;
    Napis(L, y, 10, QStringLiteral("W okresie od dnia "));
    Wartosc(L + 35, y, 10, od);
    Napis(L + 60, y, 10, QStringLiteral(" do dnia "));
    Wartosc(L + 80, y, 10, do_);
    y += 15;
    Napis(L, y, 10, QStringLiteral("Celem szkolenia było :"));
    y += 5;
    GrubaPochyla(10);
    Linie(L, y, 5, LinieMemo(Memo9));
  } else {
    y += 50;
    Pole(L, y, QStringLiteral("Imię i nazwisko uczestnika szkolenia"));
    Wartosc(L + 65, y - 2, 12, Label51->text());
    y += 10;
    Pole(L, y, QStringLiteral("Data i miejsce urodzenia"));
    Wartosc(L + 50, y - 2, 12, urodzenie);
    y += 10;
    Pole(L, y, QStringLiteral("Data szkolenia"));
    Wartosc(L + 30, y - 2, 12, do_);
    if (t == 4) {
      y += 10;
      Pole(L, y, QStringLiteral("Forma szkolenia"));
      Wartosc(L + 35, y - 2, 12, Label56->text());
      // The goals begin on the line of the form of training itself.
      GrubaPochyla(10);
      Linie(L, y, 5, LinieMemo(Memo9));
    } else {
      y += 15;
      Napis(L, y, 10, QStringLiteral("Cel szkolenia :"));
      y += 5;
      GrubaPochyla(10);
      Linie(L, y, 5, LinieMemo(Memo9));
    }
  }
  y = 225;
  Zwykla(8);
  Linie(L, y, 3, LinieMemo(Memo8));

  // Footer, at fixed heights.
  Napis(L, 243, 10, QString(36, QLatin1Char('-')) + QStringLiteral(", dnia  ") + QString(29, QLatin1Char('-')));
  Napis(L + 10, 247, 6, QStringLiteral("  (miejscowość)") + QString(50, QLatin1Char(' ')) +
                            QStringLiteral("(data wystawienia zaświadczenia)"));
  Gruba(10);
  PiszTekst(L + 3, 240, Label55->text());
  PiszTekst(L + 60, 240, do_ + QStringLiteral(" r"));
  PiszTekst(L, 255, QStringLiteral("Nr zaświadczenia wg rejestru "));
  PiszTekst(L + 53, 255, Label57->text());
  PiszTekst(140, 240, ParametryPanelu.podpis_wystawcy);
  Napis(130, 265, 10, QString(46, QLatin1Char('.')));
  Napis(135, 268, 6, QStringLiteral("Podpis i pieczęć osoby upoważnionej"));
  Napis(140, 271, 6, QStringLiteral("przez organizatora szkolenia"));
  Zwykla(10);
}

void Tbaza_f::NumerowanieZaswiadczenia(QByteArray panel) {
  const int r = Zaswiadczenie.wiersz;
  if (!lista->Cells(8, r).isEmpty()) return;  // a reprint keeps its number
  lista->UstawKomorke(8, r, Label57->text());

  // The number is in the row now: the counter must move on even when the
  // course file cannot be written, or the next participant would get it too.
  std::exception_ptr bladKursu;
  try {
    if (!SaveDialog1.FileName.isEmpty()) ZapiszBiezacyKurs();
    else SpeedButton3Click();
  } catch (...) {
    bladKursu = std::current_exception();
  }
  try {
    const zaswiadczenia::TypSzkolenia& typ = zaswiadczenia::Typ(Zaswiadczenie.typ);
    if (Zaswiadczenie.rodzaj_numeratora == 0) {
      const QString plik = Sciezka(QString::fromLatin1(TNumerator::Plik));
      QByteArray numerator = pliki::CzytajRekord(plik, TNumerator::Rozmiar);
      cp1250::zapiszString(numerator, 0, TNumerator::DlugoscNumeru, zaswiadczenia::NastepnyNumer(nr_wspolny->text()));
      Numerator = TNumerator::Z(numerator);
      pliki::ZapiszRekord(plik, numerator);
    } else {
      cp1250::zapiszString(panel, typ.offsetNumeru, TParametryPanelu::DlugoscNumeru, zaswiadczenia::NastepnyNumer(ParametryPanelu.*typ.numer));
      ParametryPanelu = TParametryPanelu::Z(panel);
    }
    pliki::ZapiszRekord(Sciezka(QString::fromLatin1(TParametryPanelu::Plik)), panel);
  } catch (...) {
    if (bladKursu) WykonajZObsluga([&] { std::rethrow_exception(bladKursu); });
    throw;
  }
  if (bladKursu) std::rethrow_exception(bladKursu);
}
