// The participant base: adding the current row's person, the chooser
// Panel11, opening the file in the desktop's editor, the information window.
#include "uczestnicy.h"

#include <QStringDecoder>
#include <QUrl>

#include "bledy.h"
#include "cp1250.h"
#include "dialogi.h"
#include "fokus.h"
#include "info.h"
#include "lista_wyboru.h"
#include "listy.h"
#include "pliki.h"
#include "platforma.h"
#include "utf8.h"

// ---------------------------------------------------------------- the file

namespace {
// Czytaj passes utf8 as true only after the bytes passed utf8::Poprawne, so the UTF-8 decoder sees
// checked bytes; everything else is decoded as Windows-1250.
QString Dekoduj(const QByteArray& b, bool utf8) {
  if (!utf8) return cp1250::dekoduj(b);
  QStringDecoder d(QStringDecoder::Utf8);
  return d(b);
}
}  // namespace

TBazaUczestnikow TBazaUczestnikow::Czytaj(const QString& sciezka) {
  TBazaUczestnikow baza;
  baza.bajty_ = pliki::CzytajPlik(sciezka);
  // A sequence cut off at the end of the file counts as invalid, so a
  // Windows-1250 file ending in a letter such as 'ń' stays Windows-1250.
  baza.utf8_ = !utf8::TylkoAscii(baza.bajty_) && utf8::Poprawne(baza.bajty_);
  QString t = Dekoduj(baza.bajty_, baza.utf8_);
  // CR LF must be replaced before lone CR. Done the other way, each "\r\n" would become two line
  // ends and leave an empty line after every person.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // An empty file gives no lines instead of one empty line. Only one trailing empty piece is
  // dropped: "a\nb\n" gives a, b, but "a\n\n" gives a and one empty line.
  if (!t.isEmpty()) {
    baza.linie_ = t.split(QLatin1Char('\n'));
    if (baza.linie_.last().isEmpty()) baza.linie_.removeLast();
  }
  return baza;
}

QByteArray TBazaUczestnikow::Nowa() {
  return cp1250::koduj(QStringLiteral(" Baza uczestników szkoleń.\r\n _________________________\r\n"));
}

QByteArray TBazaUczestnikow::ZDopisana(const QString& linia) const {
  // The file's own bytes are kept, so earlier lines, their line ends and the encoding stay as
  // read.
  QByteArray wynik = bajty_;
  // An empty file gets no leading CR LF.
  if (!wynik.isEmpty() && !wynik.endsWith('\n') && !wynik.endsWith('\r')) wynik += "\r\n";
  wynik += utf8_ ? linia.toUtf8() : cp1250::koduj(linia);
  wynik += "\r\n";
  return wynik;
}

Osoba RozbierzLinie(const QString& linia) {
  qsizetype srednik[3];
  int ile = 0;
  // Records the positions of at most three ';'; ile ends as the number found.
  for (qsizetype od = 0; ile < 3; ++ile) {
    const qsizetype p = linia.indexOf(QLatin1Char(';'), od);
    if (p < 0) break;
    srednik[ile] = p;
    od = p + 1;
  }
  Osoba o;
  if (ile >= 1) o.nazwisko = linia.left(srednik[0]);
  if (ile >= 2) o.imie = linia.mid(srednik[0] + 1, srednik[1] - srednik[0] - 1);
  // With fewer than three separators, the fields read so far stay and the birthplace gets the
  // whole line. For example, "Nowak;Jan" gives surname "Nowak", an empty first name and birthplace
  // "Nowak;Jan". Anything after a third ';' stays in the birthplace.
  if (ile == 3) {
    o.dataUrodzenia = linia.mid(srednik[1] + 1, srednik[2] - srednik[1] - 1);
    o.miejscowosc = linia.mid(srednik[2] + 1);
  } else {
    o.miejscowosc = linia;
  }
  return o;
}

QString LiniaOsoby(const Osoba& o) {
  return o.nazwisko + QLatin1Char(';') + o.imie + QLatin1Char(';') + o.dataUrodzenia + QLatin1Char(';') +
         o.miejscowosc;
}

// Each value is looked for anywhere in the line, not in its own field. So "Jan" also matches a
// line holding "Janina", and a person with any empty field is never found as already saved.
bool ZawieraOsobe(const QString& linia, const Osoba& o) {
  for (const QString* w : {&o.imie, &o.nazwisko, &o.dataUrodzenia, &o.miejscowosc})
    if (w->isEmpty() || !linia.contains(*w)) return false;
  return true;
}

bool PrzedWBazie(const QString& a, const QString& b) {
  // Comparing whole lines would put "Nowak-Kowalska;..." before "Nowak;...",
  // as the collation orders "-" before ";".
  const qsizetype pa = a.indexOf(QLatin1Char(';')), pb = b.indexOf(QLatin1Char(';'));
  const auto nazwisko = [](const QString& l, qsizetype p) { return p < 0 ? QStringView(l) : QStringView(l).left(p); };
  const auto reszta = [](const QString& l, qsizetype p) { return p < 0 ? QStringView() : QStringView(l).mid(p + 1); };
  const int n = PorownajTeksty(nazwisko(a, pa), nazwisko(b, pb));
  // Lines with equal surnames are ordered by the rest of the line.
  return n != 0 ? n < 0 : PorownajTeksty(reszta(a, pa), reszta(b, pb)) < 0;
}

// ---------------------------------------------------------------- the window

namespace {
const char* const kBaza = "\\Admini\\uczestnik.txt";
}

void Tbaza_f::ZbudujPanel11() {
  Panel11->setGeometry(20, 225, 688, 400);
  lista_uczestnikow = new ListBox(Panel11, QStringLiteral("lista_uczestnikow"), PrzedWBazie);
  lista_uczestnikow->setGeometry(14, 13, 659, 347);
  Etykieta(Panel11, QStringLiteral("Lista uczestników szkoleń"), 14, 374);
  SpeedButton48 = new SpeedButton(Panel11, QStringLiteral("SpeedButton48"), QStringLiteral("Zamknij"), 545, 366, 127, 22);
  connect(lista_uczestnikow, &ListBox::DblClick, this, [this] { Wykonaj(*this, &Tbaza_f::lista_uczestnikowDblClick); });
  Polacz(SpeedButton48, this, &Tbaza_f::SpeedButton48Click);
  Polacz(SpeedButton44, this, &Tbaza_f::SpeedButton44Click);
  Polacz(SpeedButton45, this, &Tbaza_f::SpeedButton45Click);
  Polacz(SpeedButton46, this, &Tbaza_f::SpeedButton46Click);
  Polacz(SpeedButton47, this, &Tbaza_f::SpeedButton47Click);
}

Osoba Tbaza_f::OsobaZWiersza() const {
  // Grid column 1 holds the first name and column 2 the surname, while Osoba lists the surname
  // first; lista_uczestnikowDblClick writes them back the same way.
  const int r = lista->Row();
  return {lista->Cells(2, r), lista->Cells(1, r), lista->Cells(3, r), lista->Cells(4, r)};
}

void Tbaza_f::SpeedButton45Click() {
  lista->PokazBiezaca();
  const Osoba osoba = OsobaZWiersza();
  const QString plik = Sciezka(QString::fromLatin1(kBaza));
  // The base is read anew on every click, so edits saved in the editor since the last read are
  // seen.
  const TBazaUczestnikow baza = TBazaUczestnikow::Czytaj(plik);
  for (const QString& linia : baza.Linie()) {
    if (ZawieraOsobe(linia, osoba)) {
      dialogi().informacja(QStringLiteral("Dane personalne tego uczestnika szkolenia są już zapisane w bazie."));
      return;
    }
  }
  // The whole file is written anew, so a failed write leaves the old one.
  pliki::ZapiszPlik(plik, baza.ZDopisana(LiniaOsoby(osoba)));
  dialogi().informacja(QStringLiteral("Dane personalne uczestnika szkolenia zostały zapisane w bazie."));
}

void Tbaza_f::SpeedButton46Click() {
  lista->PokazBiezaca();  // the chosen person goes into the current row
  const TBazaUczestnikow baza = TBazaUczestnikow::Czytaj(Sciezka(QString::fromLatin1(kBaza)));
  // mid(2) skips the two heading lines; a file with two lines or fewer gives an empty list.
  lista_uczestnikow->UstawLinie(baza.Linie().mid(2));
  if (lista_uczestnikow->count() > 0) lista_uczestnikow->UstawIndeks(0);
  Panel11->setGeometry(20, 225, 688, 400);
  PokazPanel(Panel11);
}

void Tbaza_f::lista_uczestnikowDblClick() {
  const int i = lista_uczestnikow->ItemIndex();
  // A negative index, meaning no line is chosen, raises an error before any cell is changed.
  if (i < 0) throw Blad(QStringLiteral("List index out of bounds (%1)").arg(i));
  const Osoba o = RozbierzLinie(lista_uczestnikow->Linia(i));
  const int r = lista->Row();
  lista->UstawKomorke(1, r, o.imie);
  lista->UstawKomorke(2, r, o.nazwisko);
  lista->UstawKomorke(3, r, o.dataUrodzenia);
  lista->UstawKomorke(4, r, o.miejscowosc);
  Panel11->hide();
}

void Tbaza_f::SpeedButton48Click() { Panel11->hide(); }

void Tbaza_f::SpeedButton47Click() {
  // The desktop's editor for text files; the path goes as one argument, no shell.
  uruchamianie().OtworzAdres(pliki::Adres(Sciezka(QString::fromLatin1(kBaza))));
}

void Tbaza_f::SpeedButton44Click() {
  lista->PokazBiezaca();
  if (!uczestnik_f) return;
  const int r = lista->Row();
  // Columns 1 to 8 of the current row go to the fields of uczestnik_f with the same numbers.
  for (int c = 1; c <= 8; ++c) uczestnik_f->UstawWartosc(c, lista->Cells(c, r));
  uczestnik_f->setEnabled(true);
  uczestnik_f->show();
  uczestnik_f->raise();
  uczestnik_f->activateWindow();
}
