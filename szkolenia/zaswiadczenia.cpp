// The certificate panel: opened for one participant row, it shows the
// participant, the issuer, the form of training, the number and the three
// per-type texts that "Drukuj" prints.
#include "zaswiadczenia.h"

#include <QStyle>

#include "bledy.h"
#include "dialogi.h"
#include "listy.h"
#include "memo_pliki.h"
#include "obrazki.h"
#include "pliki.h"

namespace zaswiadczenia {
namespace {
const char* const kPodtytulBhp = "o ukończeniu szkolenia w dziedzinie bezpieczeństwa i higieny pracy";

// Entry t-1 describes type t. Types 2 and 3 are kier and rob, while panel.dat stores rob at 21 and
// kier at 42. So offsetNumeru must match the field its member pointer names, not the entry's
// position. Numbering writes the next number at that offset and then rereads the record through
// the pointer.
const TypSzkolenia kTypy[5] = {
    {"BHP admin", "tytul_1.txt", "opis_1.txt", "stopka_1.txt", &TParametryPanelu::bhp_admin, 0,
     &TParametryPanelu::bhp_admin_roz, kPodtytulBhp},
    {"BHP kier", "tytul_2.txt", "opis_2.txt", "stopka_2.txt", &TParametryPanelu::bhp_kier, 42,
     &TParametryPanelu::bhp_kier_roz, kPodtytulBhp},
    {"BHP rob", "tytul_3.txt", "opis_3.txt", "stopka_3.txt", &TParametryPanelu::bhp_rob, 21,
     &TParametryPanelu::bhp_rob_roz, kPodtytulBhp},
    {"PPOMOC", "tytul_4.txt", "opis_4.txt", "stopka_4.txt", &TParametryPanelu::ppomoc, 63,
     &TParametryPanelu::ppomoc_roz, "o odbyciu szkolenia w zakresie udzielania pierwszej pomocy przedmedycznej "},
    {"PPOŻ", "tytul_5.txt", "opis_5.txt", "stopka_5.txt", &TParametryPanelu::ppoz, 84, &TParametryPanelu::ppoz_roz,
     "o odbyciu szkolenia w zakresie ochrony przeciwpożarowej"},
};
}  // namespace

// t must be 1 to 5, so the 0 that TypZNazwy returns has to be filtered out before calling this.
const TypSzkolenia& Typ(int t) { return kTypy[t - 1]; }

// Names are compared as UTF-8 text, so "PPOŻ" matches only with its Ż.
int TypZNazwy(const QString& komorka) {
  for (int t = 1; t <= 5; ++t)
    if (komorka == QString::fromUtf8(kTypy[t - 1].nazwa)) return t;
  return 0;
}

QString PlikTypu(const char* nazwa) { return QStringLiteral("\\Admini\\") + QString::fromLatin1(nazwa); }

}  // namespace zaswiadczenia

namespace {
// Label56 shows at most this many characters of a form that may hold 100. Printing takes the
// label's text, so the paper gets the cut form too.
constexpr int kNajdluzszaForma = 70;

// A bold, plain-text value label 16 pixels high.
QLabel* Wartosc(QWidget* rodzic, const char* nazwa, int left, int top, int width) {
  auto* l = new QLabel(rodzic);
  l->setObjectName(QString::fromLatin1(nazwa));
  l->setTextFormat(Qt::PlainText);  // names and numbers come from files
  l->setGeometry(left, top, width, 16);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

// A raised, framed, centred heading that spans the panel from x 8 to 709.
QLabel* Naglowek(QWidget* rodzic, const char* nazwa, int top, int height, int rozmiar) {
  auto* p = new QLabel(rodzic);
  p->setObjectName(QString::fromLatin1(nazwa));
  p->setTextFormat(Qt::PlainText);
  p->setFrameShape(QFrame::Panel);
  p->setFrameShadow(QFrame::Raised);
  p->setAlignment(Qt::AlignCenter);
  p->setGeometry(8, top, 701, height);
  QFont f = p->font();
  f.setBold(true);
  f.setPixelSize(rozmiar);
  p->setFont(f);
  return p;
}

// Each memo starts at x 12 and wraps at its own width. Its pixel size is the font used on screen,
// not on paper.
QPlainTextEdit* MemoZaswiadczenia(QWidget* rodzic, const char* nazwa, int top, int width, int height, int piksele,
                                  bool suwak) {
  QPlainTextEdit* m = Memo(rodzic, QString::fromLatin1(nazwa), 12, top, width, height);
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(piksele);
  m->setFont(f);
  m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  m->setVerticalScrollBarPolicy(suwak ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return m;
}
}  // namespace

void Tbaza_f::ZbudujPanel6() {
  Panel7 = Naglowek(Panel6, "Panel7", 8, 28, 18);
  Panel7->setText(QStringLiteral("Zaświadczenie"));
  Panel8 = Naglowek(Panel6, "Panel8", 38, 22, 13);

  // Each caption is placed at left and its value label 110 to the right, e.g. Label54's caption at
  // 400 and its value at 510.
  const struct {
    const char* opis;
    QLabel** pole;
    const char* nazwa;
    int left, top, width;
  } pola[] = {
      {"Imię i nazwisko", &Label51, "Label51", 12, 66, 270},
      {"Data urodzenia", &Label52, "Label52", 12, 84, 270},
      {"Miejsce urodzenia", &Label53, "Label53", 12, 102, 270},
      {"Forma szkolenia", &Label56, "Label56", 12, 120, 405},
      {"Nr zaświadczenia", &Label57, "Label57", 12, 138, 400},
      {"Typ domyślny listy", &Label49, "Label49", 12, 156, 270},
      {"Podpis wystawcy", &Label54, "Label54", 400, 66, 195},
      {"Miejscowość", &Label55, "Label55", 400, 84, 195},
  };
  for (const auto& p : pola) {
    Etykieta(Panel6, QString::fromUtf8(p.opis), p.left, p.top);
    *p.pole = Wartosc(Panel6, p.nazwa, p.left + 110, p.top, p.width);
  }
  // This label previews the logo. The picture is stretched to 167 × 49, and the background fills
  // in when no picture is set.
  Image7 = new QLabel(Panel6);
  Image7->setObjectName(QStringLiteral("Image7"));
  Image7->setGeometry(535, 110, 167, 49);
  Image7->setScaledContents(true);
  Image7->setBackgroundRole(QPalette::Base);
  Image7->setAutoFillBackground(true);

  struct Biblioteka {
    const char* opis;
    int top;
    SpeedButton** wczytaj;
    const char* nazwaWczytaj;
    SpeedButton** zapisz;
    const char* nazwaZapisz;
  };
  // Each button row sits at the height of the matching memo caption: titles at 174, goals at 260,
  // footers at 454.
  const Biblioteka biblioteki[] = {
      {"Biblioteka tytułów", 174, &SpeedButton30, "SpeedButton30", &SpeedButton31, "SpeedButton31"},
      {"Biblioteka celi", 260, &SpeedButton32, "SpeedButton32", &SpeedButton33, "SpeedButton33"},
      {"Biblioteka stopek", 454, &SpeedButton34, "SpeedButton34", &SpeedButton35, "SpeedButton35"},
  };
  for (const Biblioteka& b : biblioteki) {
    Etykieta(Panel6, QString::fromUtf8(b.opis), 560, b.top + 4);
    *b.wczytaj = new SpeedButton(Panel6, QString::fromLatin1(b.nazwaWczytaj), QString(), 659, b.top, 23, 22);
    (*b.wczytaj)->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    *b.zapisz = new SpeedButton(Panel6, QString::fromLatin1(b.nazwaZapisz), QString(), 684, b.top, 23, 22);
    (*b.zapisz)->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    for (SpeedButton* s : {*b.wczytaj, *b.zapisz}) s->setToolButtonStyle(Qt::ToolButtonIconOnly);
  }

  Etykieta(Panel6, QStringLiteral("Tytuł szkolenia"), 12, 182);
  Memo7 = MemoZaswiadczenia(Panel6, "Memo7", 198, 693, 58, 13, false);
  Etykieta(Panel6, QStringLiteral("Cel szkolenia"), 12, 268);
  Memo9 = MemoZaswiadczenia(Panel6, "Memo9", 284, 695, 164, 13, true);
  Etykieta(Panel6, QStringLiteral("Stopka wydruku"), 12, 462);
  Memo8 = MemoZaswiadczenia(Panel6, "Memo8", 478, 694, 74, 11, true);

  logo = new QCheckBox(QStringLiteral("drukuj logo"), Panel6);
  logo->setObjectName(QStringLiteral("logo"));
  logo->move(20, 560);
  ramka = new QCheckBox(QStringLiteral("ramka"), Panel6);
  ramka->setObjectName(QStringLiteral("ramka"));
  ramka->move(140, 560);
  SpeedButton28 = new SpeedButton(Panel6, QStringLiteral("SpeedButton28"), QStringLiteral("Drukuj"), 20, 589, 125);
  SpeedButton36 =
      new SpeedButton(Panel6, QStringLiteral("SpeedButton36"), QStringLiteral("Zapisz jako domyślne"), 160, 589, 160);
  SpeedButton29 = new SpeedButton(Panel6, QStringLiteral("SpeedButton29"), QStringLiteral("Rezygnuj"), 572, 589, 125);

  Polacz(SpeedButton28, this, &Tbaza_f::SpeedButton28Click);
  Polacz(SpeedButton29, this, &Tbaza_f::SpeedButton29Click);
  Polacz(SpeedButton30, this, &Tbaza_f::SpeedButton30Click);
  Polacz(SpeedButton31, this, &Tbaza_f::SpeedButton31Click);
  Polacz(SpeedButton32, this, &Tbaza_f::SpeedButton32Click);
  Polacz(SpeedButton33, this, &Tbaza_f::SpeedButton33Click);
  Polacz(SpeedButton34, this, &Tbaza_f::SpeedButton34Click);
  Polacz(SpeedButton35, this, &Tbaza_f::SpeedButton35Click);
  Polacz(SpeedButton36, this, &Tbaza_f::SpeedButton36Click);
  ZbudujBiblioteki();
}

// Only the grid's current row is used. A type cell that matches no name stops here, before the
// panel opens and before Zaswiadczenie changes, so a later print uses the row chosen before.
void Tbaza_f::SpeedButton14Click() {
  lista->PokazBiezaca();
  const int wiersz = lista->Row();
  const int t = zaswiadczenia::TypZNazwy(lista->Cells(5, wiersz));
  if (t == 0) {
    dialogi().informacja(QStringLiteral("Nieznany typ szkolenia. Popraw dane i ponów operację."));
    return;
  }
  // Printing and numbering stay with this row and type, wherever the grid's
  // current row or the default type goes while the panel is open.
  Zaswiadczenie = {wiersz, t, 0};
  // t is captured, so preparing the panel does not depend on the grid after this point.
  OtworzPanel(Panel6, [this, t] { PrzygotujPanel6(t); });
}

void Tbaza_f::PrzygotujPanel6(int t) {
  using zaswiadczenia::PlikTypu;
  const zaswiadczenia::TypSzkolenia& typ = zaswiadczenia::Typ(t);
  const int r = Zaswiadczenie.wiersz;
  // Label49 takes the default type's text before UstawIndeks switches the control to this row's
  // type. Reversing the two would show the row's type as the default.
  Label49->setText(typ_szkolenia->Text());
  // The memos are cleared first, so a type whose text file is missing shows empty text rather than
  // the previous type's text.
  for (QPlainTextEdit* m : {Memo7, Memo8, Memo9}) m->clear();
  typ_szkolenia->UstawIndeks(t);

  const std::pair<QPlainTextEdit*, const char*> teksty[] = {{Memo7, typ.tytul}, {Memo9, typ.opis}, {Memo8, typ.stopka}};
  for (const auto& [memo, plik] : teksty) {
    const QString sciezka = Sciezka(PlikTypu(plik));
    if (pliki::PlikIstnieje(sciezka)) memo::Czytaj(memo, sciezka);
  }

  // Grid columns 1 to 4 hold the first name, the last name, the birth date and the birth place.
  // The name is printed as one value joined by a space.
  Label51->setText(lista->Cells(1, r) + QLatin1Char(' ') + lista->Cells(2, r));
  Label52->setText(lista->Cells(3, r));
  Label53->setText(lista->Cells(4, r));

  Numerator = CzytajUstawienie<TNumerator>(Sciezka(QString::fromLatin1(TNumerator::Plik)));
  nr_wspolny->setText(Numerator.nr_wspolny);
  // The mode is kept with the row, so numbering after printing advances the counter in use when
  // the panel opened.
  Zaswiadczenie.rodzaj_numeratora = Numerator.rodzaj_numeratora;

  // Defaults come first, so if the read throws, the record no longer holds the previous row's
  // panel values.
  ParametryPanelu = TParametryPanelu();
  ParametryPanelu = CzytajUstawienie<TParametryPanelu>(Sciezka(QString::fromLatin1(TParametryPanelu::Plik)));
  Label54->setText(ParametryPanelu.podpis_wystawcy);
  Label55->setText(ParametryPanelu.miejscowosc_wystawcy);

  // Replaced by a zeroed record's values rather than the built-in form names, for the same reason.
  FormySzkolen = TFormySzkolen::Z(QByteArray(TFormySzkolen::Rozmiar, '\0'));
  FormySzkolen = CzytajUstawienie<TFormySzkolen>(Sciezka(QString::fromLatin1(TFormySzkolen::Plik)));
  // forma[t-1] is the form for course type t.
  Label56->setText(FormySzkolen.forma[t - 1].left(kNajdluzszaForma));

  const QString zapisany = lista->Cells(8, r);
  // Column 8 holds the register number of a row already printed. When it is empty, the next number
  // is shown here, and after the first print NumerowanieZaswiadczenia stores this label's text in
  // column 8.
  Label57->setText(zapisany.isEmpty() ? NumerZaswiadczenia(t) : zapisany);

  // Only types 1 to 3 print this caption; types 4 and 5 print their own fixed lines instead.
  Panel8->setText(QString::fromUtf8(typ.podtytul));

  ParametryLogo = CzytajUstawienie<TParametryLogo>(Sciezka(QString::fromLatin1(TParametryLogo::Plik)));
  // A path that names no file keeps the picture shown before, on screen and on paper.
  const QString logo = pliki::Odszukaj(ParametryLogo.sciezka);
  // ObrazLogo persists between openings, and printing draws it whenever it is not null and "drukuj
  // logo" is ticked.
  if (pliki::PlikIstnieje(logo)) {
    ObrazLogo = obrazki::Wczytaj(logo);
    Image7->setPixmap(QPixmap::fromImage(ObrazLogo));
  }
}

// For example, in mode 0 with nr_wspolny "17" and suffix "/K", the result is "17 /K". In any other
// mode for type 2, bhp_kier replaces "17". The space is added even when the suffix is empty.
QString Tbaza_f::NumerZaswiadczenia(int t) const {
  const zaswiadczenia::TypSzkolenia& typ = zaswiadczenia::Typ(t);
  // Only 0 is common numbering; any other stored mode numbers each type on its own,
  // the same rule by which the counter advances.
  const QString numer = Numerator.rodzaj_numeratora == 0 ? Numerator.nr_wspolny : ParametryPanelu.*typ.numer;
  return numer + QLatin1Char(' ') + ParametryPanelu.*typ.rozszerzenie;
}

// Closes the panel without printing, so no number is assigned and no counter moves.
void Tbaza_f::SpeedButton29Click() { ZamknijPanel(Panel6); }
