// The control panel: numbering, issuer, logo, margins, forms of training and
// the plan footer, shown from and saved to the settings files in "Admini".
#include <QDir>
#include <QGroupBox>
#include <QStyle>
#include <utility>
#include <vector>

#include "bledy.h"
#include "listy.h"
#include "obrazki.h"
#include "memo_pliki.h"
#include "pliki.h"

namespace {

// Tail of the plan footer file; Sciezka joins it to KatalogDanych, so the leading backslash is
// part of the path, and both reading and accepting use this one name.
const char* const kStopka = "\\Admini\\stopka.txt";

// A group box at fixed pixel coordinates in its parent; the labels and edits built inside it are
// placed relative to the box, not to Panel2.
QGroupBox* Grupa(QWidget* rodzic, const QString& tytul, int left, int top, int width, int height) {
  auto* g = new QGroupBox(tytul, rodzic);
  g->setGeometry(left, top, width, height);
  return g;
}

// The edits of "panel.dat" beside the fields they show.
std::vector<std::pair<QLineEdit*, QString*>> PolaPanelu(const Tbaza_f& o, TParametryPanelu& p) {
  // The one place that ties each of the twelve "panel.dat" edits to its field, so showing and
  // accepting always cover the same fields. The pairs hold pointers into `p`, so the record must
  // outlive the list; every caller uses the list within one statement.
  return {{o.bhp_admin, &p.bhp_admin},         {o.bhp_rob, &p.bhp_rob},
          {o.bhp_kier, &p.bhp_kier},           {o.ppomoc, &p.ppomoc},
          {o.ppoz, &p.ppoz},                   {o.bhp_admin_roz, &p.bhp_admin_roz},
          {o.bhp_rob_roz, &p.bhp_rob_roz},     {o.bhp_kier_roz, &p.bhp_kier_roz},
          {o.ppomoc_roz, &p.ppomoc_roz},       {o.ppoz_roz, &p.ppoz_roz},
          {o.podpis_wystawcy, &p.podpis_wystawcy}, {o.miejscowosc_wystawcy, &p.miejscowosc_wystawcy}};
}

// Logo edits beside their fields. `o.x` and `o.y` are the line edits, not QWidget::x() and y().
std::vector<std::pair<QLineEdit*, QString*>> PolaLogo(const Tbaza_f& o, TParametryLogo& l) {
  return {{o.x, &l.x}, {o.y, &l.y}, {o.dx, &l.dx}, {o.dy, &l.dy}, {o.sciezka, &l.sciezka}};
}

// Margin edits beside their fields: A is mg and ml, B is mg2 and ml2.
std::vector<std::pair<QLineEdit*, QString*>> PolaMarginesow(const Tbaza_f& o, TMarginesy& m) {
  return {{o.mg, &m.mg}, {o.ml, &m.ml}, {o.mg2, &m.mg2}, {o.ml2, &m.ml2}};
}

// Record to screen: each edit takes the text of its field.
void Pokaz(const std::vector<std::pair<QLineEdit*, QString*>>& pola) {
  for (const auto& [edycja, pole] : pola) edycja->setText(*pole);
}

// Screen to record: each field takes the current text of its edit, so the record passed in is
// overwritten field by field.
void Przepisz(const std::vector<std::pair<QLineEdit*, QString*>>& pola) {
  for (const auto& [edycja, pole] : pola) *pole = edycja->text();
}

// Image8 scales its contents, so the whole picture is squeezed into the 167 by 49 preview whatever
// its size.
void UstawPodglad(QLabel* podglad, const QImage& obraz) { podglad->setPixmap(QPixmap::fromImage(obraz)); }

}  // namespace

// Built once, at start-up; PrzygotujPanel2 refills the fields at each opening.
void Tbaza_f::ZbudujPanel2() {
  TytulPanelu(Panel2, QStringLiteral("Panel kontrolny"));

  QGroupBox* g = Grupa(Panel2, QStringLiteral("Numeratory"), 8, 32, 345, 218);
  QGroupBox* rodzaj = Grupa(g, QStringLiteral("Rodzaj numeratora"), 8, 18, 150, 58);
  num_wsp = new QRadioButton(QStringLiteral("wspólny"), rodzaj);
  num_wsp->setObjectName(QStringLiteral("num_wsp"));
  num_wsp->move(10, 18);
  num_odd = new QRadioButton(QStringLiteral("oddzielny"), rodzaj);
  num_odd->setObjectName(QStringLiteral("num_odd"));
  num_odd->move(10, 36);
  Etykieta(g, QStringLiteral("Numerator wspólny"), 170, 22);
  Etykieta(g, QStringLiteral("Nr"), 170, 48);
  nr_wspolny = Pole(g, "nr_wspolny", 188, 44, 80, TNumerator::DlugoscNumeru);
  struct Wiersz {
    const char* tytul;
    QLineEdit** numer;
    const char* nazwaNumeru;
    QLineEdit** rozszerzenie;
    const char* nazwaRozszerzenia;
  };
  // Five numbering rows, each with a number and an extension edit. Starting at top 86 and stepping
  // 25 px, they sit at 86, 111, 136, 161 and 186, which fits the group's height of 218.
  const Wiersz wiersze[] = {
      {"BHP st administracyjne", &bhp_admin, "bhp_admin", &bhp_admin_roz, "bhp_admin_roz"},
      {"BHP st robotnicze", &bhp_rob, "bhp_rob", &bhp_rob_roz, "bhp_rob_roz"},
      {"BHP st kierownicze", &bhp_kier, "bhp_kier", &bhp_kier_roz, "bhp_kier_roz"},
      {"PPOMOC", &ppomoc, "ppomoc", &ppomoc_roz, "ppomoc_roz"},
      {"PPOŻ", &ppoz, "ppoz", &ppoz_roz, "ppoz_roz"},
  };
  int top = 86;
  for (const Wiersz& w : wiersze) {
    // The titles are UTF-8 literals ("PPOŻ"), hence fromUtf8 rather than Latin-1.
    Etykieta(g, QString::fromUtf8(w.tytul), 8, top + 4);
    Etykieta(g, QStringLiteral("Nr"), 160, top + 4);
    *w.numer = Pole(g, w.nazwaNumeru, 178, top, 70, TParametryPanelu::DlugoscNumeru);
    Etykieta(g, QStringLiteral("roz"), 256, top + 4);
    *w.rozszerzenie = Pole(g, w.nazwaRozszerzenia, 278, top, 58, TParametryPanelu::DlugoscNumeru);
    top += 25;
  }

  g = Grupa(Panel2, QStringLiteral("Parametry i położenie pliku logo [mm]"), 360, 32, 349, 140);
  Etykieta(g, QStringLiteral("X"), 8, 22);
  x = Pole(g, "x", 24, 18, 50, TParametryLogo::DlugoscWymiaru);
  Etykieta(g, QStringLiteral("Y"), 84, 22);
  y = Pole(g, "y", 100, 18, 50, TParametryLogo::DlugoscWymiaru);
  Etykieta(g, QStringLiteral("dX"), 160, 22);
  dx = Pole(g, "dx", 182, 18, 50, TParametryLogo::DlugoscWymiaru);
  Etykieta(g, QStringLiteral("dY"), 242, 22);
  dy = Pole(g, "dy", 264, 18, 50, TParametryLogo::DlugoscWymiaru);
  Image8 = new QLabel(g);
  Image8->setObjectName(QStringLiteral("Image8"));
  Image8->setGeometry(8, 46, 167, 49);
  Image8->setScaledContents(true);
  Image8->setBackgroundRole(QPalette::Base);  // the empty preview still shows its place
  Image8->setAutoFillBackground(true);
  sciezka = Pole(g, "sciezka", 8, 104, 305, TParametryLogo::DlugoscSciezki);
  SpeedButton37 = new SpeedButton(g, QStringLiteral("SpeedButton37"), QString(), 313, 104, 25, 21);
  SpeedButton37->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
  SpeedButton37->setToolButtonStyle(Qt::ToolButtonIconOnly);

  g = Grupa(Panel2, QStringLiteral("Wystawca dokumentów"), 360, 178, 349, 72);
  Etykieta(g, QStringLiteral("Podpis wystawcy"), 8, 22);
  podpis_wystawcy = Pole(g, "podpis_wystawcy", 100, 18, 240, TParametryPanelu::DlugoscWystawcy);
  Etykieta(g, QStringLiteral("Miejscowość"), 8, 47);
  miejscowosc_wystawcy = Pole(g, "miejscowosc_wystawcy", 100, 43, 240, TParametryPanelu::DlugoscWystawcy);

  g = Grupa(Panel2, QStringLiteral("Położenie tekstu [mm]"), 8, 258, 290, 112);
  Etykieta(g, QStringLiteral("A"), 126, 20);
  Etykieta(g, QStringLiteral("B"), 196, 20);
  Etykieta(g, QStringLiteral("Margines górny"), 8, 40);
  mg = Pole(g, "mg", 100, 36, 60, TMarginesy::DlugoscMarginesu);
  mg2 = Pole(g, "mg2", 170, 36, 60, TMarginesy::DlugoscMarginesu);
  Etykieta(g, QStringLiteral("Margines lewy"), 8, 66);
  ml = Pole(g, "ml", 100, 62, 60, TMarginesy::DlugoscMarginesu);
  ml2 = Pole(g, "ml2", 170, 62, 60, TMarginesy::DlugoscMarginesu);

  g = Grupa(Panel2, QStringLiteral("Formy szkolenia"), 305, 258, 404, 112);
  formy_szkolenia = new StringGrid(g, QStringLiteral("formy_szkolenia"), 2, 5, 0, 1);  // only the type column is fixed
  formy_szkolenia->UstawSzerokoscKolumny(0, 64);
  formy_szkolenia->UstawSzerokoscKolumny(1, 323);
  formy_szkolenia->UstawWysokoscWierszy(16);
  formy_szkolenia->UstawMaksymalnaDlugosc(TFormySzkolen::DlugoscFormy);
  formy_szkolenia->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  formy_szkolenia->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Sized to the two column widths plus both frames, 387 + 2f wide and 5 × 16 + 2f high, so all
  // five rows show with the scroll bars off.
  formy_szkolenia->setGeometry(6, 20, 64 + 323 + 2 * formy_szkolenia->frameWidth(), 5 * 16 + 2 * formy_szkolenia->frameWidth());

  g = Grupa(Panel2, QStringLiteral("Stopka strony B ( plan szkoleń)"), 8, 376, 701, 72);
  Memo5 = new QPlainTextEdit(g);
  Memo5->setObjectName(QStringLiteral("Memo5"));
  Memo5->setGeometry(3, 18, 694, 48);

  // The two buttons sit at 313, 472 and 313, 500 of the panel.
  g = Grupa(Panel2, QStringLiteral("Inne operacje"), 305, 455, 404, 75);
  SpeedButton19 = new SpeedButton(g, QStringLiteral("SpeedButton19"), QStringLiteral("Dane firmy"), 8, 17, 383, 22);
  SpeedButton18 = new SpeedButton(g, QStringLiteral("SpeedButton18"), QStringLiteral("Aktualizacja oprogramowania"), 8,
                                  45, 383, 22);

  SpeedButton10 = new SpeedButton(Panel2, QStringLiteral("SpeedButton10"), QStringLiteral("Akceptuj"), 20, 589, 125);
  SpeedButton11 = new SpeedButton(Panel2, QStringLiteral("SpeedButton11"), QStringLiteral("Rezygnuj"), 572, 589, 125);

  // The filter is set once here; the start folder is set at each click of SpeedButton37.
  OpenDialog5.opcje.filtr = QStringLiteral("Pliki logo|*.jpg");
  OpenDialog5.opcje.domyslneRozszerzenie = QStringLiteral("*.jpg");

  Polacz(SpeedButton10, this, &Tbaza_f::SpeedButton10Click);
  Polacz(SpeedButton11, this, &Tbaza_f::SpeedButton11Click);
  Polacz(SpeedButton37, this, &Tbaza_f::SpeedButton37Click);
  Polacz(SpeedButton18, this, &Tbaza_f::SpeedButton18Click);
  Polacz(SpeedButton19, this, &Tbaza_f::SpeedButton19Click);
}

// For Panel2, OtworzPanel also disables the extra buttons; if PrzygotujPanel2 throws, the error is
// shown and the panel is closed again before it appears.
void Tbaza_f::SpeedButton9Click() { OtworzPanel(Panel2, [this] { PrzygotujPanel2(); }); }

void Tbaza_f::PrzygotujPanel2() {
  // These edits start empty at each opening, before any settings file is read.
  for (QLineEdit* e : {bhp_admin, bhp_kier, bhp_rob, ppomoc, ppoz, bhp_admin_roz, bhp_kier_roz, bhp_rob_roz, ppomoc_roz,
                       ppoz_roz, mg, ml, mg2, ml2, x, y, dx, dy})
    e->clear();

  Numerator = CzytajUstawienie<TNumerator>(Sciezka(TNumerator::Plik));
  nr_wspolny->setText(Numerator.nr_wspolny);
  // A stored mode other than 0 or 1 touches neither radio button, so they keep their state from
  // the previous opening.
  if (Numerator.rodzaj_numeratora == 0) num_wsp->setChecked(true);
  else if (Numerator.rodzaj_numeratora == 1) num_odd->setChecked(true);

  podpis_wystawcy->clear();
  miejscowosc_wystawcy->clear();
  Memo5->clear();

  ParametryPanelu = CzytajUstawienie<TParametryPanelu>(Sciezka(TParametryPanelu::Plik));
  Pokaz(PolaPanelu(*this, ParametryPanelu));

  // Without a footer file, Memo5 stays as cleared above.
  const QString stopka = Sciezka(QString::fromLatin1(kStopka));
  if (pliki::PlikIstnieje(stopka)) memo::Czytaj(Memo5, stopka);

  ParametryLogo = CzytajUstawienie<TParametryLogo>(Sciezka(TParametryLogo::Plik));
  Pokaz(PolaLogo(*this, ParametryLogo));
  // A picture that cannot be shown must not lock the user out of the one
  // place where its path can be changed: the preview stays empty instead.
  Image8->clear();
  // The stored path goes through pliki::Odszukaj before the existence check. A load that fails
  // inside WykonajZObsluga leaves Image8 cleared, and the margin and form reads below still run.
  const QString logo = pliki::Odszukaj(ParametryLogo.sciezka);
  if (pliki::PlikIstnieje(logo)) WykonajZObsluga([&] { UstawPodglad(Image8, obrazki::Wczytaj(logo)); });

  Marginesy = CzytajUstawienie<TMarginesy>(Sciezka(TMarginesy::Plik));
  Pokaz(PolaMarginesow(*this, Marginesy));

  FormySzkolen = CzytajUstawienie<TFormySzkolen>(Sciezka(TFormySzkolen::Plik));
  // Form t goes to grid row t − 1, column 1, so types 1 to 5 fill rows 0 to 4.
  for (int t = 1; t <= 5; ++t) formy_szkolenia->UstawKomorke(1, t - 1, FormySzkolen.forma[t - 1]);
}

// Fresh records are built from the edits and each settings file is written in turn. ZamknijPanel
// comes last, so an exception from any earlier save skips it and the panel stays open.
void Tbaza_f::SpeedButton10Click() {
  TParametryPanelu panel;
  Przepisz(PolaPanelu(*this, panel));

  TNumerator numerator;
  numerator.nr_wspolny = nr_wspolny->text();
  // Any state other than "oddzielny" checked, including neither button checked, is saved as the
  // shared numerator, mode 0.
  numerator.rodzaj_numeratora = num_odd->isChecked() ? 1 : 0;
  // The member takes what ZapiszUstawienie returns, not the local record.
  Numerator = ZapiszUstawienie(Sciezka(TNumerator::Plik), numerator);

  ParametryPanelu = ZapiszUstawienie(Sciezka(TParametryPanelu::Plik), panel);

  memo::Zapisz(Memo5, Sciezka(QString::fromLatin1(kStopka)));

  TParametryLogo logo_;
  Przepisz(PolaLogo(*this, logo_));
  ParametryLogo = ZapiszUstawienie(Sciezka(TParametryLogo::Plik), logo_);

  TMarginesy marginesy;
  Przepisz(PolaMarginesow(*this, marginesy));
  Marginesy = ZapiszUstawienie(Sciezka(TMarginesy::Plik), marginesy);

  TFormySzkolen formy;
  for (int t = 1; t <= 5; ++t) formy.forma[t - 1] = formy_szkolenia->Cells(1, t - 1);
  FormySzkolen = ZapiszUstawienie(Sciezka(TFormySzkolen::Plik), formy);

  ZamknijPanel(Panel2);
}

void Tbaza_f::SpeedButton11Click() { ZamknijPanel(Panel2); }

// The dialog starts in the data folder's "Admini" at every click.
void Tbaza_f::SpeedButton37Click() {
  OpenDialog5.opcje.katalogPoczatkowy = Sciezka(QStringLiteral("\\Admini\\"));
  if (!OpenDialog5.Otworz()) return;
  // A folder named in Windows-1250 bytes is kept as it reads, by those same bytes.
  const QString wybrana = pliki::DoPokazania(OpenDialog5.FileName);
  // A path too long for the logo field changes nothing; only the current folder is set back, as at
  // 914.
  if (!obrazki::SciezkaMiesciSie(wybrana, TParametryLogo::DlugoscSciezki)) {
    pliki::UstawKatalog(KatalogDanych);
    return;
  }
  // Loaded from the dialog's own file name, not from the display form kept in `wybrana`.
  const QImage obraz = obrazki::Wczytaj(OpenDialog5.FileName);
  // Checked before anything changes: a failure leaves the preview and the path as they were.
  pliki::UstawKatalog(KatalogDanych);
  UstawPodglad(Image8, obraz);
  sciezka->setText(wybrana);
}
