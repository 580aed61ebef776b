/*
 * Builds the envelope window and moves its data between the controls and four record files. The
 * constructor builds the controls, sets up the file dialogs, centres the window, starts the clock,
 * points koperta_f at itself and runs FormCreate. FormCreate first writes a default for any record
 * file that is missing, then reads each record and shows it, loads the logo picture and sets the
 * logo option. The "Przepisz" overloads copy the controls back into the records for saving, and
 * the "Pokaz" methods copy records into the controls. Image3 holds the picture that is printed,
 * and Image2 shows the same picture on screen.
 */
#include "koperta.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTextOption>

#include "bledy.h"
#include "czcionki.h"
#include "fokus.h"
#include "obrazki.h"
#include "platforma.h"
#include "pliki.h"
#include "ustawienia_sieci.h"
#include "wizyt.h"

// The constructor sets this global, and the destructor clears it only while it still points at
// that instance, so a newer window is not unset by an older one.
Tkoperta_f* koperta_f = nullptr;

namespace {
// FormCreate and SpeedButton12Click set this title after each load of the defaults.
const char* const kDomyslnyTytul = "Adresowanie kopert - profil domyślny";

// Memo2 shows these lines joined one per row, with wrapping off, so each entry must fit the box's
// width on its own.
const char* const kNotatka[] = {
    "Po zdefiniowanu parametrów nadawcy, odbiorcy oraz logo zapisz definicje ",
    "w postaci profilu któremu nadaj przyjazną nazwę. W każdej chwili możesz ",
    "taki profil wczytać i drukować koperty na jego podstawie.",
};

const char* const kPomoc[] = {
    "1.Określ położenie napisów odbiorcy od lewej i górnej krawędzi koperty.",
    "2.Wpisz swoje dane jako nadawca korespondencji.",
    "3.Przyciskiem Zapisz ustalenia zapamiętaj dane.",
    "4.Wybierz czcionkę druku.",
    "5.Wpisz formę Pan/Pani oraz dane odbiorcy.",
    "6.Jeżeli na kopercia chcesz wydrukować logo, odszukaj właściwy obrazek.",
    "7.Podaj położenie obrazka na kopercie ( w pixelach).",
    "8.Zaznacz opcję drukowania obrazka.",
    "9.W zależności od typu podajnika włącz lub wyłącz opcję drukowania poziomego.",
    "10.Po ustaleniu nadawcy, jego parametrów oraz parametrów odbiorcy i definicji dotyczących logo, możesz ",
    "stworzyć włąsny profil podając jego przyjazną nazwę.",
    "11.Możesz przygotować dowolną ilość profili.",
    "12.W każdej chwili możesz wczytać profil i drukować koperty na jego podstawie.",
    "",
    "Pamiętaj! Dla różnych czcionek może zachodzić potrzeba zmiany odstępów między ",
    "wierszami.",
};

// Each array element becomes one line, and an empty element gives a blank line; N is deduced from
// the array, so adding or removing entries needs no count.
template <std::size_t N>
QString Linie(const char* const (&linie)[N]) {
  QStringList l;
  for (const char* t : linie) l << QString::fromUtf8(t);
  return l.join(QLatin1Char('\n'));
}

// The parent widget owns the frame through Qt's parent link, so the caller keeps only a pointer.
QFrame* Ramka(QWidget* rodzic, const char* nazwa, int left, int top, int width, int height) {
  auto* f = new QFrame(rodzic);
  f->setObjectName(QString::fromLatin1(nazwa));
  f->setFrameStyle(QFrame::Panel | QFrame::Raised);
  f->setGeometry(left, top, width, height);
  return f;
}

// adjustSize runs after the title is set, so the box is sized to fit its text.
QCheckBox* Opcja(QWidget* rodzic, const char* nazwa, const char* tytul, int left, int top) {
  auto* c = new QCheckBox(QString::fromUtf8(tytul), rodzic);
  c->setObjectName(QString::fromLatin1(nazwa));
  c->move(left, top);
  c->adjustSize();
  return c;
}
}  // namespace

// --- picture control

Obraz::Obraz(QWidget* rodzic, const QString& nazwa, int left, int top, int width, int height) : QLabel(rodzic) {
  setObjectName(nazwa);
  setGeometry(left, top, width, height);
  setScaledContents(true);
}

// The picture is also kept as a QImage so that Picture() returns it at its own size, not the
// stretched pixmap; the print step reads Image3 this way.
void Obraz::UstawObraz(const QImage& obraz) {
  obraz_ = obraz;
  setPixmap(QPixmap::fromImage(obraz));
}

// Afterwards Picture() is a null image, which the print step checks before placing a logo.
void Obraz::Wyczysc() {
  obraz_ = QImage();
  clear();
}

// --- the window

Tkoperta_f::Tkoperta_f(QWidget* rodzic)
    : QWidget(rodzic, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
  UstawOkno(this, QStringLiteral("koperta_f"), QStringLiteral("Wydruk kopert"), 824, 548);
  ZbudujKontrolki();

  // Filters take the form "description|pattern": pictures for OpenDialog1, profiles for the other
  // two. Only the save dialog asks before replacing a file.
  OpenDialog1.opcje.filtr = QStringLiteral("Pliki graficzne|*.jpg");
  OpenDialog1.opcje.domyslneRozszerzenie = QStringLiteral("*.jpg");
  for (DialogPliku* d : {&OpenDialog2, &SaveDialog1}) {
    d->opcje.filtr = QStringLiteral("Pliki profilów|*.pro");
    d->opcje.domyslneRozszerzenie = QStringLiteral("*.pro");
  }
  SaveDialog1.opcje.pytajPrzedZastapieniem = true;

  // primaryScreen can return null when there is no screen, and then the window keeps its position;
  // otherwise its rectangle is centred on the screen's available area.
  if (const QScreen* ekran = QGuiApplication::primaryScreen()) {
    QRect r = geometry();
    r.moveCenter(ekran->availableGeometry().center());
    move(r.topLeft());
  }

  // The clock runs from creation on, shown or not.
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // A 100 ms tick updates Label5 ten times a second, so the seconds shown lag by at most about one
  // tick.
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, [this] { Wykonaj(*this, &Tkoperta_f::Timer1Timer); });
  Timer1->start();

  // The global is set before FormCreate runs, so code reached from the creation step that goes
  // through koperta_f finds this window.
  koperta_f = this;
  OddawajFokus(this);
  OddawajFokus(Panel3);
  Wykonaj(*this, &Tkoperta_f::FormCreate);
}

// The help panel's own tab order is tried first; only when TabPodPanelami returns false does Qt's
// default order move focus.
bool Tkoperta_f::focusNextPrevChild(bool dalej) {
  return TabPodPanelami(this, dalej) || QWidget::focusNextPrevChild(dalej);
}

Tkoperta_f::~Tkoperta_f() {
  if (koperta_f == this) koperta_f = nullptr;
}

void Tkoperta_f::ZbudujKontrolki() {
  // Sender.
  Panel1 = Ramka(this, "Panel1", 8, 8, 361, 137);
  Etykieta(Panel1, QStringLiteral("Nadawca"), 8, 6);
  // Pointers to the members let the loop fill all four; rows fall at y 26, 52, 78 and 104, and
  // each field's length limit is the width of its record field.
  QLineEdit** nadawca[] = {&n1, &n2, &n3, &n4};
  for (int i = 0; i < 4; ++i)
    *nadawca[i] = Pole(Panel1, QStringLiteral("n%1").arg(i + 1), 8, 26 + i * 26, 345, TUstawieniaKoperty::n[i].n);

  // Recipient.
  Panel2 = Ramka(this, "Panel2", 8, 152, 361, 388);
  Etykieta(Panel2, QStringLiteral("Odbiorca"), 8, 6);
  Etykieta(Panel2, QStringLiteral("Forma"), 8, 30);
  o1 = Pole(Panel2, QStringLiteral("o1"), 48, 26, 129, TFormaOdbiorcy::o1.n);
  QLineEdit** odbiorca[] = {&o2, &o3, &o4, &o5};
  // The recipient lines get no length limit, because no record stores them; SpeedButton14Click in
  // the client window fills o2 to o5.
  for (int i = 0; i < 4; ++i) *odbiorca[i] = Pole(Panel2, QStringLiteral("o%1").arg(i + 2), 8, 56 + i * 26, 345);
  Memo2 = Memo(Panel2, QStringLiteral("Memo2"), 8, 172, 345, 64);
  QFont drobna = font();
  // The box is disabled, with no wrapping and no scroll bars, so it is a fixed label; the small
  // font is what lets its longest line fit.
  drobna.setPixelSize(10);  // each line of the note fits the box
  Memo2->setFont(drobna);
  Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo2->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
  Memo2->setPlainText(Linie(kNotatka));
  Memo2->setEnabled(false);
  SpeedButton1 = new SpeedButton(Panel2, QStringLiteral("SpeedButton1"), QStringLiteral("Koniec"), 244, 356, 109, 22);

  // Envelope parameters.
  GroupBox1 = new QGroupBox(QStringLiteral("Parametry koperty"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(377, 8, 259, 532);
  poziomo = Opcja(GroupBox1, "poziomo", "drukuj poziomo", 12, 24);
  Etykieta(GroupBox1, QStringLiteral("Odbiorca"), 12, 54);
  Etykieta(GroupBox1, QStringLiteral("od lewej (mm)"), 12, 72);
  Etykieta(GroupBox1, QStringLiteral("od góry (mm)"), 92, 72);
  QLineEdit** lewe[] = {&l1, &l2, &l3, &l4};
  QLineEdit** gorne[] = {&g1, &g2, &g3, &g4};
  QRadioButton** rozmiary[] = {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4};
  // Handlers are matched to the options by index, so this array must stay in the same order as
  // "rozmiary".
  void (Tkoperta_f::*klik[])() = {&Tkoperta_f::RadioButton1Click, &Tkoperta_f::RadioButton2Click,
                                  &Tkoperta_f::RadioButton3Click, &Tkoperta_f::RadioButton4Click};
  for (int i = 0; i < 4; ++i) {
    // Rows fall at y 88, 114, 140 and 166, and each row holds size i+1's left field, top field and
    // option.
    const int y = 88 + i * 26;
    *lewe[i] = Pole(GroupBox1, QStringLiteral("l%1").arg(i + 1), 12, y, 70, TUstawieniaKoperty::l[i].n);
    *gorne[i] = Pole(GroupBox1, QStringLiteral("g%1").arg(i + 1), 92, y, 70, TUstawieniaKoperty::g[i].n);
    auto* r = new QRadioButton(QStringLiteral("rozmiar %1").arg(i + 1), GroupBox1);
    r->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
    r->move(176, y + 2);
    r->adjustSize();
    // Only an option that becomes selected shows its size: a click on the selected one changes nothing.
    connect(r, &QRadioButton::toggled, this, [this, h = klik[i]](bool wybrany) {
      if (wybrany) Wykonaj(*this, h);
    });
    *rozmiary[i] = r;
  }

  Etykieta(GroupBox1, QStringLiteral("Nadawca"), 12, 198);
  Etykieta(GroupBox1, QStringLiteral("od lewej (mm)"), 12, 216);
  Etykieta(GroupBox1, QStringLiteral("od góry (mm)"), 92, 216);
  Etykieta(GroupBox1, QStringLiteral("odstęp (mm)"), 176, 216);
  l_n = Pole(GroupBox1, QStringLiteral("l_n"), 12, 232, 70, TUstawieniaKoperty::l_n.n);
  g_n = Pole(GroupBox1, QStringLiteral("g_n"), 92, 232, 70, TUstawieniaKoperty::g_n.n);
  od = Pole(GroupBox1, QStringLiteral("od"), 176, 232, 70, TUstawieniaKoperty::od.n);

  auto* kreska = new QFrame(GroupBox1);
  kreska->setObjectName(QStringLiteral("Bevel1"));
  kreska->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  kreska->setGeometry(8, 266, 243, 4);
  Etykieta(GroupBox1, QStringLiteral("Parametry Logo"), 12, 276);
  Etykieta(GroupBox1, QStringLiteral("od lewej (pix)"), 12, 296);
  Etykieta(GroupBox1, QStringLiteral("od góry (pix)"), 92, 296);
  l_log = Pole(GroupBox1, QStringLiteral("l_log"), 12, 312, 70, TLogoKoperty::l_log.n);
  g_log = Pole(GroupBox1, QStringLiteral("g_log"), 92, 312, 70, TLogoKoperty::g_log.n);
  auto* ramkaObrazu = new QFrame(GroupBox1);
  ramkaObrazu->setFrameStyle(QFrame::Box | QFrame::Plain);
  ramkaObrazu->setGeometry(11, 345, 103, 71);
  Image2 = new Obraz(GroupBox1, QStringLiteral("Image2"), 12, 346, 101, 69);
  logo = Opcja(GroupBox1, "logo", "drukuj obrazek", 128, 346);
  SpeedButton6 = new SpeedButton(GroupBox1, QStringLiteral("SpeedButton6"), QStringLiteral("Dołącz obrazek"), 128, 370, 119, 22);
  SpeedButton7 = new SpeedButton(GroupBox1, QStringLiteral("SpeedButton7"), QStringLiteral("Odłącz obrazek"), 128, 394, 119, 22);
  Etykieta(GroupBox1, QStringLiteral("lokalizacja obrazka"), 12, 428);
  nazwa = Pole(GroupBox1, QStringLiteral("nazwa"), 12, 444, 235, TLogoKoperty::nazwa.n);
  nazwa->setReadOnly(true);

  // Clock, size label and the column of buttons.
  Image1 = ObrazekWizytowki(this, 731, 8);
  // The text is a placeholder until the first tick of Timer1 replaces it.
  Label5 = new QLabel(QStringLiteral("00:00:00"), this);
  Label5->setObjectName(QStringLiteral("Label5"));
  Label5->setGeometry(644, 108, 172, 16);
  Label5->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label7 = new QLabel(this);
  Label7->setObjectName(QStringLiteral("Label7"));
  Label7->setGeometry(644, 126, 172, 16);
  Label7->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  struct Przycisk {
    SpeedButton** pole;
    const char* nazwa;
    const char* tytul;
    void (Tkoperta_f::*obsluga)();
  };
  const Przycisk kolumna[] = {
      {&SpeedButton2, "SpeedButton2", "Zapisz ustalenia jako domyślne", &Tkoperta_f::SpeedButton2Click},
      {&SpeedButton12, "SpeedButton12", "Czytaj ustalenia domyślne", &Tkoperta_f::SpeedButton12Click},
      {&SpeedButton3, "SpeedButton3", "Czcionka druku", &Tkoperta_f::SpeedButton3Click},
      {&SpeedButton11, "SpeedButton11", "Zapisz profil", &Tkoperta_f::SpeedButton11Click},
      {&SpeedButton10, "SpeedButton10", "Czytaj profil", &Tkoperta_f::SpeedButton10Click},
      {&SpeedButton9, "SpeedButton9", "Pomoc", &Tkoperta_f::SpeedButton9Click},
      {&SpeedButton4, "SpeedButton4", "Drukuj kopertę", &Tkoperta_f::SpeedButton4Click},
  };
  // Seven buttons 32 pixels apart, from y 156 to 348; each lambda keeps its own handler pointer.
  int y = 156;
  for (const Przycisk& p : kolumna) {
    *p.pole = new SpeedButton(this, QString::fromLatin1(p.nazwa), QString::fromUtf8(p.tytul), 644, y, 172, 26);
    connect(*p.pole, &QToolButton::clicked, this, [this, h = p.obsluga] { Wykonaj(*this, h); });
    y += 32;
  }

  // Invisible: it holds the picture that is printed.
  Image3 = new Obraz(this, QStringLiteral("Image3"), 632, 400, 105, 105);
  Image3->hide();

  // Help, over the other controls when shown.
  Panel3 = Ramka(this, "Panel3", 93, 62, 400, 240);
  Panel3->setAutoFillBackground(true);
  // Memo1 and "Powrót" lie beyond the panel's first 400 by 240 area; SpeedButton9Click widens the
  // panel to 636 by 390 before showing it.
  Memo1 = Memo(Panel3, QStringLiteral("Memo1"), 8, 8, 620, 344);
  Memo1->setReadOnly(true);
  Memo1->setPlainText(Linie(kPomoc));
  SpeedButton8 = new SpeedButton(Panel3, QStringLiteral("SpeedButton8"), QStringLiteral("Powrót"), 519, 360, 109, 22);
  Panel3->hide();

  Polacz(SpeedButton1, this, &Tkoperta_f::SpeedButton1Click);
  Polacz(SpeedButton6, this, &Tkoperta_f::SpeedButton6Click);
  Polacz(SpeedButton7, this, &Tkoperta_f::SpeedButton7Click);
  Polacz(SpeedButton8, this, &Tkoperta_f::SpeedButton8Click);
  // Checking the first option sends toggled(true), which runs RadioButton1Click; the position
  // fields are still empty, so Label7 shows only "Rozmiar X".
  RadioButton1->setChecked(true);
}

// The close request is ignored, so the title-bar close does nothing; SpeedButton1Click hides the
// window instead.
void Tkoperta_f::closeEvent(QCloseEvent* e) { e->ignore(); }

// KatalogDanych is only set by FormCreate, so paths built before that step have no folder part.
QString Tkoperta_f::Sciezka(const char* ogon) const { return pliki::Sciezka(KatalogDanych, QString::fromLatin1(ogon)); }

// The first checked option wins, and 1 is returned when none is checked, so callers can always
// index with rozmiar - 1.
int Tkoperta_f::WybranyRozmiar() const {
  const auto r = Rozmiary();
  for (int i = 0; i < 4; ++i)
    if (r[i]->isChecked()) return i + 1;
  return 1;
}

// The caller must pass 1 to 4. For example, with l2 "220" and g2 "110", size 2 shows "Rozmiar
// 220X110".
void Tkoperta_f::PokazRozmiar(int rozmiar) {
  Label7->setText(QStringLiteral("Rozmiar ") + Lewe()[rozmiar - 1]->text() + QStringLiteral("X") +
                  Gorne()[rozmiar - 1]->text());
}

void Tkoperta_f::RadioButton1Click() { PokazRozmiar(1); }
void Tkoperta_f::RadioButton2Click() { PokazRozmiar(2); }
void Tkoperta_f::RadioButton3Click() { PokazRozmiar(3); }
void Tkoperta_f::RadioButton4Click() { PokazRozmiar(4); }

void Tkoperta_f::WczytajObrazek() {
  // If the named file is missing, the method returns without clearing, so both pictures keep
  // whatever they held before.
  const QString plik = pliki::Odszukaj(nazwa->text());
  if (!pliki::PlikIstnieje(plik)) return;
  try {
    const QImage obraz = obrazki::Wczytaj(plik);
    Image2->UstawObraz(obraz);
    Image3->UstawObraz(obraz);
  } catch (const Blad& b) {
    // A picture that cannot be decoded is reported and left out; the step
    // goes on, so a damaged file cannot keep the window from opening.
    Image2->Wyczysc();
    Image3->Wyczysc();
    dialogi().blad(b.komunikat());
  }
}

void Tkoperta_f::SprawdzLogo() {
  const QString plik = pliki::Odszukaj(nazwa->text());
  // An empty name is checked before the file test, so a cleared "nazwa" always disables the
  // option.
  logo->setEnabled(!plik.isEmpty() && pliki::PlikIstnieje(plik));
}

// --- moving records to and from the controls

void Tkoperta_f::ZerujOpcje() {
  RadioButton1->setChecked(true);
  poziomo->setChecked(false);
  logo->setChecked(false);
}

void Tkoperta_f::ZastosujOpcje(const TOpcjeKoperty& o) {
  // A stored byte of 3 checks RadioButton3, and its toggled signal then refreshes Label7; a byte
  // of 7 leaves the current selection.
  const int rozmiar = o.Bajt(TOpcjeKoperty::nr_rozmiaru);
  if (rozmiar >= 1 && rozmiar <= 4) Rozmiary()[rozmiar - 1]->setChecked(true);
  const int zLogo = o.Bajt(TOpcjeKoperty::logo);
  if (zLogo == 0 || zLogo == 1) logo->setChecked(zLogo == 1);
  const int wPoziomie = o.Bajt(TOpcjeKoperty::poziomo);
  if (wPoziomie == 0 || wPoziomie == 1) poziomo->setChecked(wPoziomie == 1);
}

void Tkoperta_f::PokazPozycje(const TUstawieniaKoperty& u) {
  for (int i = 0; i < 4; ++i) {
    Lewe()[i]->setText(u.Tekst(TUstawieniaKoperty::l[i]));
    Gorne()[i]->setText(u.Tekst(TUstawieniaKoperty::g[i]));
  }
  l_n->setText(u.Tekst(TUstawieniaKoperty::l_n));
  g_n->setText(u.Tekst(TUstawieniaKoperty::g_n));
  od->setText(u.Tekst(TUstawieniaKoperty::od));
}

void Tkoperta_f::PokazNadawce(const TUstawieniaKoperty& u) {
  for (int i = 0; i < 4; ++i) Nadawca()[i]->setText(u.Tekst(TUstawieniaKoperty::n[i]));
}

void Tkoperta_f::PokazLogo(const TLogoKoperty& l) {
  nazwa->setText(l.Tekst(TLogoKoperty::nazwa));
  l_log->setText(l.Tekst(TLogoKoperty::l_log));
  g_log->setText(l.Tekst(TLogoKoperty::g_log));
}

// Sender lines, positions and spacing all go into the same record, which SpeedButton2Click then
// writes as one file.
void Tkoperta_f::Przepisz(TUstawieniaKoperty& u) const {
  for (int i = 0; i < 4; ++i) {
    u.UstawTekst(TUstawieniaKoperty::n[i], Nadawca()[i]->text());
    u.UstawTekst(TUstawieniaKoperty::l[i], Lewe()[i]->text());
    u.UstawTekst(TUstawieniaKoperty::g[i], Gorne()[i]->text());
  }
  u.UstawTekst(TUstawieniaKoperty::od, od->text());
  u.UstawTekst(TUstawieniaKoperty::l_n, l_n->text());
  u.UstawTekst(TUstawieniaKoperty::g_n, g_n->text());
}

void Tkoperta_f::Przepisz(TLogoKoperty& l) const {
  l.UstawTekst(TLogoKoperty::nazwa, nazwa->text());
  l.UstawTekst(TLogoKoperty::l_log, l_log->text());
  l.UstawTekst(TLogoKoperty::g_log, g_log->text());
}

void Tkoperta_f::Przepisz(TOpcjeKoperty& o) const {
  // WybranyRozmiar gives 1 to 4, so the stored size byte always falls within the range
  // ZastosujOpcje accepts.
  o.UstawBajt(TOpcjeKoperty::nr_rozmiaru, WybranyRozmiar());
  // The tick counts whether or not the option is enabled.
  o.UstawBajt(TOpcjeKoperty::logo, logo->isChecked() ? 1 : 0);
  o.UstawBajt(TOpcjeKoperty::poziomo, poziomo->isChecked() ? 1 : 0);
}

// --- creation step and handlers

namespace {
// A missing record file is written with its default first; then it is read.
template <class R>
void UtworzICzytaj(R& rekord, const QString& sciezka, const R& domyslny = R()) {
  // The default is written only when the file is missing, and the file is then read in every case,
  // so the record always holds the file's contents.
  if (!pliki::PlikIstnieje(sciezka)) domyslny.Zapisz(sciezka);
  rekord.Czytaj(sciezka);
}
}  // namespace

void Tkoperta_f::FormCreate() {
  // The folder is worked out again at each opening, before any path is built from it.
  KatalogDanych = UstalKatalogDanych();

  ZerujOpcje();
  Panel3->hide();
  // The sender lines n1 to n4 are not cleared here: SpeedButton14Click fills them before it runs
  // this step.
  for (QLineEdit* e : {l1, l2, l3, l4, l_n, g1, g2, g3, g4, g_n, od, nazwa, l_log, g_log}) e->clear();

  UtworzICzytaj(LogoKoperty, Sciezka(TLogoKoperty::Plik));
  PokazLogo(LogoKoperty);

  UtworzICzytaj(UstawieniaKoperty, Sciezka(TUstawieniaKoperty::Plik), TUstawieniaKoperty::Domyslny());
  // Only positions and spacing are shown, not PokazNadawce, so the sender lines the opener set are
  // kept.
  PokazPozycje(UstawieniaKoperty);

  // This runs after PokazLogo, so "nazwa" already holds the stored picture name.
  WczytajObrazek();

  UtworzICzytaj(FormaOdbiorcy, Sciezka(TFormaOdbiorcy::Plik));
  o1->setText(FormaOdbiorcy.Tekst(TFormaOdbiorcy::o1));

  UtworzICzytaj(OpcjeKoperty, Sciezka(TOpcjeKoperty::Plik));
  // Options are applied after the positions are shown, so a toggled option reads filled fields.
  ZastosujOpcje(OpcjeKoperty);

  SprawdzLogo();
  // Label7 is set explicitly, because an option that is already selected sends no toggled signal.
  PokazRozmiar(WybranyRozmiar());
  setWindowTitle(QString::fromUtf8(kDomyslnyTytul));
}

void Tkoperta_f::SpeedButton2Click() {
  // Each record is filled from the controls just before it is written, and the three files are
  // written one after another.
  Przepisz(UstawieniaKoperty);
  UstawieniaKoperty.Zapisz(Sciezka(TUstawieniaKoperty::Plik));
  Przepisz(LogoKoperty);
  LogoKoperty.Zapisz(Sciezka(TLogoKoperty::Plik));
  Przepisz(OpcjeKoperty);
  OpcjeKoperty.Zapisz(Sciezka(TOpcjeKoperty::Plik));
  SprawdzLogo();
}

void Tkoperta_f::SpeedButton12Click() {
  if (!dialogi().pytanie(QStringLiteral("Wczytać ustawienia domyślne ?"))) return;
  pliki::UstawKatalog(KatalogDanych);
  ZerujOpcje();
  // ZerujOpcje runs first, so a stored byte that is out of range falls back to size 1 with both
  // ticks off.
  OpcjeKoperty.Czytaj(Sciezka(TOpcjeKoperty::Plik));
  ZastosujOpcje(OpcjeKoperty);
  LogoKoperty.Czytaj(Sciezka(TLogoKoperty::Plik));
  PokazLogo(LogoKoperty);
  UstawieniaKoperty.Czytaj(Sciezka(TUstawieniaKoperty::Plik));
  PokazNadawce(UstawieniaKoperty);
  PokazPozycje(UstawieniaKoperty);
  // The positions are read after the options, so a toggled signal showed stale values; the label
  // is refreshed here.
  PokazRozmiar(WybranyRozmiar());
  WczytajObrazek();
  SprawdzLogo();
  setWindowTitle(QString::fromUtf8(kDomyslnyTytul));
}

// The print step reads this same file name back, so the chosen font applies to the next envelope.
void Tkoperta_f::SpeedButton3Click() { font_f->ZapiszFonty(QStringLiteral("font_tamsel.dat")); }

void Tkoperta_f::SpeedButton6Click() {
  // A cancelled dialog returns before the folder reset below.
  if (!OpenDialog1.Otworz()) return;
  // A folder named in Windows-1250 bytes is kept as it reads, by those same bytes.
  const QString wybrana = pliki::DoPokazania(OpenDialog1.FileName);
  // A path that does not fit the width of the "nazwa" field is dropped and the controls keep their
  // state, but the folder is still reset.
  if (obrazki::SciezkaMiesciSie(wybrana, TLogoKoperty::nazwa.n)) {
    nazwa->setText(wybrana);
    WczytajObrazek();
    SprawdzLogo();
  }
  pliki::UstawKatalog(KatalogDanych);
}

void Tkoperta_f::SpeedButton7Click() {
  // The pictures are not cleared; the option is disabled because the name is empty.
  nazwa->clear();
  SprawdzLogo();
}

void Tkoperta_f::SpeedButton9Click() {
  // The panel is widened here so that Memo1 and "Powrót" fit, then raised above the other
  // controls.
  Panel3->setGeometry(93, 62, 636, 390);
  PokazPanel(Panel3);
  Panel3->raise();
}

void Tkoperta_f::SpeedButton8Click() { Panel3->hide(); }

void Tkoperta_f::SpeedButton1Click() {
  if (!dialogi().pytanie(QStringLiteral("Koniec pracy ?"))) return;
  // Only the salutation record is saved on exit; the other records are written by "Zapisz
  // ustalenia jako domyślne".
  FormaOdbiorcy.UstawTekst(TFormaOdbiorcy::o1, o1->text());
  FormaOdbiorcy.Zapisz(Sciezka(TFormaOdbiorcy::Plik));
  // The window is disabled and hidden, not destroyed; SpeedButton14Click enables it again and
  // reruns FormCreate.
  setEnabled(false);
  hide();
}

// The current time comes from zegar::Teraz and is formatted by TekstCzasu.
void Tkoperta_f::Timer1Timer() { Label5->setText(TekstCzasu(zegar::Teraz().time())); }
