// The expired-course report: completed courses whose validity has passed by
// the report day, searched over every course file, shown, printed and saved.

#include "bledy.h"
#include "daty.h"
#include "dialogi.h"
#include "drukarka.h"
#include "listy.h"
#include "memo_pliki.h"
#include "pliki.h"
#include "platforma.h"
#include "wydruk.h"

namespace {
// The time of day the report picker carries: later than that of a stored
// validity date, so a course whose validity ends on the report day is listed.
const QTime kCzasRaportu(18, 41, 49, 419);
const char* const kPlikRaportu = "\\RAPORTY\\raport.rap";
constexpr int kStatusZrealizowane = 3;
constexpr int kLinieNaStronie = 51;

double WartoscDaty(const DatePicker* p) { return daty::DoOle(p->date(), p->CzasDnia()); }

QString TekstDatyZapisanej(double wartosc) { return daty::TekstDatyRaportu(daty::ZOle(wartosc)); }

bool Przeterminowany(const TDaneSzkolenia& kurs, double naDzien) {
  return kurs.StatusIndeks() == kStatusZrealizowane &&
         daty::NaOsiCzasu(naDzien) >= daty::NaOsiCzasu(kurs.Data(TDaneSzkolenia::OfDataWaznosci));
}

// The seven lines of one listed course, each ended by a line break.
void DopiszKurs(QString& raport, const TDaneSzkolenia& kurs) {
  using T = TDaneSzkolenia;
  const QChar nl = QLatin1Char('\n');
  raport += kurs.Tekst(T::OfZaklad1, T::DlugoscZakladu) + nl;
  raport += kurs.Tekst(T::OfZaklad2, T::DlugoscZakladu) + nl;
  raport += kurs.Tekst(T::OfZaklad3, T::DlugoscZakladu) + nl;
  raport += QStringLiteral("Typ szkolenia ") + kurs.Tekst(T::OfTypTekst, T::DlugoscTypu) + nl;
  raport += QStringLiteral("Data szkolenia ") + TekstDatyZapisanej(kurs.Data(T::OfDataOd)) + nl;
  raport += QStringLiteral("Data ważności ") + TekstDatyZapisanej(kurs.Data(T::OfDataWaznosci)) + nl;
  raport += QStringLiteral("====================================") + nl;
}
}  // namespace

void Tbaza_f::ZbudujPanel3() {
  TytulPanelu(Panel3, QStringLiteral("Odszukanie szakoleń "));

  Etykieta(Panel3, QStringLiteral("Raport na dzień :"), 20, 38);
  na_dzien = new DatePicker(Panel3, QStringLiteral("na_dzien"), kCzasRaportu);
  na_dzien->setGeometry(20, 54, 100, 21);
  SpeedButton12 = new SpeedButton(Panel3, QStringLiteral("SpeedButton12"), QStringLiteral("Szukaj"), 132, 53, 116);

  Memo2 = Memo(Panel3, "Memo2", 262, 36, 435, 42);
  Memo2->setEnabled(false);
  Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo2->setPlainText(QStringLiteral("Odszukanie szkoleń z mijającym terminem ważności na podany \n"
                                     "dzień dotyczy tylko szkoleń ze statusem Zrealizowane."));

  Etykieta(Panel3, QStringLiteral("Przeszukano plików szkoleń"), 20, 88);
  Label42 = Etykieta(Panel3, QStringLiteral("0"), 170, 88);
  Label42->setObjectName(QStringLiteral("Label42"));
  Label42->setMinimumWidth(60);
  Etykieta(Panel3, QStringLiteral("Termin przekroczyło"), 262, 88);
  Label43 = Etykieta(Panel3, QStringLiteral("0"), 376, 88);
  Label43->setObjectName(QStringLiteral("Label43"));
  Label43->setMinimumWidth(60);

  Etykieta(Panel3, QStringLiteral("Raport"), 20, 110);
  Memo3 = Memo(Panel3, "Memo3", 20, 126, 677, 450);
  Memo3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // One line on screen is one printed line.
  Memo3->setLineWrapMode(QPlainTextEdit::NoWrap);

  SpeedButton20 = new SpeedButton(Panel3, QStringLiteral("SpeedButton20"), QStringLiteral("Drukuj raport"), 20, 589, 125);
  SpeedButton21 = new SpeedButton(Panel3, QStringLiteral("SpeedButton21"), QStringLiteral("Czytaj raport"), 160, 589, 125);
  SpeedButton22 = new SpeedButton(Panel3, QStringLiteral("SpeedButton22"), QStringLiteral("Zapisz raport"), 300, 589, 125);
  SpeedButton13 = new SpeedButton(Panel3, QStringLiteral("SpeedButton13"), QStringLiteral("Rezygnuj"), 572, 589, 125);

  OpenDialog2.opcje.filtr = SaveDialog2.opcje.filtr = QStringLiteral("Plik raportów|*.txt");
  OpenDialog2.opcje.domyslneRozszerzenie = SaveDialog2.opcje.domyslneRozszerzenie = QStringLiteral("*.txt");
  SaveDialog2.opcje.katalogPoczatkowy = QStringLiteral("Raporty");
  SaveDialog2.opcje.pytajPrzedZastapieniem = true;

  Polacz(SpeedButton12, this, &Tbaza_f::SpeedButton12Click);
  Polacz(SpeedButton13, this, &Tbaza_f::SpeedButton13Click);
  Polacz(SpeedButton20, this, &Tbaza_f::SpeedButton20Click);
  Polacz(SpeedButton21, this, &Tbaza_f::SpeedButton21Click);
  Polacz(SpeedButton22, this, &Tbaza_f::SpeedButton22Click);
}

void Tbaza_f::SpeedButton6Click() {
  OtworzPanel(Panel3, [this] {
    na_dzien->setDate(zegar::Dzis());
    Memo3->clear();
  });
}

void Tbaza_f::SpeedButton13Click() { ZamknijPanel(Panel3); }

void Tbaza_f::SpeedButton12Click() {
  Memo3->clear();
  int przeterminowane = 0;

  const QStringList nazwy = pliki::Lista(pliki::Sciezka(pliki::KatalogBiezacy(), QStringLiteral("SZKOLENIA")),
                                         QStringLiteral("*.szk"));
  Label42->setText(QString::number(nazwy.size()));

  const double naDzien = WartoscDaty(na_dzien);
  const QString plikRaportu = Sciezka(QString::fromLatin1(kPlikRaportu));
  QString raport = QStringLiteral("Wykaz szkoleń z przekroczoną datą ważności na dzień ") +
                   daty::TekstDatyRaportu(na_dzien->date()) + QStringLiteral("\n\n");
  pliki::ZapiszTekst(plikRaportu, raport);

  const QString folder = Sciezka(QStringLiteral("\\SZKOLENIA\\"));
  TDaneSzkolenia kurs;  // the search's own record: the course on screen stays as it is
  try {
    for (const QString& nazwa : nazwy) {
      const QString plik = folder + nazwa;
      try {
        kurs.CzytajNaglowek(plik);
      } catch (const Blad& b) {
        // Among hundreds of course files the user must learn which one stopped the search.
        throw Blad(b.komunikat() + QLatin1Char('\n') + pliki::DoPokazania(plik));
      }
      if (!Przeterminowany(kurs, naDzien)) continue;
      ++przeterminowane;
      DopiszKurs(raport, kurs);
    }
  } catch (const Blad&) {
    // The report keeps the courses listed before the failing file. Should
    // that write fail too, the file keeps its heading and the first error
    // is the one shown.
    try {
      pliki::ZapiszTekst(plikRaportu, raport);
    } catch (const Blad&) {
    }
    throw;
  }
  pliki::ZapiszTekst(plikRaportu, raport);

  Label43->setText(QString::number(przeterminowane));
  dialogi().informacja(QStringLiteral("Przeszukiwanie bazy szkoleń zakończone."));
  memo::Czytaj(Memo3, plikRaportu);
}

void Tbaza_f::SpeedButton20Click() {
  Drukarka& d = drukarka();
  if (!dialogi().drukowanie(d)) return;  // PrintDialog1
  Dokument dokument(d);
  int y = 5;
  UstawDrukarke();
  UstawCzcionke(QStringLiteral("Arial"), 10);
  int linie = 0;
  for (const QString& linia : LinieMemo(Memo3)) {
    PiszTekst(10, y, linia);
    y += 5;
    // A page is begun after every 51st line, also when none follows.
    if (++linie >= kLinieNaStronie) {
      linie = 0;
      y = 5;
      d.NowaStrona();
    }
  }
  dokument.Zakoncz();
}

void Tbaza_f::SpeedButton21Click() {
  OpenDialog2.opcje.katalogPoczatkowy = Sciezka(QStringLiteral("\\Raporty\\"));
  if (!OpenDialog2.Otworz()) return;
  Memo3->clear();
  memo::Czytaj(Memo3, OpenDialog2.FileName);
  pliki::UstawKatalog(KatalogDanych);
}

void Tbaza_f::SpeedButton22Click() {
  SaveDialog2.FileName = QStringLiteral("Raport ") + daty::TekstDatyRaportu(na_dzien->date()) + QStringLiteral(".txt");
  if (!SaveDialog2.Zapisz()) return;
  memo::Zapisz(Memo3, SaveDialog2.FileName);
  pliki::UstawKatalog(KatalogDanych);
}
