/*
 * Builds the client-list window from three framed panels placed at fixed pixel positions. Panel2
 * holds the list box, the entry edits and the client tools, Panel1 holds the list-file, search,
 * sort and entry buttons, and Panel3 is the help text, hidden until "Pomoc". ListaPozycji shows a
 * list through LinieListy, which keeps its own copy of the TZbiorKlientow and makes each line's
 * text when it is drawn. Click comes only from a mouse release or a key press and reaches
 * listaClick. The close button and a session log-out both end in ZapytajOKoniec, and a 100 ms
 * timer keeps the clock and the tool buttons current.
 */
#include "klienci.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QSessionManager>
#include <QStyle>
#include <QStyledItemDelegate>

#include "bledy.h"
#include "fokus.h"
#include "pliki.h"
#include "platforma.h"
#include "ustawienia_sieci.h"
#include "wizyt.h"

namespace {
// Every line of the list box at the same fixed height.
class StalaWysokosc : public QStyledItemDelegate {
 public:
  // The delegate is parented to the list view, so Qt deletes it with the view.
  StalaWysokosc(int wysokosc, QObject* rodzic) : QStyledItemDelegate(rodzic), wysokosc_(wysokosc) {}
  QSize sizeHint(const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override {
    // Only the height is fixed; the width stays the one the base delegate works out from the
    // line's text.
    return {QStyledItemDelegate::sizeHint(opcje, indeks).width(), wysokosc_};
  }

 private:
  int wysokosc_;
};

// The filled background keeps the controls under a raised panel from showing through, which Panel3
// needs where it lies over Panel2.
QFrame* Panel(QWidget* rodzic, const char* nazwa, int left, int top, int width, int height) {
  auto* p = new QFrame(rodzic);
  p->setObjectName(QString::fromLatin1(nazwa));
  p->setFrameShape(QFrame::StyledPanel);
  p->setAutoFillBackground(true);
  p->setGeometry(left, top, width, height);
  return p;
}

// Returns the same label, so a creation call can be wrapped in place.
QLabel* Nazwana(QLabel* l, const char* nazwa) {
  l->setObjectName(QString::fromLatin1(nazwa));
  return l;
}

// For example, Kreska(50, '-') is fifty dashes.
QString Kreska(int ile, char znak) { return QString(ile, QLatin1Char(znak)); }
}  // namespace

// The reset makes attached views drop their current line and read the row count again. A non-null
// set is copied and shows LiczbaPozycji lines, one for every entry, empty ones included. Null
// keeps the old copy but shows no line.
void LinieListy::Ustaw(const TZbiorKlientow* zbior) {
  beginResetModel();
  if (zbior) zbior_ = *zbior;
  linie_ = zbior ? LiczbaPozycji : 0;
  endResetModel();
}

// The model is a flat list: a valid parent has no children.
int LinieListy::rowCount(const QModelIndex& rodzic) const { return rodzic.isValid() ? 0 : linie_; }

QVariant LinieListy::data(const QModelIndex& indeks, int rola) const {
  // Text only for display, and only for rows below linie_; the row number is the entry index.
  if (rola != Qt::DisplayRole || !indeks.isValid() || indeks.row() >= linie_) return {};
  return LiniaPozycji(zbior_, indeks.row());
}

ListaPozycji::ListaPozycji(QWidget* rodzic, const QString& nazwa, int wysokoscWiersza)
    : QListView(rodzic), linie_(new LinieListy(this)) {
  setObjectName(nazwa);
  setModel(linie_);
  // Uniform sizes together with the fixed-height delegate give every line the same height without
  // measuring each one.
  setUniformItemSizes(true);
  setItemDelegate(new StalaWysokosc(wysokoscWiersza, this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// An index out of range, such as -1, leaves no valid current line and skips the scroll. No Click
// is emitted here, so callers that want the entry shown call listaClick themselves.
void ListaPozycji::UstawIndeks(int i) {
  const QModelIndex indeks = linie_->index(i);
  setCurrentIndex(indeks);
  if (indeks.isValid()) scrollTo(indeks);
}

void ListaPozycji::mouseReleaseEvent(QMouseEvent* e) {
  // The base handler runs first, so ItemIndex already holds the clicked line.
  QListView::mouseReleaseEvent(e);
  // A release below the last line, or with another button, reports nothing.
  if (e->button() == Qt::LeftButton && ItemIndex() >= 0 && indexAt(e->position().toPoint()).isValid()) emit Click();
}

void ListaPozycji::keyPressEvent(QKeyEvent* e) {
  const int przed = ItemIndex();
  QListView::keyPressEvent(e);
  if (ItemIndex() != przed && ItemIndex() >= 0) emit Click();
}

Tdokumenty::Tdokumenty(QWidget* rodzic)
    : QWidget(rodzic, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  UstawOknoNaSrodku(this, QStringLiteral("dokumenty"), QString(), 861, 641);

  // Widgets made later stack above earlier siblings, so Panel3 is built last to lie above Panel2,
  // which it overlaps. FormCreate below needs every control to exist already.
  ZbudujPanel2();
  ZbudujPanel1();
  Label2 = Nazwana(Etykieta(this, QStringLiteral("00:00:00"), 700, 12), "Label2");
  Label2->setMinimumWidth(153);
  ZbudujPanel3();
  // Back to the control the user was in before a panel or window opened over
  // it; with none, the entry list, where keys only move the chosen entry.
  OddawajFokus(Panel3);
  UstawMiejsceDomyslne(this, lista);

  // Saving and opening a list use the same filter and extension. SpeedButton11Click replaces the
  // start folder of OpenDialog2 with the full data-folder path each time it runs.
  SaveDialog1.opcje.filtr = OpenDialog2.opcje.filtr = QStringLiteral("Lista klientów|*.dat");
  SaveDialog1.opcje.domyslneRozszerzenie = OpenDialog2.opcje.domyslneRozszerzenie = QStringLiteral("*.dat");
  SaveDialog1.opcje.katalogPoczatkowy = OpenDialog2.opcje.katalogPoczatkowy = QStringLiteral("Firmy");
  SaveDialog1.opcje.pytajPrzedZastapieniem = true;
  OpenDialog1.opcje.filtr = QStringLiteral("Dokumenty i zalącznki|*.*");

  Timer1 = new QTimer(this);
  // Ten ticks a second, for the clock label and the button states.
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, [this] { Wykonaj(*this, &Tdokumenty::Timer1Timer); });
  // A log-out or shut-down asks the same question; No refuses it.
  if (auto* aplikacja = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    connect(aplikacja, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& sesja) {
      // Without interaction nothing is asked and the log-out is not cancelled.
      if (!sesja.allowsInteraction()) return;
      // Starts as false, so a question that throws counts as a refusal and cancels the log-out.
      bool koniec = false;
      WykonajZObsluga([&] { koniec = ZapytanieSesji(); });
      if (!koniec) sesja.cancel();
      // The interaction is handed back, so the session manager can go on after the answer.
      sesja.release();
    });
  // Filled before the timer starts, so the first tick sees the edits as FormCreate left them.
  FormCreate();
  Timer1->start();
}

// KatalogDanych is set by FormCreate, so paths made before it runs lack the data folder.
QString Tdokumenty::Sciezka(const QString& ogon) const { return pliki::Sciezka(KatalogDanych, ogon); }

void Tdokumenty::ZbudujPanel2() {
  using Z = TZbiorKlientow;
  Panel2 = Panel(this, "Panel2", 8, 10, 681, 623);
  Label1 = Nazwana(Etykieta(Panel2, QStringLiteral("Lista klientów"), 12, 6), "Label1");
  Label1->setMinimumWidth(657);
  lista = new ListaPozycji(Panel2, QStringLiteral("lista"), 15);
  lista->setGeometry(12, 24, 657, 365);
  // listaClick reads the list file again and shows the chosen entry.
  connect(lista, &ListaPozycji::Click, this, [this] { Wykonaj(*this, &Tdokumenty::listaClick); });

  auto przycisk = [this](const char* nazwa, const char* tytul, const char* hint, int left) {
    // The row at y 395 sits just below the list box, which ends at 24 + 365 = 389.
    auto* b = new SpeedButton(Panel2, QString::fromLatin1(nazwa), QString::fromUtf8(tytul), left, 395);
    b->setHint(QString::fromUtf8(hint));
    return b;
  };
  // Timer1Timer enables SpeedButton14 only while nazwa1 has text, and SpeedButton13 and
  // SpeedButton15 only while nip has text.
  SpeedButton15 = przycisk("SpeedButton15", "Dokumenty", "Rejestrator dokumentów związanych z klientem", 12);
  SpeedButton13 = przycisk("SpeedButton13", "O kliencie", "Zestaw informacji i komentarzy o kliencie", 134);
  SpeedButton14 = przycisk("SpeedButton14", "Koperta", "Wydruk koperty na adres klienta", 256);
  Polacz(SpeedButton13, this, &Tdokumenty::SpeedButton13Click);
  Polacz(SpeedButton14, this, &Tdokumenty::SpeedButton14Click);
  Polacz(SpeedButton15, this, &Tdokumenty::SpeedButton15Click);

  // Left column: number, names and address; right column: the six info fields.
  constexpr int kEtykieta = 12, kPole = 90, kSzerokosc = 330, kInfoEtykieta = 440, kInfoPole = 512;
  Nazwana(Etykieta(Panel2, QStringLiteral("Lp"), kEtykieta, 428), "Label3");
  lp = Pole(Panel2, QStringLiteral("lp"), kPole, 424, 50);
  Nazwana(Etykieta(Panel2, QStringLiteral("Nazwa"), kEtykieta, 454), "Label4");
  nazwa1 = Pole(Panel2, QStringLiteral("nazwa1"), kPole, 450, kSzerokosc, Z::nazwa1.n);
  nazwa2 = Pole(Panel2, QStringLiteral("nazwa2"), kPole, 476, kSzerokosc, Z::nazwa2.n);
  Nazwana(Etykieta(Panel2, QStringLiteral("Ulica"), kEtykieta, 506), "Label6");
  ulica = Pole(Panel2, QStringLiteral("ulica"), kPole, 502, kSzerokosc, Z::ulica.n);
  Nazwana(Etykieta(Panel2, QStringLiteral("Miejscowość"), kEtykieta, 532), "Label7");
  miejscowosc = Pole(Panel2, QStringLiteral("miejscowosc"), kPole, 528, kSzerokosc, Z::miejscowosc.n);
  Nazwana(Etykieta(Panel2, QStringLiteral("NIP"), kEtykieta, 558), "Label8");
  nip = Pole(Panel2, QStringLiteral("nip"), kPole, 554, 160, Z::nip.n);
  // Key presses in nip reach eventFilter, which keeps only digits and the point.
  nip->installEventFilter(this);
  Nazwana(Etykieta(Panel2, QStringLiteral("Opis"), kEtykieta, 584), "Label9");
  opis = Pole(Panel2, QStringLiteral("opis"), kPole, 580, kSzerokosc, Z::opis.n);

  // The four arrays run in parallel: index i pairs a label, its name, an edit and its column. They
  // must stay in the order info1 to info6 used by PolaDanych and FormCreate.
  QLabel** etykiety[] = {&Label5, &Label11, &Label12, &Label13, &Label14, &Label15};
  const char* nazwy[] = {"Label5", "Label11", "Label12", "Label13", "Label14", "Label15"};
  QLineEdit** pola[] = {&info1, &info2, &info3, &info4, &info5, &info6};
  const Z::Kolumna kolumny[] = {Z::info1, Z::info2, Z::info3, Z::info4, Z::info5, Z::info6};
  for (int i = 0; i < 6; ++i) {
    // Rows are 26 pixels apart: i = 0 gives 450 and i = 5 gives 580, the same rows as nazwa1 to
    // opis. Each label sits 4 pixels lower and is 512 - 440 - 4 = 68 pixels wide.
    const int top = 450 + 26 * i;
    *etykiety[i] = Nazwana(Etykieta(Panel2, QStringLiteral("Info %1").arg(i + 1), kInfoEtykieta, top + 4), nazwy[i]);
    (*etykiety[i])->setFixedWidth(kInfoPole - kInfoEtykieta - 4);
    *pola[i] = Pole(Panel2, QStringLiteral("info%1").arg(i + 1), kInfoPole, top, 157, kolumny[i].n);
  }
}

void Tdokumenty::ZbudujPanel1() {
  Panel1 = Panel(this, "Panel1", 700, 32, 153, 599);
  auto* naglowek = Nazwana(new QLabel(QStringLiteral("Klienci"), Panel1), "Label10");
  QFont duza = naglowek->font();
  // A pixel size, so the heading stays 20 pixels at any screen resolution.
  duza.setPixelSize(20);
  duza.setBold(true);
  naglowek->setFont(duza);
  naglowek->move(10, 8);
  naglowek->adjustSize();
  Image1 = Nazwana(new QLabel(Panel1), "Image1");
  Image1->setGeometry(20, 40, 113, 86);
  Image1->setFrameShape(QFrame::StyledPanel);
  Image1->setAlignment(Qt::AlignCenter);
  // A standard style icon, 64 by 64 pixels, centred in the 113 by 86 frame.
  Image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(64, 64));

  auto przycisk = [this](const char* nazwa, const char* tytul, const char* hint, int top,
                         void (Tdokumenty::*obsluga)()) {
    auto* b = new SpeedButton(Panel1, QString::fromLatin1(nazwa), QString::fromUtf8(tytul), 8, top, 137);
    // A null hint leaves the button without one, as for "Pomoc" and "Zamknij moduł".
    if (hint) b->setHint(QString::fromUtf8(hint));
    Polacz(b, this, obsluga);
    return b;
  };
  using T = Tdokumenty;
  // Buttons in a group are 26 pixels apart, and groups are separated by 40.
  SpeedButton10 = przycisk("SpeedButton10", "Nowa lista", "Stworzenie nowej, czystej listy klientów", 140, &T::SpeedButton10Click);
  SpeedButton11 = przycisk("SpeedButton11", "Czytaj listę", "Wczytanej listy z dysku", 166, &T::SpeedButton11Click);
  SpeedButton12 = przycisk("SpeedButton12", "Usuń listę", "Skasowanie wskazanej listy z dysku", 192, &T::SpeedButton12Click);
  SpeedButton9 = przycisk("SpeedButton9", "Szukaj danych", "Szuka wpisu zawierajacego podany ciąg znaków", 232, &T::SpeedButton9Click);
  SpeedButton8 = przycisk("SpeedButton8", "Szukaj miejsca", "Odszuka pierwszy wolny wiersz", 258, &T::SpeedButton8Click);
  // The two "Sortowanie" buttons differ only in hint and handler: SpeedButton3 sorts A to Z and
  // SpeedButton2 Z to A.
  SpeedButton3 = przycisk("SpeedButton3", "Sortowanie", "Ułozy w kolejności alfabetycznej od A do Z", 298, &T::SpeedButton3Click);
  SpeedButton2 = przycisk("SpeedButton2", "Sortowanie", "Ułozy w kolejności alfabetycznej od Z do A", 324, &T::SpeedButton2Click);
  SpeedButton4 = przycisk("SpeedButton4", "Usuń wpis", "Usunie wskazaną pozycję", 364, &T::SpeedButton4Click);
  SpeedButton6 = przycisk("SpeedButton6", "Dodaj do listy", "Doda do listy nową lub poprawioną pozycję", 390, &T::SpeedButton6Click);
  SpeedButton5 = przycisk("SpeedButton5", "Pomoc", nullptr, 536, &T::SpeedButton5Click);
  SpeedButton1 = przycisk("SpeedButton1", "Zamknij moduł", nullptr, 566, &T::SpeedButton1Click);
}

void Tdokumenty::ZbudujPanel3() {
  // The same rectangle that SpeedButton5Click sets again before showing the panel.
  Panel3 = Panel(this, "Panel3", 71, 108, 689, 337);
  Panel3->hide();
  Memo1 = Memo(Panel3, QStringLiteral("Memo1"), 12, 12, 665, 261);
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Each heading is underlined by a Kreska, and an empty string gives the blank line between
  // sections.
  const QStringList linie = {
      QStringLiteral("Dodanie klienta"), Kreska(50, '-'), QStringLiteral("1. Wskazać na liście wolny wiersz."),
      QStringLiteral("2. W polach poniżej listy wpisać odpowiednią informację."),
      QStringLiteral("4. Zapisać zmiany przyciskiem Dodaj do listy."), QString(),
      QStringLiteral("Usunięcie klienta z listyi."), Kreska(40, '-'),
      QStringLiteral("1. Wskazać na liście wiersz w którym znajduje się wpis."),
      QStringLiteral("2. Uruchomić przycisk Usuń wpis."), QString(),
      QStringLiteral("Sortowanie listy."), Kreska(20, '-'), QStringLiteral("1.Wskaż przycisk Sortowanie."),
      QStringLiteral("2.Potwierdź chęć wykonania operacji."), QString(),
      QStringLiteral("Odszukiwanie danych"), Kreska(20, '_'), QStringLiteral("1.Wskaż przycisk Szukaj danych"),
      QStringLiteral("2.W powstałym okienku wpisz ciąg znaków jakie maja byc odszukane w jednym z pól Nazwa, "
                     "Ulica, Miejscowość, "),
      QStringLiteral("Nip, Opis"),
      QStringLiteral("3.Jeżeli podany ciąg znaków wystepuje w jednym z tych pól, belka ustawi się na danym "
                     "rekordzie."),
      QString(),
      QStringLiteral("Informacje o kliencie"), Kreska(25, '-'),
      QStringLiteral("Jest to zbiór informacji ( komentarzy) na temat klienta. Baza informacji jest tworzona na "
                     "podstawie unikatowego "),
      QStringLiteral("numeru NIP i zawiera listę definiowalnych tematów pod którymi znajdują się notatki "
                     "tematyczne."),
      QString(),
      QStringLiteral("Wydruk koperty"), Kreska(19, '-'), QStringLiteral("Moduł wydruku koperty o definiowalnych rozmiarach."),
      QString(),
      QStringLiteral("Dokumenty"), Kreska(14, '-'),
      QStringLiteral("Moduł dołączania dowolnych dokumentów zapisanych w dowolnej lokalizacji komputera. Dokumenty "
                     "można "),
      QStringLiteral("rejestrować a następnie przeglądać w programach domyślnie powiązanych z rodzajem dokumentu."),
  };
  Memo1->setPlainText(linie.join(QLatin1Char('\n')));
  SpeedButton7 = new SpeedButton(Panel3, QStringLiteral("SpeedButton7"), QStringLiteral("Koniec pomocy"), 556, 296, 121);
  Polacz(SpeedButton7, this, &Tdokumenty::SpeedButton7Click);
}

// ---------------------------------------------------------------- start-up

void Tdokumenty::FormCreate() {
  // The start folder until "siec.dat" says otherwise, also when it cannot be read.
  KatalogDanych = pliki::KatalogBiezacy();
  // The steps run in order, so a step that throws skips all the steps after it.
  WykonajZObsluga([this] {
    lp->clear();
    for (QLineEdit* e : PolaDanych()) e->clear();
    // The list buttons stay off until OtworzZbior opens a list.
    PrzyciskiListy(false);
    Label1->setText(QStringLiteral("Lista klientów"));
    lista->Czysc();
    // Only the name is set here; nothing is read, so the list box stays empty until a list is
    // created or read.
    BiezacaLista = QStringLiteral("klienci.dat");
    KatalogDanych = UstalKatalogDanych();
    const QString plik = Sciezka(QString::fromLatin1(TEtykietyInfo::Plik));
    // A missing label file is first written with defaults, so the read below has a file to read.
    if (!pliki::PlikIstnieje(plik)) TEtykietyInfo().Zapisz(plik);
    const TEtykietyInfo etykiety = TEtykietyInfo::Czytaj(plik);
    QLabel* obok[] = {Label5, Label11, Label12, Label13, Label14, Label15};
    // Label5 gets label 1 and Label15 gets label 6.
    for (int i = 0; i < 6; ++i) obok[i]->setText(etykiety.Etykieta(i + 1));
  });
}

void Tdokumenty::PrzyciskiListy(bool wlaczone) {
  // The six buttons that need an open list. Help, close and the list-file buttons stay enabled.
  for (SpeedButton* b : {SpeedButton9, SpeedButton8, SpeedButton3, SpeedButton2, SpeedButton4, SpeedButton6})
    b->setEnabled(wlaczone);
}

// ---------------------------------------------------------------- the end

void Tdokumenty::closeEvent(QCloseEvent* e) {
  // The event is always ignored, so the platform never closes the window; only a Yes in
  // ZapytajOKoniec ends the program.
  e->ignore();
  bool CanClose = true;
  WykonajZObsluga([&] { FormCloseQuery(CanClose); });
}

void Tdokumenty::FormCloseQuery(bool& CanClose) {
  // The platform never closes the window: only Yes ends the program.
  CanClose = false;
  ZapytajOKoniec();
}

void Tdokumenty::SpeedButton1Click() { ZapytajOKoniec(); }

bool Tdokumenty::ZapytanieSesji() { return ZapytajOKoniec(); }

bool Tdokumenty::ZapytajOKoniec() {
  // Returns false on No. ZapytanieSesji passes this result on as the session's answer.
  if (!dialogi().pytanie(QStringLiteral("Koniec pracy ?"))) return false;
  Wygaszaj();
  proces::Zakoncz();
  return true;
}

void Tdokumenty::Wygaszaj() {
  // Fifty steps, from alpha 255 down to 10 in steps of 5, take the opacity from 1.0 to about 0.04
  // with no pause between them.
  for (int alfa = 255; alfa >= 10; alfa -= 5) setWindowOpacity(alfa / 255.0);
}

// ---------------------------------------------------------------- timer and help

void Tdokumenty::Timer1Timer() {
  // A change to an edit's text shows in the button states within one tick.
  Label2->setText(TekstCzasu(zegar::Teraz().time()));
  SpeedButton14->setEnabled(!nazwa1->text().isEmpty());
  const bool zNipem = !nip->text().isEmpty();
  SpeedButton13->setEnabled(zNipem);
  SpeedButton15->setEnabled(zNipem);
}

void Tdokumenty::SpeedButton5Click() {
  Panel3->setGeometry(71, 108, 689, 337);
  PokazPanel(Panel3);
  // Lifts the panel above its siblings, Panel2 included.
  Panel3->raise();
}

void Tdokumenty::SpeedButton7Click() { Panel3->hide(); }

bool Tdokumenty::focusNextPrevChild(bool dalej) {
  // When TabPodPanelami returns false, Qt's own tab order applies.
  return TabPodPanelami(this, dalej) || QWidget::focusNextPrevChild(dalej);
}
