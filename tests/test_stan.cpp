#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "bledy.h"
#include "cp1250.h"
#include "info.h"
#include "okno_testowe.h"
#include "uczestnicy.h"

namespace {
using T = TDaneSzkolenia;

struct Stan : OknoTestowe {
  QString C(int kolumna, int wiersz) const { return okno->lista->Cells(kolumna, wiersz); }
  void Ustaw(int kolumna, int wiersz, const QString& t) { okno->lista->UstawKomorke(kolumna, wiersz, t); }

  // The buttons and the course area the rules govern, as a list of the enabled ones.
  std::string Wlaczone() const {
    const std::pair<const char*, QWidget*> rzadzone[] = {
        {"45", okno->SpeedButton45}, {"43", okno->SpeedButton43}, {"42", okno->SpeedButton42},
        {"39", okno->SpeedButton39}, {"44", okno->SpeedButton44}, {"20", okno->SpeedButton20},
        {"22", okno->SpeedButton22}, {"25", okno->SpeedButton25}, {"27", okno->SpeedButton27},
        {"P1", okno->PolaKursu},     {"14", okno->SpeedButton14}, {"23", okno->SpeedButton23},
        {"5", okno->SpeedButton5},   {"3", okno->SpeedButton3}};
    QStringList w;
    for (const auto& [nazwa, kontrolka] : rzadzone)
      if (kontrolka->isEnabled()) w << QString::fromLatin1(nazwa);
    return w.join(' ').toStdString();
  }
  QList<SpeedButton*> Glowne() const {
    return {okno->SpeedButton1, okno->SpeedButton2, okno->SpeedButton3, okno->SpeedButton4,
            okno->SpeedButton5, okno->SpeedButton6, okno->SpeedButton7, okno->SpeedButton8,
            okno->SpeedButton9, okno->SpeedButton14, okno->SpeedButton15, okno->SpeedButton23};
  }
  QList<SpeedButton*> Dodatkowe() const {
    return {okno->SpeedButton50, okno->SpeedButton17, okno->SpeedButton47, okno->SpeedButton38};
  }
  int IleWlaczonych(const QList<SpeedButton*>& przyciski) const {
    return static_cast<int>(std::count_if(przyciski.begin(), przyciski.end(), [](auto* b) { return b->isEnabled(); }));
  }
};

// ------------------------------------------------------------ the thirteen rules

struct Przypadek {
  const char* opis;
  int wiersz = 7;  // current row
  const char *c1 = "", *c2 = "", *c5 = "", *c6 = "", *c7 = "";
  const char *typ = "", *zaklad = "", *otwarty = "", *memo3 = "", *memo4 = "";
  QFrame* Tbaza_f::*panel = nullptr;
  int status = 0;
  QList<int> inneImiona = {};  // further rows with a first name
  // expected
  const char* wlaczone;
  const char* licznik;
  const char *po5 = nullptr, *po6 = nullptr, *po7 = nullptr;  // cells after the tick; null: as given
  const char* hint = "Wydruk zaświadczenia";
};

const Przypadek kPrzypadki[] = {
    {.opis = "pusta lista", .wlaczone = "P1", .licznik = "0"},
    {.opis = "pierwsza litera imienia wypełnia wiersz",
     .c1 = "J", .typ = "BHP rob",
     .wlaczone = "45 39 44 P1 14 23 5", .licznik = "1",
     .po5 = "BHP rob", .po6 = "05-03-2011", .po7 = "06-03-2011", .hint = "Zaświadczanie dla:\rJ \rBHP rob"},
    {.opis = "spacja to też imię; pusty typ domyślny nie włącza zaświadczeń ani planów",
     .c1 = " ", .c2 = "Nowak",
     .wlaczone = "45 39 44 P1 5", .licznik = "1",
     .po5 = "", .po6 = "05-03-2011", .po7 = "06-03-2011", .hint = "Zaświadczanie dla:\r  Nowak\r"},
    {.opis = "typ wpisany ręcznie trafia do wiersza tak, jak wpisany",
     .c1 = "Jan", .c2 = "Kowalski", .typ = "kurs własny",
     .wlaczone = "45 39 44 P1 14 23 5", .licznik = "1",
     .po5 = "kurs własny", .po6 = "05-03-2011", .po7 = "06-03-2011",
     .hint = "Zaświadczanie dla:\rJan Kowalski\rkurs własny"},
    {.opis = "ustawione komórki zostają",
     .c1 = "Jan", .c2 = "Kowalski", .c5 = "PPOŻ", .c6 = "01-01-2011", .c7 = "02-01-2011", .typ = "BHP rob",
     .wlaczone = "45 39 44 P1 14 23 5", .licznik = "1", .hint = "Zaświadczanie dla:\rJan Kowalski\rPPOŻ"},
    {.opis = "bez imienia nic się nie wypełnia",
     .c2 = "Kowalski", .c5 = "PPOMOC", .typ = "BHP rob",
     .wlaczone = "P1 23", .licznik = "0"},
    {.opis = "sortowanie po wczytaniu pliku; zapis przy wpisanym zakładzie",
     .zaklad = "Firma", .otwarty = "kurs.szk",
     .wlaczone = "43 42 P1 3", .licznik = "0"},
    {.opis = "spacja w zakładzie też liczy się", .zaklad = " ", .wlaczone = "P1 3", .licznik = "0"},
    {.opis = "pierwsza linia raportu i planu",
     .memo3 = "Raport", .memo4 = " ",
     .wlaczone = "20 22 25 27 P1", .licznik = "0"},
    {.opis = "tekst dopiero w drugiej linii nie wystarcza",
     .memo3 = "\nRaport", .memo4 = "\nPlan",
     .wlaczone = "P1", .licznik = "0"},
    {.opis = "archiwum blokuje obszar kursu z jego przyciskami, kolumna działa dalej",
     .c1 = "Jan", .typ = "BHP rob", .zaklad = "Firma", .status = 1,
     .wlaczone = "14 23 5 3", .licznik = "1",
     .po5 = "BHP rob", .po6 = "05-03-2011", .po7 = "06-03-2011", .hint = "Zaświadczanie dla:\rJan \rBHP rob"},
    {.opis = "inny status nie blokuje", .status = 3, .wlaczone = "P1", .licznik = "0"},
    {.opis = "otwarty duży panel wyłącza przyciski kolumny",
     .c1 = "Jan", .c5 = "PPOMOC", .typ = "BHP rob", .zaklad = "Firma", .panel = &Tbaza_f::Panel4,
     .wlaczone = "45 39 44 P1", .licznik = "1",
     .po6 = "05-03-2011", .po7 = "06-03-2011", .hint = "Zaświadczanie dla:\rJan \rPPOMOC"},
    {.opis = "panel kontrolny tak samo",
     .typ = "BHP rob", .zaklad = "Firma", .panel = &Tbaza_f::Panel2, .inneImiona = {1},
     .wlaczone = "P1", .licznik = "1"},
    {.opis = "wybór typu wiersza się nie liczy",
     .c1 = "Jan", .c5 = "PPOMOC", .typ = "BHP rob", .zaklad = "Firma", .panel = &Tbaza_f::Panel9,
     .wlaczone = "45 39 44 P1 14 23 5 3", .licznik = "1",
     .po6 = "05-03-2011", .po7 = "06-03-2011", .hint = "Zaświadczanie dla:\rJan \rPPOMOC"},
    {.opis = "imiona tylko w wierszach 1 i 101", .wiersz = 50, .inneImiona = {1, 101},
     .wlaczone = "P1 5", .licznik = "2"},
    {.opis = "bieżący wiersz 101", .wiersz = 101, .c1 = "Ostatni", .typ = "PPOŻ", .inneImiona = {1},
     .wlaczone = "45 39 44 P1 14 23 5", .licznik = "2",
     .po5 = "PPOŻ", .po6 = "05-03-2011", .po7 = "06-03-2011", .hint = "Zaświadczanie dla:\rOstatni \rPPOŻ"},
};

TEST_F(Stan, TrzynascieRegul) {
  for (const Przypadek& p : kPrzypadki) {
    SCOPED_TRACE(p.opis);
    okno = std::make_unique<Tbaza_f>();
    okno->DataOdTekst = "05-03-2011";
    okno->DataDoTekst = "06-03-2011";
    okno->lista->UstawBiezaca(2, p.wiersz);
    const std::pair<int, const char*> komorki[] = {{1, p.c1}, {2, p.c2}, {5, p.c5}, {6, p.c6}, {7, p.c7}};
    for (const auto& [k, t] : komorki) Ustaw(k, p.wiersz, QString::fromUtf8(t));
    for (int r : p.inneImiona) Ustaw(1, r, "Inny");
    okno->typ_szkolenia->UstawTekst(QString::fromUtf8(p.typ));
    okno->zaklad1->setText(QString::fromUtf8(p.zaklad));
    okno->OpenDialog1.FileName = QString::fromUtf8(p.otwarty);
    okno->Memo3->setPlainText(QString::fromUtf8(p.memo3));
    okno->Memo4->setPlainText(QString::fromUtf8(p.memo4));
    okno->BiezacyKurs.UstawBajt(T::OfStatusIndeks, p.status);
    if (p.panel == &Tbaza_f::Panel9) okno->Panel9->show();
    else if (p.panel) okno->OtworzPanel(okno.get()->*p.panel);

    Tik();

    EXPECT_EQ(Wlaczone(), p.wlaczone);
    EXPECT_EQ(okno->Label10->text(), p.licznik);
    EXPECT_EQ(C(5, p.wiersz), QString::fromUtf8(p.po5 ? p.po5 : p.c5));
    EXPECT_EQ(C(6, p.wiersz), QString::fromUtf8(p.po6 ? p.po6 : p.c6));
    EXPECT_EQ(C(7, p.wiersz), QString::fromUtf8(p.po7 ? p.po7 : p.c7));
    EXPECT_EQ(okno->SpeedButton14->hint(), QString::fromUtf8(p.hint));
    for (int r = 1; r <= 101; ++r)
      if (r != p.wiersz)
        for (int k : {5, 6, 7}) EXPECT_EQ(C(k, r), "") << r;  // no other row is filled
    EXPECT_TRUE(dialogi.bledy.isEmpty());
  }
}

TEST_F(Stan, WartosciSaCzytaneNaNowoWKazdymTiku) {
  okno->DataOdTekst = "05-03-2011";
  okno->DataDoTekst = "06-03-2011";
  okno->typ_szkolenia->UstawIndeks(3);
  okno->lista->UstawBiezaca(1, 1);
  Ustaw(1, 1, "Jan");
  Tik();
  EXPECT_EQ(C(5, 1), "BHP rob");
  EXPECT_EQ(okno->Label10->text(), "1");

  // New pickers' dates reach only the next new row.
  okno->DataOdTekst = "10-04-2011";
  okno->DataDoTekst = "11-04-2011";
  okno->typ_szkolenia->UstawIndeks(4);
  Tik();
  EXPECT_EQ(C(6, 1), "05-03-2011");
  okno->lista->UstawBiezaca(1, 2);
  Ustaw(1, 2, "Anna");
  Tik();
  EXPECT_EQ(C(6, 1), "05-03-2011");
  EXPECT_EQ(C(5, 1), "BHP rob");
  EXPECT_EQ(C(6, 2), "10-04-2011");
  EXPECT_EQ(C(7, 2), "11-04-2011");
  EXPECT_EQ(C(5, 2), "PPOMOC");
  EXPECT_EQ(okno->Label10->text(), "2");

  // An emptied type of a named row comes back at the next tick.
  Ustaw(5, 2, "");
  Tik();
  EXPECT_EQ(C(5, 2), "PPOMOC");

  // An emptied first name: the row keeps its cells, no longer counts, and the row buttons go off.
  Ustaw(1, 2, "");
  Tik();
  EXPECT_EQ(C(6, 2), "10-04-2011");
  EXPECT_EQ(okno->Label10->text(), "1");
  EXPECT_EQ(Wlaczone(), "P1 23 5");
  // The hint still names the last participant whose row was current.
  EXPECT_EQ(okno->SpeedButton14->hint(), "Zaświadczanie dla:\rAnna \rPPOMOC");
  okno->lista->UstawBiezaca(1, 30);
  Tik();
  EXPECT_EQ(okno->SpeedButton14->hint(), "Zaświadczanie dla:\rAnna \rPPOMOC");
}

TEST_F(Stan, PodpowiedzZaswiadczenPokazujeCrJakoNowaLinie) {
  okno->typ_szkolenia->UstawIndeks(5);
  Ustaw(1, 1, "Józef");
  Ustaw(2, 1, "Śliwiński");
  okno->lista->UstawBiezaca(1, 1);
  Tik();
  EXPECT_EQ(okno->SpeedButton14->hint(), "Zaświadczanie dla:\rJózef Śliwiński\rPPOŻ");
  EXPECT_EQ(okno->SpeedButton14->toolTip(), "Zaświadczanie dla:\nJózef Śliwiński\nPPOŻ");
}

// What the user types into the in-place editor is in the cell before the
// editor closes, so the next tick fills the rest of the row.
TEST_F(Stan, PisanieWEdytorzeKomorkiWypelniaWierszWJednymTiku) {
  okno->typ_szkolenia->UstawIndeks(1);
  okno->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
  okno->lista->setFocus();
  okno->lista->UstawBiezaca(1, 4);
  QTest::keyClick(okno->lista, 'J');
  auto* edytor = okno->lista->findChild<QLineEdit*>();
  ASSERT_NE(edytor, nullptr);
  ASSERT_TRUE(edytor->isVisible());
  EXPECT_EQ(C(1, 4), "J");
  EXPECT_EQ(C(6, 4), "");  // filled by the timer, not by the keystroke
  QTest::keyClicks(edytor, "an");
  EXPECT_EQ(C(1, 4), "Jan");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !C(6, 4).isEmpty(); }, 1000));
  EXPECT_EQ(C(6, 4), "15-12-2026");
  EXPECT_EQ(C(7, 4), "15-12-2026");
  EXPECT_EQ(C(5, 4), "BHP admin");
  EXPECT_EQ(okno->Label10->text(), "1");
  EXPECT_TRUE(edytor->isVisible());  // still editing
  EXPECT_EQ(edytor->text(), "Jan");
  for (int r : {3, 5})
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(C(k, r), "");
}

// The timer also ticks while a handler waits in a message box.
TEST_F(Stan, RegulyDzialajaPodczasOknaKomunikatu) {
  UstawDialogi(nullptr);  // the real message box
  okno->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
  Ustaw(1, 3, "Jan");
  QString licznikPodczasPytania;
  QTimer::singleShot(400, [&] {
    licznikPodczasPytania = okno->Label10->text();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* pytanie = qobject_cast<QMessageBox*>(w); pytanie && pytanie->isVisible())
        pytanie->button(QMessageBox::No)->click();
  });
  Wykonaj(*okno, &Tbaza_f::SpeedButton39Click);
  EXPECT_EQ(licznikPodczasPytania, "1");
  EXPECT_EQ(C(1, 3), "Jan");
  UstawDialogi(&dialogi);
}

// ------------------------------------------------------------ window and panels

TEST_F(Stan, OknoBezPrzyciskuZamykania) {
  EXPECT_EQ(okno->size(), QSize(864, 637));
  EXPECT_EQ(okno->minimumSize(), okno->maximumSize());
  EXPECT_EQ(okno->windowTitle(), "Szkolenia");
  const Qt::WindowFlags f = okno->windowFlags();
  EXPECT_FALSE(f & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(f & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(f & Qt::WindowMaximizeButtonHint);
  okno->show();
  EXPECT_FALSE(okno->close());  // a close request from the window manager does nothing
  EXPECT_TRUE(okno->isVisible());
  EXPECT_EQ(okno->Panel1->geometry(), QRect(10, 8, 717, 622));
}

TEST_F(Stan, KolumnaPrzyciskowIMalePrzyciski) {
  struct Przycisk {
    SpeedButton* b;
    const char* tytul;
    int top;
  };
  const Przycisk kolumna[] = {
      {okno->SpeedButton15, "Pomoc", 169},         {okno->SpeedButton9, "Panel kontrolny", 197},
      {okno->SpeedButton50, "Archiwizacja", 225},  {okno->SpeedButton17, "Baza firm", 271},
      {okno->SpeedButton47, "Baza uczestników", 293}, {okno->SpeedButton38, "Rozliczenie", 319},
      {okno->SpeedButton7, "Terminarz", 347},      {okno->SpeedButton8, "Notatki", 375},
      {okno->SpeedButton23, "Plany szkoleń", 402}, {okno->SpeedButton14, "Zaświadczenia", 430},
      {okno->SpeedButton6, "Raporty", 458},        {okno->SpeedButton5, "Drukuj listę", 492},
      {okno->SpeedButton4, "Czytaj listę", 522},   {okno->SpeedButton3, "Zapisz listę", 550},
      {okno->SpeedButton2, "Nowa lista", 580},     {okno->SpeedButton1, "Koniec", 608}};
  for (const Przycisk& p : kolumna) {
    EXPECT_EQ(p.b->text(), QString::fromUtf8(p.tytul));
    EXPECT_EQ(p.b->geometry(), QRect(740, p.top, 116, 22)) << p.tytul;
    EXPECT_EQ(p.b->parentWidget(), okno.get());
  }
  EXPECT_EQ(okno->SpeedButton14->hint(), "Wydruk zaświadczenia");
  struct Maly {
    SpeedButton* b;
    int left, top;
    const char* hint;
  };
  const Maly male[] = {{okno->SpeedButton40, 458, 36, "Baza klientów"},
                       {okno->SpeedButton46, 523, 189, "Wstawianie personaliów do listy  szkolenia"},
                       {okno->SpeedButton45, 554, 189, "Dodawanie uczestnika szkolenia do bazy"},
                       {okno->SpeedButton44, 581, 190, "Informacja o uczestniku szkolenia"},
                       {okno->SpeedButton43, 610, 190, "Sortowanie listy"},
                       {okno->SpeedButton42, 639, 190, "Sortowanie listy"},
                       {okno->SpeedButton39, 668, 190, "Kasowanie wiersza"}};
  for (const Maly& m : male) {
    EXPECT_EQ(m.b->pos(), QPoint(m.left, m.top)) << m.hint;
    EXPECT_EQ(m.b->hint(), QString::fromUtf8(m.hint));
    EXPECT_EQ(m.b->parentWidget(), okno->PolaKursu);
  }
  // The course fields lie over the whole course area, so their places are the area's own.
  EXPECT_EQ(okno->PolaKursu->parentWidget(), okno->Panel1);
  EXPECT_EQ(okno->PolaKursu->geometry(), okno->Panel1->rect());
  EXPECT_EQ(okno->Label10->text(), "0000");
  EXPECT_EQ(okno->Timer1->interval(), 100);
  EXPECT_TRUE(okno->Timer1->isActive());
}

TEST_F(Stan, KolejnoscPaneli) {
  const QObjectList dzieci = okno->children();
  auto pozycja = [&](QWidget* w) { return dzieci.indexOf(w); };
  const QList<QWidget*> odDolu = {okno->Panel1, okno->Panel4, okno->Panel3, okno->Panel5,
                                  okno->Panel6, okno->Panel2, okno->Panel11, okno->Panel9};
  for (int i = 0; i + 1 < odDolu.size(); ++i)
    EXPECT_LT(pozycja(odDolu[i]), pozycja(odDolu[i + 1])) << odDolu[i + 1]->objectName().toStdString();
  EXPECT_EQ(okno->Panel10->parentWidget(), okno->Panel1);
  for (QFrame* p : {okno->Panel2, okno->Panel3, okno->Panel4, okno->Panel5, okno->Panel6, okno->Panel9,
                    okno->Panel10, okno->Panel11})
    EXPECT_TRUE(p->isHidden()) << p->objectName().toStdString();
}

struct DuzyPanel {
  const char* nazwa;
  QFrame* Tbaza_f::*panel;
  void (Tbaza_f::*otworz)();          // null: opened by its own Part's handler
  SpeedButton* Tbaza_f::*zamknij;     // null: closed by its own Part's handler
  bool wylaczaDodatkowe;
};

const DuzyPanel kDuzePanele[] = {
    {"Panel2", &Tbaza_f::Panel2, nullptr, nullptr, true},
    {"Panel3", &Tbaza_f::Panel3, &Tbaza_f::SpeedButton6Click, &Tbaza_f::SpeedButton13, false},
    {"Panel4", &Tbaza_f::Panel4, &Tbaza_f::SpeedButton15Click, &Tbaza_f::SpeedButton16, false},
    {"Panel5", &Tbaza_f::Panel5, &Tbaza_f::SpeedButton23Click, &Tbaza_f::SpeedButton24, false},
    // The certificate panel opens only for a row of a known type: its own tests open it so.
    {"Panel6", &Tbaza_f::Panel6, nullptr, &Tbaza_f::SpeedButton29, false},
};

TEST_F(Stan, OtwieranieIZamykanieDuzychPaneli) {
  for (const DuzyPanel& d : kDuzePanele) {
    SCOPED_TRACE(d.nazwa);
    QFrame* panel = okno.get()->*d.panel;
    panel->setGeometry(100, 100, 10, 10);  // every opening places the panel
    if (d.otworz) Wykonaj(*okno, d.otworz);
    else okno->OtworzPanel(panel);
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(panel->geometry(), QRect(8, 8, 717, 626));
    EXPECT_TRUE(okno->PanelOtwarty());
    EXPECT_EQ(IleWlaczonych(Glowne()), 0);
    EXPECT_EQ(IleWlaczonych(Dodatkowe()), d.wylaczaDodatkowe ? 0 : 4);
    // Everything a rule governs may be allowed, yet the column stays off while the panel is open.
    okno->zaklad1->setText("Firma");
    okno->typ_szkolenia->UstawIndeks(2);
    Ustaw(1, 1, "Jan");
    okno->lista->UstawBiezaca(1, 1);
    Tik();
    EXPECT_EQ(IleWlaczonych(Glowne()), 0);
    EXPECT_EQ(Blokada(), "otwarty");
    EXPECT_TRUE(okno->SpeedButton39->isEnabled());

    if (d.zamknij) (okno.get()->*d.zamknij)->click();
    else okno->ZamknijPanel(panel);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_FALSE(okno->PanelOtwarty());
    EXPECT_EQ(IleWlaczonych(Glowne()) + IleWlaczonych(Dodatkowe()), 16);
    Tik();
    EXPECT_EQ(IleWlaczonych(Glowne()), 12);

    // With nothing on the form the rules take four of them back at the next tick.
    okno->CzyscDane();
    if (d.otworz) Wykonaj(*okno, d.otworz);
    else okno->OtworzPanel(panel);
    if (d.zamknij) (okno.get()->*d.zamknij)->click();
    else okno->ZamknijPanel(panel);
    EXPECT_EQ(IleWlaczonych(Glowne()), 12);
    Tik();
    for (SpeedButton* b : {okno->SpeedButton3, okno->SpeedButton5, okno->SpeedButton14, okno->SpeedButton23})
      EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(IleWlaczonych(Glowne()), 8);
    EXPECT_TRUE(dialogi.bledy.isEmpty());
  }
}

// A preparation that fails must not leave the window without "Koniec" and
// without a close box: the error is shown, then every button comes back.
struct DialogiZeStanem : DialogiSkryptowe {
  std::function<void()> przyBledzie;
  void blad(const QString& tekst) override {
    if (przyBledzie) przyBledzie();
    DialogiSkryptowe::blad(tekst);
  }
};

TEST_F(Stan, NieudanePrzygotowanieOddajeWszystkiePrzyciski) {
  DialogiZeStanem zeStanem;
  for (const DuzyPanel& d : kDuzePanele) {
    SCOPED_TRACE(d.nazwa);
    zeStanem.bledy.clear();
    QFrame* panel = okno.get()->*d.panel;
    int wlaczonePrzyBledzie = -1;
    zeStanem.przyBledzie = [&] { wlaczonePrzyBledzie = IleWlaczonych(Glowne()); };
    bool ukrytyPodczasPrzygotowania = false;
    okno->OtworzPanel(panel, [&] {
      ukrytyPodczasPrzygotowania = panel->isHidden() && !okno->SpeedButton1->isEnabled();
      throw BladWeWy(BladWeWy::OdmowaDostepu);
    });
    EXPECT_TRUE(ukrytyPodczasPrzygotowania);
    EXPECT_EQ(zeStanem.bledy, QStringList{"File access denied"});
    EXPECT_EQ(wlaczonePrzyBledzie, 0);  // the error box comes first
    EXPECT_TRUE(panel->isHidden());
    EXPECT_FALSE(okno->PanelOtwarty());
    EXPECT_EQ(IleWlaczonych(Glowne()) + IleWlaczonych(Dodatkowe()), 16);
  }
}

TEST_F(Stan, PanelPomocy) {
  Wykonaj(*okno, &Tbaza_f::SpeedButton15Click);
  EXPECT_FALSE(okno->Panel4->isHidden());
  EXPECT_TRUE(okno->Memo1->isReadOnly());
  EXPECT_EQ(okno->Memo1->geometry(), QRect(28, 133, 677, 439));
  EXPECT_EQ(okno->SpeedButton16->geometry(), QRect(28, 589, 125, 22));
  EXPECT_EQ(okno->SpeedButton16->text(), "Zamknij");

  const QStringList rozdzialy = okno->Memo1->toPlainText().split("\n\n");
  const QStringList naglowki = {"Przygotowanie programu do pracy.", "Aktualizacja programu.",
                                "Wpis nowego szkolenia.", "Zapis szkolenia.",
                                "Baza uczestników szkolenia.", "Drukowanie listy.",
                                "Wczytanie listy.", "Status listy.",
                                "Raporty.", "Plan szkoleń.",
                                "Zaświadczenia."};
  ASSERT_EQ(rozdzialy.size(), naglowki.size());
  for (int i = 0; i < naglowki.size(); ++i) {
    const QStringList linie = rozdzialy[i].split('\n');
    ASSERT_GE(linie.size(), 3) << i;
    EXPECT_EQ(linie[0], naglowki[i]);
    const QChar kreska = naglowki[i] == "Baza uczestników szkolenia." ? '_' : '-';
    EXPECT_EQ(linie[1], QString(naglowki[i].size(), kreska));
    EXPECT_FALSE(linie[2].trimmed().isEmpty());
  }
  EXPECT_TRUE(okno->Memo1->toPlainText().contains("Aktualizacja oprogramowania"));

  okno->SpeedButton16->click();
  EXPECT_TRUE(okno->Panel4->isHidden());
}

// ------------------------------------------------------------ per-row course type

TEST_F(Stan, WyborTypuOtwieraSieTylkoNaTypieWierszaZImieniem) {
  struct {
    int kolumna;
    const char* imie;
    bool otwiera;
  } const przypadki[] = {{5, "Jan", true}, {5, "", false}, {2, "Jan", false}, {6, "Jan", false}, {1, "Jan", false}};
  okno->lista_typow->UstawIndeks(2);
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.kolumna);
    okno->Panel9->hide();
    Ustaw(1, 3, p.imie);
    okno->lista->UstawBiezaca(p.kolumna, 3);
    Wykonaj(*okno, &Tbaza_f::listaDblClick);
    EXPECT_EQ(!okno->Panel9->isHidden(), p.otwiera);
    if (p.otwiera) EXPECT_EQ(okno->Panel9->geometry(), QRect(287, 233, 185, 161));
    EXPECT_EQ(okno->lista_typow->ItemIndex(), 2);  // left as it was
  }
  EXPECT_EQ(IleWlaczonych(Glowne()), 12);  // disables nothing
}

TEST_F(Stan, WyborTypuUstawiaTypBiezacegoWiersza) {
  Ustaw(1, 3, "Jan");
  Ustaw(5, 3, "BHP admin");
  okno->lista->UstawBiezaca(5, 3);
  struct {
    const char* opis;
    std::function<void()> wybor;
    const char* typ;
  } const przypadki[] = {
      {"pusty element zostawia typ", [&] { okno->lista_typow->UstawIndeks(0); }, "BHP admin"},
      {"wpisany tekst zostawia typ", [&] { okno->lista_typow->UstawTekst("PPOMO"); }, "BHP admin"},
      {"element listy", [&] { okno->lista_typow->UstawIndeks(5); }, "PPOŻ"},
      {"kolejny element", [&] { okno->lista_typow->UstawIndeks(3); }, "BHP rob"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Wykonaj(*okno, &Tbaza_f::listaDblClick);
    ASSERT_FALSE(okno->Panel9->isHidden());
    p.wybor();
    Wykonaj(*okno, &Tbaza_f::lista_typowChange);
    EXPECT_TRUE(okno->Panel9->isHidden());
    EXPECT_EQ(C(5, 3), QString::fromUtf8(p.typ));
    EXPECT_EQ(C(5, 2), "");
    EXPECT_EQ(C(5, 4), "");
  }
}

TEST_F(Stan, WyborTypuReagujeNaUzytkownika) {
  Ustaw(1, 3, "Jan");
  okno->lista->UstawBiezaca(5, 3);
  Wykonaj(*okno, &Tbaza_f::listaDblClick);
  okno->lista_typow->setCurrentIndex(4);
  emit okno->lista_typow->activated(4);  // a pick from the list
  EXPECT_TRUE(okno->Panel9->isHidden());
  EXPECT_EQ(C(5, 3), "PPOMOC");

  Wykonaj(*okno, &Tbaza_f::listaDblClick);
  QTest::keyClick(okno->lista_typow->lineEdit(), 'x');  // a keystroke closes it and keeps the type
  EXPECT_TRUE(okno->Panel9->isHidden());
  EXPECT_EQ(C(5, 3), "PPOMOC");

  Wykonaj(*okno, &Tbaza_f::listaDblClick);
  okno->CzyscDane();  // the program's own changes do not count as a choice
  EXPECT_FALSE(okno->Panel9->isHidden());
  okno->SpeedButton49->click();
  EXPECT_TRUE(okno->Panel9->isHidden());
}

TEST_F(Stan, WyborTypuZostajeNadPanelemOtwartymPoNim) {
  Ustaw(1, 3, "Jan");
  okno->lista->UstawBiezaca(5, 3);
  okno->show();
  Wykonaj(*okno, &Tbaza_f::listaDblClick);
  Wykonaj(*okno, &Tbaza_f::SpeedButton15Click);
  QWidget* w = okno->childAt(QPoint(287 + 90, 233 + 80));
  while (w && w != okno->Panel9 && w != okno->Panel4) w = w->parentWidget();
  EXPECT_EQ(w, okno->Panel9);
  EXPECT_TRUE(okno->PanelOtwarty());
}

// ------------------------------------------------------------ archive lock

struct Archiwum : Stan {
  void Kurs(const QString& nazwa, int status) {
    T kurs;
    kurs.UstawTekst(T::OfZaklad1, T::DlugoscZakladu, "Firma " + nazwa);
    kurs.UstawBajt(T::OfStatusIndeks, status);
    kurs.UstawKomorke(1, 1, "Jan");
    kurs.Zapisz(Plik(nazwa));
  }
};

TEST_F(Archiwum, BlokadaIJejKoniec) {
  Kurs("arch.szk", 1);
  Kurs("biez.szk", 2);
  Czytaj("arch.szk");
  EXPECT_EQ(Blokada(), "otwarty");
  Tik();
  EXPECT_EQ(Blokada(), "zablokowany");
  for (QWidget* w : std::initializer_list<QWidget*>{okno->zaklad1, okno->data_waznosci, okno->status_szkolenia,
                                                    okno->SpeedButton40, okno->SpeedButton46, okno->SpeedButton39})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_TRUE(okno->Panel1->isEnabled());  // the area itself is never disabled: its grid can be read
  EXPECT_TRUE(okno->SpeedButton3->isEnabled());  // the column keeps its own rules
  EXPECT_TRUE(okno->SpeedButton5->isEnabled());

  // "Nowa lista" leaves the current course, so the lock stays.
  dialogi.Tak();
  Wykonaj(*okno, &Tbaza_f::SpeedButton2Click);
  Tik();
  EXPECT_EQ(Blokada(), "zablokowany");

  // Unlocking answered No keeps it.
  dialogi.Nie();
  Wykonaj(*okno, &Tbaza_f::Image1DblClick);
  Tik();
  EXPECT_EQ(Blokada(), "zablokowany");

  dialogi.Tak();
  Wykonaj(*okno, &Tbaza_f::Image1DblClick);
  EXPECT_EQ(dialogi.zapis.last(), "pytanie: Odblokować szkolenie ?");
  EXPECT_EQ(Blokada(), "otwarty");
  Tik();
  EXPECT_EQ(Blokada(), "otwarty");

  // Reading another course with another status lifts the lock as well.
  Czytaj("arch.szk");
  Tik();
  EXPECT_EQ(Blokada(), "zablokowany");
  Czytaj("biez.szk");
  Tik();
  EXPECT_EQ(Blokada(), "otwarty");
  EXPECT_TRUE(dialogi.bledy.isEmpty());
}

TEST_F(Archiwum, ZapisListyNieZdejmujeBlokady) {
  Kurs("arch.szk", 1);
  Czytaj("arch.szk");
  Tik();
  Zapisz("arch.szk");
  Tik();
  EXPECT_EQ(Blokada(), "zablokowany");
  EXPECT_EQ(okno->BiezacyKurs.StatusIndeks(), 1);
}
}  // namespace

// ------------------------------------------------------------ the grid under real keys and clicks

namespace {
struct Siatka : Stan {
  void SetUp() override {
    Stan::SetUp();
    okno->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
    okno->lista->setFocus();
  }
  // The middle of a cell where the user sees it, in the grid's own coordinates:
  // a heading in the header row, a number in the number column, "Lp" in their corner.
  QPoint Srodek(int kolumna, int wiersz) const {
    const StringGrid* l = okno->lista;
    const QHeaderView* h = l->horizontalHeader();
    const QHeaderView* v = l->verticalHeader();
    const int x = kolumna == 0 ? v->x() + v->width() / 2
                               : l->viewport()->x() + l->columnViewportPosition(kolumna) + l->columnWidth(kolumna) / 2;
    const int y = wiersz == 0 ? h->y() + h->height() / 2
                              : l->viewport()->y() + l->rowViewportPosition(wiersz) + l->rowHeight(wiersz) / 2;
    return {x, y};
  }
  // The widget under that point takes the click, as it would under the user's mouse.
  void Mysz(int kolumna, int wiersz, const std::function<void(QWidget*, QPoint)>& zrob) {
    const QPoint p = Srodek(kolumna, wiersz);
    QWidget* cel = okno->lista->childAt(p);
    ASSERT_NE(cel, nullptr);
    zrob(cel, cel->mapFrom(okno->lista, p));
  }
  void Klik(int kolumna, int wiersz, Qt::MouseButton przycisk = Qt::LeftButton) {
    Mysz(kolumna, wiersz, [przycisk](QWidget* w, QPoint p) { QTest::mouseClick(w, przycisk, {}, p); });
  }
  void Dwuklik(int kolumna, int wiersz, Qt::MouseButton przycisk = Qt::LeftButton) {
    // QTest's double click leaves its button down; the release ends it as the user's would,
    // so that no later click of this process carries that button as well.
    Mysz(kolumna, wiersz, [przycisk](QWidget* w, QPoint p) {
      QTest::mouseDClick(w, przycisk, {}, p);
      QTest::mouseRelease(w, przycisk, {}, p);
    });
  }
  // The same point for the grid's cell area, which keeps the mouse while a button is held.
  QPoint WObszarze(int kolumna, int wiersz) const { return okno->lista->viewport()->mapFrom(okno->lista, Srodek(kolumna, wiersz)); }
  void Kolko(int kroki) {  // the mouse wheel over the cells, one notch a step
    const QPoint p = okno->lista->viewport()->rect().center();
    QWheelEvent e(p, okno->lista->viewport()->mapToGlobal(p), {}, QPoint(0, -120 * kroki), Qt::NoButton, {},
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(okno->lista->viewport(), &e);
  }
  void Klawisz(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(okno->lista, k, m); }
  std::pair<int, int> Biezaca() const { return {okno->lista->currentColumn(), okno->lista->currentRow()}; }
  // The whole current cell lies inside the grid's cell area.
  bool BiezacaWidoczna() const {
    const StringGrid* l = okno->lista;
    const QRect r = l->visualRect(l->currentIndex());
    return r.isValid() && l->viewport()->rect().contains(r);
  }
  std::pair<int, int> Widok() const {
    return {okno->lista->horizontalScrollBar()->value(), okno->lista->verticalScrollBar()->value()};
  }
  // Rows 1 to `ile` named, in descending order of surnames, so that an ascending sort moves every one.
  void Nazwiska(int ile) {
    for (int r = 1; r <= ile; ++r) {
      Ustaw(1, r, "Imię" + QString::number(r));
      Ustaw(2, r, "Nazwisko" + QString::number(200 - r));
      Ustaw(5, r, "BHP admin");
    }
  }
  QLineEdit* Edytor() const {
    for (QLineEdit* e : okno->lista->findChildren<QLineEdit*>())
      if (e->isVisible()) return e;
    return nullptr;
  }
};
}  // namespace

TEST_F(Siatka, StaleKomorkiNigdyNieSaBiezace) {
  struct Krok {
    const char* co;
    std::pair<int, int> od;  // (column, row) made current first
    std::function<void(Siatka&)> zrob;
    std::pair<int, int> zostaje;
  };
  const Krok kroki[] = {
      {"click on a heading", {3, 5}, [](Siatka& s) { s.Klik(3, 0); }, {3, 5}},
      {"click on a row number", {3, 5}, [](Siatka& s) { s.Klik(0, 7); }, {3, 5}},
      {"click on the corner", {3, 5}, [](Siatka& s) { s.Klik(0, 0); }, {3, 5}},
      {"right click on a cell", {3, 5}, [](Siatka& s) { s.Klik(4, 8, Qt::RightButton); }, {3, 5}},
      {"middle click on a cell", {3, 5}, [](Siatka& s) { s.Klik(4, 8, Qt::MiddleButton); }, {3, 5}},
      {"left click on a cell", {3, 5}, [](Siatka& s) { s.Klik(4, 8); }, {4, 8}},
      {"drag onto the headings", {2, 4}, [](Siatka& s) {
         QTest::mousePress(s.okno->lista->viewport(), Qt::LeftButton, {}, s.WObszarze(2, 3));
         QTest::mouseMove(s.okno->lista->viewport(), s.WObszarze(2, 0));
         QTest::mouseRelease(s.okno->lista->viewport(), Qt::LeftButton, {}, s.WObszarze(2, 0));
       }, {2, 3}},
      {"Up from row 1", {4, 1}, [](Siatka& s) { s.Klawisz(Qt::Key_Up); }, {4, 1}},
      {"Left from column 1", {1, 4}, [](Siatka& s) { s.Klawisz(Qt::Key_Left); }, {1, 4}},
      {"Home", {5, 4}, [](Siatka& s) { s.Klawisz(Qt::Key_Home); }, {1, 4}},
      {"Ctrl+Home", {5, 4}, [](Siatka& s) { s.Klawisz(Qt::Key_Home, Qt::ControlModifier); }, {1, 1}},
      {"Page Up", {2, 10}, [](Siatka& s) { s.Klawisz(Qt::Key_PageUp); }, {2, 1}},
      {"Shift+Up from row 1", {2, 1}, [](Siatka& s) { s.Klawisz(Qt::Key_Up, Qt::ShiftModifier); }, {2, 1}},
      {"Down in the last row", {2, 101}, [](Siatka& s) { s.Klawisz(Qt::Key_Down); }, {2, 101}},
      {"Right in the last column", {8, 7}, [](Siatka& s) { s.Klawisz(Qt::Key_Right); }, {8, 7}},
      {"Tab", {3, 7}, [](Siatka& s) { s.Klawisz(Qt::Key_Tab); }, {4, 7}},
      {"Tab from column 8", {8, 4}, [](Siatka& s) { s.Klawisz(Qt::Key_Tab); }, {1, 5}},
      {"Shift+Tab from column 1", {1, 5}, [](Siatka& s) { s.Klawisz(Qt::Key_Backtab, Qt::ShiftModifier); }, {8, 4}},
      {"Shift+Tab", {4, 5}, [](Siatka& s) { s.Klawisz(Qt::Key_Tab, Qt::ShiftModifier); }, {3, 5}},
      {"Tab from the last cell", {8, 101}, [](Siatka& s) { s.Klawisz(Qt::Key_Tab); }, {1, 1}},
      {"Shift+Tab from the first cell", {1, 1}, [](Siatka& s) { s.Klawisz(Qt::Key_Backtab, Qt::ShiftModifier); }, {8, 101}},
  };
  for (const Krok& k : kroki) {
    SCOPED_TRACE(k.co);
    okno->lista->UstawBiezaca(k.od.first, k.od.second);
    k.zrob(*this);
    EXPECT_EQ(Biezaca(), k.zostaje);
    EXPECT_TRUE(okno->lista->hasFocus() || Edytor());
  }
  // Typed characters never land in a fixed cell, nor does a number cell change.
  okno->lista->UstawBiezaca(1, 1);
  Klawisz(Qt::Key_Up);
  QTest::keyClick(okno->lista, 'Z');
  EXPECT_EQ(C(1, 1), "Z");
  EXPECT_EQ(C(1, 0), "Imię");
}

TEST_F(Siatka, KasowanieWierszaPoKliknieciuNaglowka) {
  const QStringList imiona = {"Anna", "Bogdan", "Celina", "Damian", "Ewa"};
  for (int r = 1; r <= 5; ++r) {
    Ustaw(1, r, imiona[r - 1]);
    Ustaw(2, r, "Nazwisko" + QString::number(r));
  }
  okno->typ_szkolenia->UstawIndeks(1);
  Klik(2, 3);
  Klik(2, 0);  // the heading
  Klik(0, 1);  // the number of row 1
  Tik();
  EXPECT_EQ(okno->SpeedButton14->hint(), "Zaświadczanie dla:\rCelina Nazwisko3\rBHP admin");
  // A double click on the type heading opens no chooser; one on the row's type cell does.
  Klik(5, 3);
  Dwuklik(5, 0);
  EXPECT_TRUE(okno->Panel9->isHidden());
  Dwuklik(5, 3, Qt::RightButton);
  EXPECT_TRUE(okno->Panel9->isHidden());
  EXPECT_EQ(Biezaca(), std::make_pair(5, 3));
  Klik(2, 0);
  dialogi.Tak();
  Wykonaj(*okno, &Tbaza_f::SpeedButton39Click);
  EXPECT_EQ(dialogi.zapis.last(), "pytanie: Skasować wiersz ?");
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(C(1, r), (QStringList{"Anna", "Bogdan", "Damian", "Ewa"})[r - 1]) << r;
  EXPECT_EQ(C(1, 5), "");
  Dwuklik(5, 3);
  EXPECT_FALSE(okno->Panel9->isHidden());
}

TEST_F(Siatka, TabZOstatniejKolumnyIPisanie) {
  Ustaw(1, 2, "Jan");
  // Without an editor open.
  okno->lista->UstawBiezaca(8, 2);
  Klawisz(Qt::Key_Tab);
  QTest::keyClick(okno->lista, 'X');
  EXPECT_EQ(C(1, 3), "X");
  ASSERT_NE(Edytor(), nullptr);
  QTest::keyClick(Edytor(), Qt::Key_Escape);
  // From the editor of column 8: the next row's first cell takes the next keystroke.
  okno->lista->UstawBiezaca(8, 4);
  QTest::keyClick(okno->lista, '1');
  ASSERT_NE(Edytor(), nullptr);
  QTest::keyClick(Edytor(), '2');
  EXPECT_EQ(C(8, 4), "12");
  QTest::keyClick(Edytor(), Qt::Key_Tab);
  EXPECT_EQ(Biezaca(), std::make_pair(1, 5));
  ASSERT_NE(Edytor(), nullptr);
  QTest::keyClick(Edytor(), 'Y');
  EXPECT_EQ(C(1, 5), "Y");
  EXPECT_EQ(C(0, 5), "5");
  // Shift+Tab from the editor of column 1 goes back to column 8 of the row above.
  QTest::keyClick(Edytor(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Biezaca(), std::make_pair(8, 4));
}

// The grid shows the cell the keys lead to, where the next keystroke types.
TEST_F(Siatka, PrzewijanieDoBiezacejKomorki) {
  const auto widoczna = [&] {
    const QRect r = okno->lista->visualRect(okno->lista->model()->index(okno->lista->currentRow(), okno->lista->currentColumn()));
    return okno->lista->viewport()->rect().contains(r);
  };
  okno->lista->UstawBiezaca(1, 1);
  for (int i = 0; i < 7; ++i) Klawisz(Qt::Key_Tab);
  EXPECT_EQ(Biezaca(), std::make_pair(8, 1));
  EXPECT_TRUE(widoczna());
  for (int i = 0; i < 40; ++i) Klawisz(Qt::Key_Down);
  EXPECT_EQ(Biezaca(), std::make_pair(8, 41));
  EXPECT_TRUE(widoczna());
  Klawisz(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(Biezaca(), std::make_pair(1, 1));
  EXPECT_TRUE(widoczna());
  EXPECT_EQ(okno->lista->verticalScrollBar()->value(), 0);
  EXPECT_EQ(okno->lista->horizontalScrollBar()->value(), 0);
}

// Scrolled to the far corner, the headings stay above their columns and the
// numbers beside their rows, and they are still the cells of row 0 and column 0.
TEST_F(Siatka, NaglowkiINumeryZostajaNaMiejscu) {
  StringGrid* l = okno->lista;
  QHeaderView* h = l->horizontalHeader();
  QHeaderView* v = l->verticalHeader();
  okno->lista->UstawBiezaca(1, 1);
  Klawisz(Qt::Key_End, Qt::ControlModifier);
  ASSERT_EQ(Biezaca(), std::make_pair(8, 101));
  ASSERT_GT(l->verticalScrollBar()->value(), 0);
  ASSERT_GT(l->horizontalScrollBar()->value(), 0);
  const QRect obszar = l->viewport()->geometry();
  // The heading row, a whole row high, right above the cells; the numbers right beside them.
  EXPECT_TRUE(h->isVisible());
  EXPECT_EQ(h->geometry(), QRect(obszar.left(), obszar.top() - 17, obszar.width(), 17));
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(v->geometry(), QRect(obszar.left() - 38, obszar.top(), 38, obszar.height()));
  EXPECT_EQ(h->y(), l->frameWidth());
  EXPECT_EQ(v->x(), l->frameWidth());
  // Each heading over its own column, each number beside its own row, in sight.
  for (int c : {6, 7, 8}) {
    EXPECT_EQ(h->sectionViewportPosition(c), l->columnViewportPosition(c)) << c;
    EXPECT_TRUE(h->viewport()->rect().contains(QPoint(h->sectionViewportPosition(c) + 2, 8))) << c;
  }
  for (int r : {95, 100, 101}) {
    EXPECT_EQ(v->sectionViewportPosition(r), l->rowViewportPosition(r)) << r;
    EXPECT_TRUE(v->viewport()->rect().contains(QPoint(8, v->sectionViewportPosition(r) + 2))) << r;
  }
  const auto naglowek = [&](int c) { return l->model()->headerData(c, Qt::Horizontal).toString(); };
  const auto numer = [&](int r) { return l->model()->headerData(r, Qt::Vertical).toString(); };
  EXPECT_EQ(naglowek(8), "Nr zaświadczenia");
  EXPECT_EQ(numer(100), "100");
  EXPECT_EQ(numer(101), "");
  // The corner shows "Lp" over the numbers.
  QWidget* naroznik = l->childAt(QPoint(v->x() + 5, h->y() + 5));
  ASSERT_NE(naroznik, nullptr);
  EXPECT_EQ(naroznik->geometry(), QRect(v->x(), h->y(), 38, 17));
  // Cells reads and writes them as before, and what is written is what is shown.
  EXPECT_EQ(C(8, 0), "Nr zaświadczenia");
  EXPECT_EQ(C(0, 100), "100");
  EXPECT_EQ(C(0, 0), "Lp");
  Ustaw(8, 0, "Numer");
  Ustaw(0, 100, "sto");
  Ustaw(0, 101, "101");
  EXPECT_EQ(C(8, 0), "Numer");
  EXPECT_EQ(naglowek(8), "Numer");
  EXPECT_EQ(numer(100), "sto");
  EXPECT_EQ(numer(101), "101");
  // The fixed cells are no cells of the view: the grid has no hidden place to type into.
  EXPECT_TRUE(l->isRowHidden(0));
  EXPECT_TRUE(l->isColumnHidden(0));
}

// After start-up, "Czytaj listę" and "Nowa lista" the list is seen from row 1, column 1.
TEST_F(Siatka, WidokOdPierwszegoWierszaIKolumny) {
  const auto odPoczatku = [this] {
    const StringGrid* l = okno->lista;
    return l->rowAt(0) == 1 && l->columnAt(0) == 1 &&
           l->visualRect(l->model()->index(1, 1)).topLeft() == QPoint(0, 0);
  };
  EXPECT_TRUE(odPoczatku());  // a window just shown
  T kurs;
  kurs.UstawTekst(T::OfZaklad1, T::DlugoscZakladu, "Firma");
  for (int r = 1; r <= 60; ++r) {
    kurs.UstawKomorke(1, r, "Imię" + QString::number(r));
    kurs.UstawKomorke(2, r, "Nazwisko" + QString::number(100 - r));
  }
  kurs.Zapisz(Plik("kurs.szk"));
  struct Krok {
    const char* co;
    std::function<void()> zrob;
  };
  const Krok kroki[] = {
      {"Czytaj listę", [this] { Czytaj("kurs.szk"); }},
      {"Nowa lista", [this] {
         dialogi.Tak();
         Wykonaj(*okno, &Tbaza_f::SpeedButton2Click);
       }},
  };
  for (const Krok& k : kroki) {
    SCOPED_TRACE(k.co);
    okno->lista->UstawBiezaca(4, 50);
    Klawisz(Qt::Key_End, Qt::ControlModifier);
    ASSERT_FALSE(odPoczatku());
    k.zrob();
    EXPECT_TRUE(dialogi.bledy.isEmpty());
    EXPECT_TRUE(odPoczatku());
  }
}

// The scroll bar shows the list from its top while the current cell stays far
// below: what is typed next goes to that cell, and the view goes with it.
TEST_F(Siatka, PisanieWBiezacejKomorcePozaWidokiem) {
  StringGrid* l = okno->lista;
  const auto edytorWidoczny = [&] {
    const QLineEdit* e = Edytor();
    return e && l->viewport()->rect().contains(e->geometry());
  };
  struct Przypadek {
    const char* co;
    std::function<void()> klawisz;
    const char* wKomorce;
  };
  const Przypadek przypadki[] = {
      {"a letter", [l] { QTest::keyClick(l, 'Q'); }, "Q"},
      {"F2", [l] { QTest::keyClick(l, Qt::Key_F2); }, ""},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.co);
    Ustaw(8, 80, "");
    l->UstawBiezaca(8, 80);
    l->verticalScrollBar()->setValue(0);
    ASSERT_EQ(Biezaca(), std::make_pair(8, 80));
    ASSERT_EQ(l->rowAt(0), 1);
    l->setFocus();
    p.klawisz();
    EXPECT_TRUE(edytorWidoczny());
    EXPECT_EQ(l->visualRect(l->model()->index(80, 8)).intersected(l->viewport()->rect()),
              l->visualRect(l->model()->index(80, 8)));
    EXPECT_EQ(C(8, 80), p.wKomorce);
    if (QLineEdit* e = Edytor()) QTest::keyClick(e, Qt::Key_Escape);
  }
}

// A sort leaves the current cell where it was, and the view shows it: the view
// stays when it showed the cell already, otherwise the cell comes into it.
TEST_F(Siatka, SortowaniePokazujeBiezacaKomorke) {
  StringGrid* l = okno->lista;
  QScrollBar* pion = l->verticalScrollBar();
  QScrollBar* poziom = l->horizontalScrollBar();
  const auto naWiersz = [this](int wiersz) {
    Klawisz(Qt::Key_Home, Qt::ControlModifier);
    for (int r = 1; r < wiersz; ++r) Klawisz(Qt::Key_Down);
  };
  struct Przypadek {
    const char* co;
    std::function<void()> przygotuj;
    std::pair<int, int> biezaca;
    bool widokZostaje;
  };
  const Przypadek przypadki[] = {
      {"row 80 current, the view at it", [&] { naWiersz(80); }, {1, 80}, true},
      {"row 3 current, the view at the top", [&] { naWiersz(3); }, {1, 3}, true},
      {"row 80 current, the bar back at the top", [&] { naWiersz(80); pion->setValue(0); }, {1, 80}, false},
      {"row 80, last column current, the bar back at the left", [&] {
         naWiersz(80);
         Klawisz(Qt::Key_End);
         poziom->setValue(0);
       }, {8, 80}, false},
      {"row 5 current, the wheel down to the end and the bar right", [&] {
         naWiersz(5);
         Kolko(40);
         poziom->setValue(poziom->maximum());
       }, {1, 5}, false},
  };
  okno->OpenDialog1.FileName = "x";  // the sort buttons are usable once a course was opened
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.co);
    okno->CzyscDane();
    Nazwiska(90);
    l->setFocus();
    p.przygotuj();
    ASSERT_EQ(Biezaca(), p.biezaca);
    ASSERT_EQ(BiezacaWidoczna(), p.widokZostaje);
    const auto widok = Widok();
    Tik();
    ASSERT_TRUE(okno->SpeedButton43->isEnabled());
    dialogi.zapis.clear();
    dialogi.Tak();
    QTest::mouseClick(okno->SpeedButton43, Qt::LeftButton);
    ASSERT_EQ(dialogi.zapis.size(), 1);
    EXPECT_EQ(C(2, 1), "Nazwisko110");  // sorted
    EXPECT_EQ(Biezaca(), p.biezaca);
    EXPECT_TRUE(BiezacaWidoczna());
    if (p.widokZostaje) EXPECT_EQ(Widok(), widok);
  }
  EXPECT_TRUE(dialogi.bledy.isEmpty());
}

// Wherever the scroll bars or the wheel took the view, a button that works on
// the current row first shows that row: before it asks, or before it acts.
TEST_F(Siatka, PrzyciskWierszaNajpierwPokazujeBiezacyWiersz) {
  Tuczestnik_f info;
  StringGrid* l = okno->lista;
  QScrollBar* pion = l->verticalScrollBar();
  QScrollBar* poziom = l->horizontalScrollBar();
  Nazwiska(90);
  struct Przewiniecie {
    const char* co;
    std::pair<int, int> biezaca;
    std::function<void()> przewin;
  };
  const Przewiniecie przewiniecia[] = {
      {"the bar to the top", {2, 80}, [&] { pion->setValue(0); }},
      {"the wheel down to the end", {2, 5}, [&] { Kolko(40); }},
      {"the bar to the right", {1, 80}, [&] { poziom->setValue(poziom->maximum()); }},
  };
  struct Przycisk {
    const char* co;
    SpeedButton* Tbaza_f::*przycisk;
    std::function<void(int wiersz)> przed;
    const char* dialog;  // the beginning of the one dialog it shows, or nullptr
    std::function<void(int wiersz)> po;
  };
  const Przycisk przyciski[] = {
      {"×", &Tbaza_f::SpeedButton39, [&](int) { dialogi.Nie(); }, "pytanie: Skasować wiersz ?", {}},
      {"+", &Tbaza_f::SpeedButton45, {}, "informacja: Dane personalne", {}},
      {"i", &Tbaza_f::SpeedButton44, {}, nullptr, [&](int) {
         EXPECT_TRUE(info.isVisible());
         info.hide();
       }},
      {"Zaświadczenia", &Tbaza_f::SpeedButton14, {}, nullptr, [&](int) {
         EXPECT_TRUE(okno->Panel6->isVisibleTo(okno.get()));
         okno->SpeedButton29->click();
       }},
      {"Zaświadczenia with a type it does not know", &Tbaza_f::SpeedButton14, [&](int w) { Ustaw(5, w, "inny"); },
       "informacja: Nieznany typ szkolenia.", [&](int w) { Ustaw(5, w, "BHP admin"); }},
      {"↓", &Tbaza_f::SpeedButton46, {}, nullptr, [&](int) {
         EXPECT_FALSE(okno->Panel11->isHidden());
         okno->SpeedButton48->click();
       }},
  };
  for (const Przycisk& b : przyciski) {
    for (const Przewiniecie& p : przewiniecia) {
      SCOPED_TRACE(std::string(b.co) + ", " + p.co);
      l->UstawBiezaca(p.biezaca.first, p.biezaca.second);
      ASSERT_TRUE(BiezacaWidoczna());
      p.przewin();
      ASSERT_FALSE(BiezacaWidoczna());
      if (b.przed) b.przed(p.biezaca.second);
      Tik();
      SpeedButton* przycisk = okno.get()->*b.przycisk;
      ASSERT_TRUE(przycisk->isEnabled());
      dialogi.zapis.clear();
      bool widocznaPrzyDialogu = false;
      dialogi.przyPokazaniu = [&](const QString&) { widocznaPrzyDialogu = BiezacaWidoczna(); };
      QTest::mouseClick(przycisk, Qt::LeftButton);
      dialogi.przyPokazaniu = nullptr;
      if (b.dialog) {
        ASSERT_EQ(dialogi.zapis.size(), 1);
        EXPECT_TRUE(dialogi.zapis[0].startsWith(QString::fromUtf8(b.dialog))) << dialogi.zapis[0].toStdString();
        EXPECT_TRUE(widocznaPrzyDialogu);
      } else {
        EXPECT_TRUE(dialogi.zapis.isEmpty()) << dialogi.zapis.join(',').toStdString();
      }
      EXPECT_TRUE(BiezacaWidoczna());
      EXPECT_EQ(Biezaca(), p.biezaca);
      if (b.po) b.po(p.biezaca.second);
    }
  }
  EXPECT_EQ(C(2, 80), "Nazwisko120");  // "×" was answered No each time
  EXPECT_TRUE(dialogi.bledy.isEmpty());
}

// A cell takes no more than the course file keeps of it, typed or pasted; a
// longer paste keeps its beginning. So does the table of forms of training.
TEST_F(Siatka, KomorkaBierzeNajwyzejSzerokoscPolaKursu) {
  const int n = T::DlugoscKomorki;
  StringGrid* l = okno->lista;
  // Each ten characters end in the number of their ten, so a cut shows which end was kept.
  const auto tekst = [](int ile, char pierwszy = 'a') {
    QString t;
    for (int i = 0; i < ile; ++i) t += QLatin1Char(i % 10 == 9 ? char('0' + i / 10 % 10) : char(pierwszy + i % 10));
    return t;
  };
  const QString poza = QString::fromUtf8("\xF0\x9F\x98\x80");  // U+1F600
  const auto wklej = [](QLineEdit* e, const QString& t) {
    QGuiApplication::clipboard()->setText(t);
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
  };
  struct Przypadek {
    const char* co;
    QString przed;
    std::function<void(QLineEdit*)> zrob;  // in the editor F2 opened
    QString wynik;
  };
  const Przypadek przypadki[] = {
      {"typing past the width", "", [&](QLineEdit* e) { QTest::keyClicks(e, tekst(n + 5)); }, tekst(n)},
      {"typing at the end of a cell nearly full", tekst(n - 2), [&](QLineEdit* e) {
         QTest::keyClick(e, Qt::Key_End);
         QTest::keyClicks(e, "XYZ");
       }, tekst(n - 2) + "XY"},
      {"typing into a full cell", tekst(n), [&](QLineEdit* e) {
         QTest::keyClick(e, Qt::Key_Home);
         QTest::keyClick(e, 'Q');
       }, tekst(n)},
      {"pasting a longer text", "", [&](QLineEdit* e) { wklej(e, tekst(n + 50, 'A')); }, tekst(n, 'A')},
      {"pasting after 90 characters", tekst(90), [&](QLineEdit* e) {
         QTest::keyClick(e, Qt::Key_End);
         wklej(e, tekst(20, 'A'));
       }, tekst(90) + tekst(10, 'A')},
      {"pasting over the whole of a full cell", tekst(n), [&](QLineEdit* e) {
         QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
         wklej(e, tekst(n + 50, 'A'));
       }, tekst(n, 'A')},
      {"undoing a paste that was cut", "Kowal", [&](QLineEdit* e) {
         QTest::keyClick(e, Qt::Key_End);
         wklej(e, tekst(n, 'A'));
         QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
       }, "Kowal"},
      // A character outside the BMP takes two units (and two bytes of the field, as "??").
      {"pasting with the width inside such a character", "", [&](QLineEdit* e) { wklej(e, tekst(n - 1) + poza + "x"); },
       tekst(n - 1)},
      {"typing such a character into the last place", tekst(n - 1), [&](QLineEdit* e) {
         QTest::keyClick(e, Qt::Key_End);
         QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, poza, {});
       }, tekst(n - 1)},
      {"pasting such a character into the middle, one place left", tekst(n - 1), [&](QLineEdit* e) {
         QTest::keyClick(e, Qt::Key_Home);
         wklej(e, poza);
       }, tekst(n - 1)},
      {"such a character in the last two places", tekst(n - 2), [&](QLineEdit* e) {
         QTest::keyClick(e, Qt::Key_End);
         wklej(e, poza + "x");
       }, tekst(n - 2) + poza},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.co);
    Ustaw(2, 5, p.przed);
    l->UstawBiezaca(2, 5);
    l->setFocus();
    QTest::keyClick(l, Qt::Key_F2);
    QLineEdit* e = Edytor();
    ASSERT_NE(e, nullptr);
    p.zrob(e);
    EXPECT_EQ(C(2, 5), p.wynik);
    EXPECT_EQ(e->text(), p.wynik);
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_EQ(C(2, 5), p.wynik);
  }
  // A first keystroke opens the editor; the rest stop at the width.
  l->UstawBiezaca(3, 6);
  QTest::keyClick(l, 'a');
  ASSERT_NE(Edytor(), nullptr);
  QTest::keyClicks(Edytor(), tekst(n + 10).mid(1));
  EXPECT_EQ(C(3, 6), tekst(n));
  // On a full cell the first keystroke takes the place of the whole text, as on any other.
  QTest::keyClick(Edytor(), Qt::Key_Escape);
  QTest::keyClick(l, 'Q');
  EXPECT_EQ(C(3, 6), "Q");

  // What the program puts into a cell is cut to the same width, never inside a character.
  Ustaw(3, 8, tekst(n - 1) + poza);
  EXPECT_EQ(C(3, 8), tekst(n - 1));
  Ustaw(3, 8, tekst(n - 2) + poza + "x");
  EXPECT_EQ(C(3, 8), tekst(n - 2) + poza);
  // A person from the base.
  drzewo->Zapisz("Admini/uczestnik.txt",
                 TBazaUczestnikow::Nowa() + cp1250::koduj(tekst(n + 20, 'K') + ";" + tekst(n + 1, 'J') + ";1980;Opole\r\n"));
  l->UstawBiezaca(1, 7);
  QTest::mouseClick(okno->SpeedButton46, Qt::LeftButton);
  okno->lista_uczestnikow->UstawIndeks(0);
  Wykonaj(*okno, &Tbaza_f::lista_uczestnikowDblClick);
  EXPECT_EQ(C(2, 7), tekst(n, 'K'));
  EXPECT_EQ(C(1, 7), tekst(n, 'J'));
  EXPECT_EQ(C(4, 7), "Opole");

  // The forms of training in the control panel are kept in fields of the same kind.
  Wykonaj(*okno, &Tbaza_f::SpeedButton9Click);
  StringGrid* formy = okno->formy_szkolenia;
  formy->setFocus();
  formy->UstawBiezaca(1, 2);
  QTest::keyClick(formy, Qt::Key_F2);
  QLineEdit* e = nullptr;
  for (QLineEdit* kandydat : formy->findChildren<QLineEdit*>())
    if (kandydat->isVisible()) e = kandydat;
  ASSERT_NE(e, nullptr);
  QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
  wklej(e, tekst(TFormySzkolen::DlugoscFormy + 30, 'F'));
  EXPECT_EQ(formy->Cells(1, 2), tekst(TFormySzkolen::DlugoscFormy, 'F'));
  okno->SpeedButton11->click();
  EXPECT_TRUE(dialogi.bledy.isEmpty());
}

// The headers show one fixed row and one fixed column at most.
TEST(StringGridStale, ZeroLubJedenStalyWierszIKolumna) {
  const struct {
    int wiersze, kolumny;
    bool dobre;
  } przypadki[] = {{0, 0, true}, {1, 1, true}, {0, 1, true}, {1, 0, true}, {2, 1, false},
                   {1, 2, false}, {2, 2, false}, {-1, 0, false}, {0, -1, false}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.wiersze) + " fixed rows, " + std::to_string(p.kolumny) + " fixed columns");
    QWidget rodzic;
    if (p.dobre) {
      EXPECT_NO_THROW(new StringGrid(&rodzic, "siatka", 4, 5, p.wiersze, p.kolumny));
      EXPECT_EQ(rodzic.findChildren<StringGrid*>().size(), 1);
    } else {
      EXPECT_THROW(new StringGrid(&rodzic, "siatka", 4, 5, p.wiersze, p.kolumny), std::invalid_argument);
      EXPECT_TRUE(rodzic.findChildren<StringGrid*>().isEmpty());  // nothing half built is left
    }
  }
}

// An archived course can be read: its grid scrolls, but takes no key, click or double click.
TEST_F(Siatka, ZablokowanyKursPrzewijaSieINicNieZmienia) {
  T kurs;
  kurs.UstawBajt(T::OfStatusIndeks, 1);
  for (int r = 1; r <= 40; ++r) kurs.UstawKomorke(1, r, "Imię" + QString::number(r));
  kurs.UstawKomorke(5, 3, "PPOŻ");
  kurs.Zapisz(Plik("arch.szk"));
  Czytaj("arch.szk");
  Tik();
  ASSERT_EQ(Blokada(), "zablokowany");
  StringGrid* l = okno->lista;
  QScrollBar* pion = l->verticalScrollBar();
  QScrollBar* poziom = l->horizontalScrollBar();
  l->setFocus();

  // The wheel and the scroll bars move the view.
  Kolko(3);
  EXPECT_GT(pion->value(), 0);
  const int poKolku = pion->value();
  QTest::mouseClick(pion, Qt::LeftButton, {}, QPoint(pion->width() / 2, pion->height() - pion->width() - 4));
  EXPECT_GT(pion->value(), poKolku);  // a page down from the groove
  QTest::mouseClick(poziom, Qt::LeftButton, {}, QPoint(poziom->width() - poziom->height() - 4, poziom->height() / 2));
  EXPECT_GT(poziom->value(), 0);
  pion->setValue(0);
  poziom->setValue(0);

  const auto przed = Biezaca();
  ASSERT_EQ(przed, std::make_pair(1, 1));
  QTest::keyClick(l, 'Z');
  QTest::keyClick(l, Qt::Key_F2);
  Klawisz(Qt::Key_Down);
  Klawisz(Qt::Key_Tab);
  Klik(2, 4);
  Dwuklik(5, 3);  // the type chooser opens on an unlocked course
  Dwuklik(2, 2);
  EXPECT_EQ(Biezaca(), przed);
  EXPECT_EQ(Edytor(), nullptr);
  EXPECT_TRUE(okno->Panel9->isHidden());
  EXPECT_EQ(C(1, 1), "Imię1");
  EXPECT_EQ(C(2, 2), "");
  EXPECT_TRUE(l->selectedRanges().size() <= 1);

  // Unlocked, the same keys and clicks work again.
  dialogi.Tak();
  Wykonaj(*okno, &Tbaza_f::Image1DblClick);
  ASSERT_EQ(Blokada(), "otwarty");
  Klik(5, 3);
  Dwuklik(5, 3);
  EXPECT_FALSE(okno->Panel9->isHidden());
  okno->Panel9->hide();
  Klik(2, 4);
  EXPECT_EQ(Biezaca(), std::make_pair(2, 4));
  QTest::keyClick(l, 'Z');
  EXPECT_EQ(C(2, 4), "Z");
}

// An editor open when the lock comes closes, and what was typed stays in the cell.
TEST_F(Siatka, BlokadaZamykaOtwartyEdytor) {
  okno->lista->UstawBiezaca(2, 2);
  QTest::keyClick(okno->lista, 'K');
  ASSERT_NE(Edytor(), nullptr);
  okno->BiezacyKurs.UstawBajt(T::OfStatusIndeks, 1);
  Tik();
  EXPECT_EQ(Edytor(), nullptr);
  EXPECT_EQ(C(2, 2), "K");
  QTest::keyClick(okno->lista, 'L');
  EXPECT_EQ(C(2, 2), "K");
}
