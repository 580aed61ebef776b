// Where the keys go after a panel, a chooser, a window or a dialog of the
// course register closes: back to the grid or to the panel still open, never
// to an edit that would take them in place of its text.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QInputMethodEvent>
#include <QTest>
#include <functional>
#include <set>
#include <memory>

#include "firma.h"
#include "fokus.h"
#include "fokus_testowy.h"
#include "info.h"
#include "kalendarz.h"
#include "okno_testowe.h"
#include "wizyt.h"
#include "zbior_klientow.h"

namespace {
using Z = TZbiorKlientow;

struct Fokus : OknoTestowe {
  std::unique_ptr<Tform3> oProgramie;
  std::unique_ptr<Tfirma_f> firma;
  std::unique_ptr<Tuczestnik_f> uczestnik;
  bool wDialogu = false;  // a control of the dialog held the focus while it was shown

  // The windows as the program's start makes them, the main window shown and
  // active, a course with one participant read in.
  void SetUp() override {
    OknoTestowe::SetUp();
    oProgramie = std::make_unique<Tform3>();
    form3 = oProgramie.get();
    firma = std::make_unique<Tfirma_f>(okno->KatalogDanych);
    uczestnik = std::make_unique<Tuczestnik_f>();
    QDir(drzewo->Korzen()).mkpath("Firmy");
    Z z = Z::Pusty();
    z.UstawTekst(Z::nazwa1, 0, "Zakład z bazy");
    z.Zapisz(drzewo->Sciezka("Firmy/klienci.dat"));

    okno->zaklad1->setText("Firma Pierwsza");
    okno->zaklad2->setText("Linia druga");
    okno->typ_szkolenia->UstawIndeks(1);
    okno->lista->UstawKomorke(1, 1, "Jan");
    okno->lista->UstawKomorke(2, 1, "Kowalski");
    okno->lista->UstawKomorke(1, 2, "Anna");
    okno->lista->UstawKomorke(2, 2, "Nowak");
    // Complete rows: the auto-fill of a row made current changes none of them.
    for (int r : {1, 2}) {
      okno->lista->UstawKomorke(5, r, "BHP admin");
      okno->lista->UstawKomorke(6, r, "15-12-2026");
      okno->lista->UstawKomorke(7, r, "15-12-2026");
    }
    okno->lista->UstawBiezaca(2, 2);
    okno->show();
    okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    Tik();
  }
  void TearDown() override {
    uczestnik.reset();
    firma.reset();
    oProgramie.reset();
    OknoTestowe::TearDown();
  }

  void Klik(QAbstractButton* b) {
    Tik();  // the state rules have enabled what they allow
    ASSERT_TRUE(b->isEnabled()) << Nazwa(b);
    QTest::mouseClick(b, Qt::LeftButton);
  }
  void KlikWGrid(int kolumna, int wiersz, bool podwojnie = false) {
    StringGrid* l = okno->lista;
    l->UstawBiezaca(kolumna, wiersz);
    const QPoint p = l->visualRect(l->currentIndex()).center();
    if (podwojnie) {
      // As the window system delivers it: a click, then a press that is also a double click.
      QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
      QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
      QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, p);
    } else {
      QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
    }
  }
  void DwuklikNaLinii(ListBox* l, int linia) {
    const QPoint p = l->visualItemRect(l->item(linia)).center();
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, p);
  }
  void Klawisz(Qt::Key k) { QTest::keyClick(QGuiApplication::focusWindow(), k); }
  // The user brings the window to the front.
  void Aktywuj(QWidget* w) {
    w->activateWindow();
    ASSERT_TRUE(CzekajNaAktywne(w)) << Nazwa(w);
  }
  void WKalendarzu(Qt::Key k) {
    QWidget* kalendarz = QApplication::activePopupWidget();
    ASSERT_NE(kalendarz, nullptr);
    QWidget* f = kalendarz->focusWidget();
    QTest::keyClick(f ? f : kalendarz, k);
  }
  void ZamknijKalendarz(Qt::Key k) {
    WKalendarzu(k);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  }
  // The real dialogs, closed by `klawisz` as soon as one is shown.
  void PrawdziweDialogi(Qt::Key klawisz) {
    UstawDialogi(nullptr);
    ZamknijDialogKlawiszem(klawisz, &wDialogu);
  }

  // For the table of panels, choosers and windows.
  QWidget* Miejsce(Start s) {
    switch (s) {
      case Start::Pole:
        KliknijW(okno->zaklad2);
        okno->zaklad2->setCursorPosition(5);  // "Linia| druga"
        return okno->zaklad2;
      case Start::Lista:
        KlikWGrid(2, 2);
        return okno->lista;
      case Start::Nigdzie:
        if (QWidget* w = QApplication::focusWidget()) w->clearFocus();
        return nullptr;
    }
    return nullptr;
  }
  QWidget* Nigdzie() { return okno.get(); }
  // The course's fields (no chooser's, no cell editor), then the grid's cells.
  QStringList Pola() const {
    QStringList pola;
    for (const QLineEdit* e : okno->Panel1->findChildren<QLineEdit*>())
      if (!okno->Panel10->isAncestorOf(e) && !okno->lista->isAncestorOf(e)) pola << e->text();
    return pola;
  }
  int LiczbaPol() const { return int(Pola().size()); }
  QStringList Stan() const {
    QStringList komorki = Pola();
    for (int r = 0; r < okno->lista->rowCount(); ++r)
      for (int c = 0; c < okno->lista->columnCount(); ++c) komorki << okno->lista->Cells(c, r);
    return komorki;
  }
  // The grid takes the keys into its current cell, in place of its text; no other cell takes them.
  // A first name typed into a new row gets the row's defaults from the timer,
  // whenever it ticks: it ticks here, so that they are there to compare.
  void SprawdzPisanie(QWidget* cel, QStringList stan) {
    StringGrid* l = okno->lista;
    const auto komorka = [&](int c) { return LiczbaPol() + l->Row() * l->columnCount() + c; };
    if (cel == l) {
      stan[komorka(l->Col())] = QStringLiteral("QQQ");
      Tik();
      if (l->Col() == 1)
        for (const auto& [c, domyslna] : {std::pair{5, okno->typ_szkolenia->Text()}, std::pair{6, okno->DataOdTekst},
                                          std::pair{7, okno->DataDoTekst}})
          if (stan[komorka(c)].isEmpty()) stan[komorka(c)] = domyslna;
    }
    QStringList teraz = Stan();
    for (int i = 0; i < LiczbaPol(); ++i) teraz[i] = stan[i];  // the fields were checked as edits
    EXPECT_EQ(Roznice(teraz, stan), "");
  }
};

using Przypadek = PrzypadekFokusu<Fokus>;
using Panel = PrzypadekPanelu<Fokus>;

QWidget* Siatka(Fokus& f) { return f.okno->lista; }
QWidget* ZakladDrugi(Fokus& f) { return f.okno->zaklad2; }
void PanelKontrolny(Fokus& f) { f.Klik(f.okno->SpeedButton9); }
void PanelKontrolnyIDaneFirmy(Fokus& f) {
  PanelKontrolny(f);
  KliknijW(f.okno->nr_wspolny);
  f.Klik(f.okno->SpeedButton19);
}
void TypWiersza(Fokus& f) { f.KlikWGrid(5, 1, true); }
void BazaKlientow(Fokus& f) {
  f.dialogi.Plik(f.drzewo->Sciezka("Firmy/klienci.dat"));
  f.Klik(f.okno->SpeedButton40);
}
void BazaUczestnikow(Fokus& f) {
  f.okno->lista->UstawBiezaca(1, 1);
  f.Klik(f.okno->SpeedButton45);  // Jan Kowalski into the base
  f.okno->lista->UstawBiezaca(1, 3);
  f.Klik(f.okno->SpeedButton46);
}
QWidget* Nic(Fokus&) { return nullptr; }
QWidget* DataOd(Fokus& f) { return f.okno->data_szkolenia; }
void KalendarzDaty(Fokus& f) {
  DatePicker* d = f.okno->data_szkolenia;
  QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(d->width() - 6, d->height() / 2));
  ASSERT_NE(QApplication::activePopupWidget(), nullptr);
}
void NicDoZamkniecia(Fokus&) {}

const std::vector<Start> kWszedzie = {Start::Pole, Start::Lista, Start::Nigdzie};
// The stored numbering is "oddzielny": the panel opens on that radio button.
QWidget* ZaznaczonyNumerator(Fokus& f, QWidget*) { return f.okno->num_odd; }
QWidget* OknoGlowne(Fokus& f, QWidget*) { return f.okno.get(); }
QWidget* NrWspolnyPo(Fokus& f, QWidget*) { return f.okno->nr_wspolny; }

// Each panel, chooser and window, opened, typed into, tabbed through and closed each way it closes.
const Panel kPanele[] = {
    {"PanelKontrolnyRezygnuj", kWszedzie, PanelKontrolny, [](Fokus& f) -> QWidget* { return f.okno->Panel2; }, true,
     [](Fokus& f) { f.Klik(f.okno->SpeedButton11); }, true},
    // The user clicked into a field of it before leaving it.
    {"PanelKontrolnyPoKliknieciu", kWszedzie,
     [](Fokus& f) {
       PanelKontrolny(f);
       KliknijW(f.okno->nr_wspolny);
     },
     [](Fokus& f) -> QWidget* { return f.okno->Panel2; }, true, [](Fokus& f) { f.Klik(f.okno->SpeedButton11); }, true},
    {"PanelKontrolnyAkceptuj", kWszedzie, PanelKontrolny, [](Fokus& f) -> QWidget* { return f.okno->Panel2; }, true,
     [](Fokus& f) { f.Klik(f.okno->SpeedButton10); }, false},
    // A cell of the form table edited, which Tab never reaches.
    {"PanelKontrolnyTabelaForm", kWszedzie,
     [](Fokus& f) {
       PanelKontrolny(f);
       StringGrid* formy = f.okno->formy_szkolenia;
       formy->UstawBiezaca(1, 2);
       QTest::mouseClick(formy->viewport(), Qt::LeftButton, {}, formy->visualRect(formy->currentIndex()).center());
       Pisz("k");
       EXPECT_NE(formy->indexWidget(formy->currentIndex()), nullptr) << "no editor";
     },
     [](Fokus& f) -> QWidget* { return f.okno->Panel2; }, true, [](Fokus& f) { f.Klik(f.okno->SpeedButton11); }, true},
    {"Raport", kWszedzie, [](Fokus& f) { f.Klik(f.okno->SpeedButton6); },
     [](Fokus& f) -> QWidget* { return f.okno->Panel3; }, true, [](Fokus& f) { f.Klik(f.okno->SpeedButton13); }, true},
    {"Pomoc", kWszedzie, [](Fokus& f) { f.Klik(f.okno->SpeedButton15); },
     [](Fokus& f) -> QWidget* { return f.okno->Panel4; }, true, [](Fokus& f) { f.Klik(f.okno->SpeedButton16); }, true},
    {"PlanySzkolen", kWszedzie, [](Fokus& f) { f.Klik(f.okno->SpeedButton23); },
     [](Fokus& f) -> QWidget* { return f.okno->Panel5; }, true, [](Fokus& f) { f.Klik(f.okno->SpeedButton24); }, true},
    {"Zaswiadczenia", kWszedzie,
     [](Fokus& f) {
       f.okno->lista->UstawBiezaca(1, 1);
       f.Klik(f.okno->SpeedButton14);
     },
     [](Fokus& f) -> QWidget* { return f.okno->Panel6; }, true, [](Fokus& f) { f.Klik(f.okno->SpeedButton29); }, true},
    // The type chooser opens from the grid; a key in it is a choice, so nothing is typed while it is open.
    {"TypWierszaPrzycisk", {Start::Lista}, TypWiersza, [](Fokus& f) -> QWidget* { return f.okno->Panel9; }, false,
     [](Fokus& f) { f.Klik(f.okno->SpeedButton49); }, true},
    // Chosen by a key: the keys after it go to no control.
    {"TypWierszaStrzalka", {Start::Lista}, TypWiersza, [](Fokus& f) -> QWidget* { return f.okno->Panel9; }, false,
     [](Fokus& f) {
       f.okno->lista_typow->setCurrentIndex(2);
       f.Klawisz(Qt::Key_Down);
       EXPECT_TRUE(f.okno->Panel9->isHidden());
       EXPECT_EQ(f.okno->lista->Cells(5, 1), "BHP rob");
     },
     false, OknoGlowne},
    // Picked with the mouse from its list, or with the wheel: back to the grid.
    {"TypWierszaMysz", {Start::Lista}, TypWiersza, [](Fokus& f) -> QWidget* { return f.okno->Panel9; }, false,
     [](Fokus& f) {
       ComboBox* typy = f.okno->lista_typow;
       typy->showPopup();
       QAbstractItemView* v = typy->view();
       ASSERT_TRUE(QTest::qWaitForWindowExposed(v->window()));
       const QPoint p = v->visualRect(v->model()->index(4, 0)).center();
       QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, p);
       // The list's own window gives the keys back to the main one as it goes.
       EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == f.okno->windowHandle(); }));
       EXPECT_TRUE(f.okno->Panel9->isHidden());
       EXPECT_EQ(f.okno->lista->Cells(5, 1), "PPOMOC");
     },
     false},
    {"TypWierszaKolko", {Start::Lista}, TypWiersza, [](Fokus& f) -> QWidget* { return f.okno->Panel9; }, false,
     [](Fokus& f) {
       ComboBox* typy = f.okno->lista_typow;
       typy->setCurrentIndex(2);
       const QPoint p = typy->rect().center();
       QWheelEvent e(p, typy->mapToGlobal(p), {}, QPoint(0, -120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
       QApplication::sendEvent(typy, &e);
       EXPECT_TRUE(f.okno->Panel9->isHidden());
       EXPECT_EQ(f.okno->lista->Cells(5, 1), "BHP rob");
     },
     false},
    // Typed text keeps the row's type, and what follows the first letter goes nowhere.
    {"TypWierszaWpisanyTekst", {Start::Lista}, TypWiersza, [](Fokus& f) -> QWidget* { return f.okno->Panel9; }, false,
     [](Fokus&) { Pisz("PPOMOC"); }, true, OknoGlowne},
    {"BazaKlientowZaniechaj", kWszedzie, BazaKlientow, [](Fokus& f) -> QWidget* { return f.okno->Panel10; }, true,
     [](Fokus& f) { f.Klik(f.okno->SpeedButton41); }, true},
    {"BazaKlientowWybor", kWszedzie, BazaKlientow, [](Fokus& f) -> QWidget* { return f.okno->Panel10; }, true,
     [](Fokus& f) {
       f.DwuklikNaLinii(f.okno->lista_kl, 0);
       EXPECT_EQ(f.okno->zaklad1->text(), "Zakład z bazy");
     },
     false},
    {"BazaUczestnikowZamknij", kWszedzie, BazaUczestnikow, [](Fokus& f) -> QWidget* { return f.okno->Panel11; }, true,
     [](Fokus& f) { f.Klik(f.okno->SpeedButton48); }, true},
    // Its button pressed again while it is open, with the keys in it: it keeps its way back.
    {"BazaUczestnikowPonownie", kWszedzie,
     [](Fokus& f) {
       BazaUczestnikow(f);
       SprawdzWewnatrz(f.okno->Panel11, "first");
       f.Klik(f.okno->SpeedButton46);
     },
     [](Fokus& f) -> QWidget* { return f.okno->Panel11; }, true, [](Fokus& f) { f.Klik(f.okno->SpeedButton48); },
     true},
    {"BazaUczestnikowWybor", kWszedzie, BazaUczestnikow, [](Fokus& f) -> QWidget* { return f.okno->Panel11; }, true,
     [](Fokus& f) {
       f.DwuklikNaLinii(f.okno->lista_uczestnikow, 0);
       EXPECT_EQ(f.okno->lista->Cells(2, 3), "Kowalski");
       f.Tik();  // the row just filled gets its type and dates now, not while keys are typed
     },
     false},
    // Panels closed in turn: each goes back the way it came, past a panel already gone.
    {"BazaKlientowPodPanelemKontrolnym", kWszedzie,
     [](Fokus& f) {
       BazaKlientow(f);
       PanelKontrolny(f);
       f.Klik(f.okno->SpeedButton11);
       SprawdzFokus(f.okno->lista_kl);
     },
     [](Fokus& f) -> QWidget* { return f.okno->Panel10; }, true, [](Fokus& f) { f.Klik(f.okno->SpeedButton41); },
     true},
    {"PanelKontrolnyPoZamknietymTypie", {Start::Lista},
     [](Fokus& f) {
       TypWiersza(f);
       PanelKontrolny(f);
       f.Klik(f.okno->SpeedButton49);
       EXPECT_TRUE(f.okno->Panel9->isHidden());
     },
     [](Fokus& f) -> QWidget* { return f.okno->Panel2; }, true, [](Fokus& f) { f.Klik(f.okno->SpeedButton11); },
     true},
    // The company data form over the control panel: back to the panel's control the user was in.
    {"DaneFirmyRezygnuj", kWszedzie, PanelKontrolnyIDaneFirmy, [](Fokus& f) -> QWidget* { return f.firma.get(); },
     true, [](Fokus& f) { f.Klik(f.firma->SpeedButton1); }, true, NrWspolnyPo},
    {"DaneFirmyZapisz", {Start::Pole}, PanelKontrolnyIDaneFirmy, [](Fokus& f) -> QWidget* { return f.firma.get(); },
     true, [](Fokus& f) { f.Klik(f.firma->SpeedButton2); }, false, NrWspolnyPo},
    {"DaneFirmyZamknieteZRamki", {Start::Lista}, PanelKontrolnyIDaneFirmy,
     [](Fokus& f) -> QWidget* { return f.firma.get(); }, true, [](Fokus& f) { ZamknijZRamki(f.firma.get()); }, true,
     NrWspolnyPo},
    // No field of the panel clicked: the one it opened with.
    {"DaneFirmyBezPolaPanelu", {Start::Nigdzie},
     [](Fokus& f) {
       PanelKontrolny(f);
       f.Klik(f.okno->SpeedButton19);
     },
     [](Fokus& f) -> QWidget* { return f.firma.get(); }, true, [](Fokus& f) { f.Klik(f.firma->SpeedButton1); }, true,
     ZaznaczonyNumerator},
    // Opened again over a file that can no longer be read: the error, and the form goes.
    {"DaneFirmyNieudanyOdczyt", {Start::Pole}, PanelKontrolnyIDaneFirmy,
     [](Fokus& f) -> QWidget* { return f.firma.get(); }, true,
     [](Fokus& f) {
       QFile::remove(f.drzewo->Sciezka("Admini/firma.dat"));
       QDir(f.drzewo->Korzen()).mkpath("Admini/firma.dat");
       f.Klik(f.okno->SpeedButton19);
       EXPECT_FALSE(f.firma->isVisible());
       EXPECT_FALSE(f.dialogi.bledy.isEmpty());
     },
     true, NrWspolnyPo},
    {"OProgramie", kWszedzie, [](Fokus& f) { QTest::mouseClick(f.okno->Label12, Qt::LeftButton); },
     [](Fokus& f) -> QWidget* { return f.oProgramie.get(); }, true,
     [](Fokus& f) { QTest::mouseClick(f.oProgramie->SpeedButton3, Qt::LeftButton); }, true},
    {"InformacjaOUczestniku", kWszedzie,
     [](Fokus& f) {
       f.okno->lista->UstawBiezaca(1, 1);
       f.Klik(f.okno->SpeedButton44);
     },
     [](Fokus& f) -> QWidget* { return f.uczestnik.get(); }, true,
     [](Fokus& f) { QTest::mouseClick(f.uczestnik->SpeedButton1, Qt::LeftButton); }, true},
    {"InformacjaOUczestnikuZamknietaZRamki", {Start::Pole},
     [](Fokus& f) {
       f.okno->lista->UstawBiezaca(1, 1);
       f.Klik(f.okno->SpeedButton44);
     },
     [](Fokus& f) -> QWidget* { return f.uczestnik.get(); }, true, [](Fokus& f) { ZamknijZRamki(f.uczestnik.get()); },
     true},
};

struct FokusPanelu : Fokus, ::testing::WithParamInterface<ParaPanelu<Fokus>> {};

TEST_P(FokusPanelu, KlawiszeWPaneluAPotemTamGdzieByly) {
  SprawdzPanel<Fokus>(*this, std::get<0>(GetParam()), std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Wszystkie, FokusPanelu, ::testing::ValuesIn(ZeStartami(kPanele)), NazwaPary<Fokus>);

// The dialogs, the calendar and the programs started beside: the keys stay or come back where they were.
const Przypadek kPrzypadki[] = {
    // A settings file that cannot be read: the panel never shows, the focus stays.
    {"PanelKontrolnyNieudanyOdczyt", Siatka,
     [](Fokus& f) {
       QFile::remove(f.drzewo->Sciezka("Admini/panel.dat"));
       QDir(f.drzewo->Korzen()).mkpath("Admini/panel.dat");
       PanelKontrolny(f);
       EXPECT_TRUE(f.okno->Panel2->isHidden());
     },
     Nic, Nic, NicDoZamkniecia, Siatka},
    // A date picker's calendar, opened by its arrow: back to the picker, whose text the letters leave alone.
    {"KalendarzEscape", Siatka, KalendarzDaty, Nic, Nic, [](Fokus& f) { f.ZamknijKalendarz(Qt::Key_Escape); },
     DataOd},
    {"KalendarzWybor", Siatka, KalendarzDaty, Nic, Nic,
     [](Fokus& f) {
       f.WKalendarzu(Qt::Key_Right);
       f.ZamknijKalendarz(Qt::Key_Return);
       EXPECT_EQ(f.okno->DataOdTekst, "16-12-2026");
     },
     DataOd},
    {"Terminarz", ZakladDrugi, [](Fokus& f) { f.Klik(f.okno->SpeedButton7); }, Nic, Nic, NicDoZamkniecia,
     ZakladDrugi},
    {"Notatki", ZakladDrugi, [](Fokus& f) { f.Klik(f.okno->SpeedButton8); }, Nic, Nic, NicDoZamkniecia,
     ZakladDrugi},
    // The platform's dialogs, closed from the keyboard: the window gets the keys back where they were.
    {"PytanieEscape", ZakladDrugi,
     [](Fokus& f) {
       f.PrawdziweDialogi(Qt::Key_Escape);
       f.Klik(f.okno->SpeedButton2);  // "Nowa lista": Escape answers No
       EXPECT_TRUE(f.wDialogu);
     },
     Nic, Nic, NicDoZamkniecia, ZakladDrugi},
    {"InformacjaEnter", Siatka,
     [](Fokus& f) {
       f.okno->lista->UstawBiezaca(1, 1);
       f.PrawdziweDialogi(Qt::Key_Return);
       f.Klik(f.okno->SpeedButton45);
       EXPECT_TRUE(f.wDialogu);
     },
     Nic, Nic, NicDoZamkniecia, Siatka},
    {"PlikEscape", Siatka,
     [](Fokus& f) {
       f.PrawdziweDialogi(Qt::Key_Escape);
       f.Klik(f.okno->SpeedButton4);  // "Czytaj listę"
       EXPECT_TRUE(f.wDialogu);
     },
     Nic, Nic, NicDoZamkniecia, Siatka},
};

struct FokusPoZamknieciu : Fokus, ::testing::WithParamInterface<Przypadek> {};

TEST_P(FokusPoZamknieciu, KlawiszeTamGdziePracujeUzytkownik) {
  const Przypadek& p = GetParam();
  std::pair<int, int> komorka;
  QWidget* cel = SprawdzZamkniecie<Fokus>(*this, p, [&] { komorka = {okno->lista->Col(), okno->lista->Row()}; });
  EXPECT_EQ((std::pair{okno->lista->Col(), okno->lista->Row()}), komorka);
  EXPECT_EQ(okno->zaklad1->text(), "Firma Pierwsza");
  // The grid takes them into its current cell.
  if (cel == okno->lista) EXPECT_EQ(okno->lista->Cells(komorka.first, komorka.second), "QQQ");
}

INSTANTIATE_TEST_SUITE_P(Wszystkie, FokusPoZamknieciu, ::testing::ValuesIn(kPrzypadki), NazwaPrzypadku<Fokus>);

// A panel opened while the type chooser is open: the chooser stays drawn
// above it, but the keys go into the new panel, so that a key meant for it
// picks no type for the row it covers.
struct PodWyborem {
  const char* nazwa;
  std::function<void(Fokus&)> otworz;
  std::function<QWidget*(Fokus&)> panel;
  // The control that takes the keys; nullptr: the panel itself, every control of it being covered.
  std::function<QWidget*(Fokus&)> wejscie;
  std::function<QAbstractButton*(Fokus&)> zamknij;
};
void PrintTo(const PodWyborem& p, std::ostream* os) { *os << p.nazwa; }

const PodWyborem kPodWyborem[] = {
    {"PanelKontrolny", PanelKontrolny, [](Fokus& f) -> QWidget* { return f.okno->Panel2; },
     [](Fokus& f) -> QWidget* { return f.okno->num_odd; },
     [](Fokus& f) -> QAbstractButton* { return f.okno->SpeedButton11; }},
    {"Pomoc", [](Fokus& f) { f.Klik(f.okno->SpeedButton15); }, [](Fokus& f) -> QWidget* { return f.okno->Panel4; },
     Nic, [](Fokus& f) -> QAbstractButton* { return f.okno->SpeedButton16; }},
    {"BazaUczestnikow", [](Fokus& f) { f.Klik(f.okno->SpeedButton46); },
     [](Fokus& f) -> QWidget* { return f.okno->Panel11; }, Nic,
     [](Fokus& f) -> QAbstractButton* { return f.okno->SpeedButton48; }},
    {"BazaKlientow", BazaKlientow, [](Fokus& f) -> QWidget* { return f.okno->Panel10; }, Nic,
     [](Fokus& f) -> QAbstractButton* { return f.okno->SpeedButton41; }},
};

struct FokusPodWyborem : Fokus, ::testing::WithParamInterface<std::tuple<PodWyborem, bool>> {};

TEST_P(FokusPodWyborem, NowyPanelBierzeKlawisze) {
  const auto& [p, wWyborze] = GetParam();
  TypWiersza(*this);
  ASSERT_TRUE(okno->Panel9->isVisible());
  // An earlier pick left the chooser showing another type than the row's.
  okno->lista_typow->setCurrentIndex(okno->lista_typow->findText("PPOMOC"));
  if (wWyborze) {
    SprawdzWewnatrz(okno->Panel9, "chooser");
  } else {
    KliknijW(okno->zaklad2);
    okno->zaklad2->setCursorPosition(5);
  }
  const QStringList stan = Stan();

  p.otworz(*this);
  QWidget* panel = p.panel(*this);
  ASSERT_TRUE(panel->isVisible());
  ASSERT_TRUE(okno->Panel9->isVisible());
  QWidget* wejscie = p.wejscie(*this);
  EXPECT_EQ(Nazwa(QApplication::focusWidget()), Nazwa(wejscie ? wejscie : panel));
  const QRect wybor = WOknie(okno->Panel9);
  for (int i = 0; i < 12; ++i) {
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Tab);
    QWidget* f = QApplication::focusWidget();
    SprawdzWewnatrz(panel, "Tab");
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f != panel && WOknie(f).intersects(wybor))
        << Nazwa(f) << " lies under the chooser";
  }

  Klawisz(Qt::Key_Down);
  Pisz("abc");
  EXPECT_TRUE(okno->Panel9->isVisible());
  EXPECT_EQ(Roznice(Stan(), stan), "");

  Klik(p.zamknij(*this));
  EXPECT_TRUE(okno->Panel9->isVisible());
  if (wWyborze) {
    SprawdzFokus(okno->lista_typow);
  } else {
    SprawdzFokus(okno->zaklad2);
    EXPECT_EQ(okno->zaklad2->cursorPosition(), 5);
    Pisz("QQQ");
    EXPECT_EQ(okno->zaklad2->text(), "LiniaQQQ druga");
  }
  EXPECT_EQ(okno->lista->Cells(5, 1), "BHP admin");
}

INSTANTIATE_TEST_SUITE_P(Wszystkie, FokusPodWyborem, ::testing::Combine(::testing::ValuesIn(kPodWyborem), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<PodWyborem, bool>>& i) {
                           return std::string(std::get<0>(i.param).nazwa) +
                                  (std::get<1>(i.param) ? "_ZWyboru" : "_ZPola");
                         });

// Clicked into, the chooser above a panel opened after it has the keys, and a
// key there picks for its row although the panel covers it; the keys after
// the pick go to no control.
TEST_F(Fokus, WyborNadPanelemPoKliknieciu) {
  TypWiersza(*this);
  PanelKontrolny(*this);
  KliknijW(okno->lista_typow->lineEdit());
  SprawdzWewnatrz(okno->Panel9, "clicked");
  okno->lista_typow->setCurrentIndex(okno->lista_typow->findText("PPOMOC"));
  Klawisz(Qt::Key_Down);
  EXPECT_TRUE(okno->Panel9->isHidden());
  EXPECT_TRUE(okno->Panel2->isVisible());
  EXPECT_EQ(okno->lista->Cells(5, 1), "PPOŻ");
  SprawdzFokus(okno.get());
}

// The type chooser left open above the panels the user goes on to: panels
// closed in turn, or a window beside that closes, never hand the keys back to
// the chooser, where a key would pick a type for a row another panel covers.
struct DrogaPodWyborem {
  const char* nazwa;
  std::function<void(Fokus&)> droga;
  // Where the keys are then: a control, or a panel itself.
  std::function<QWidget*(Fokus&)> cel;
  bool wyborOtwarty = true;  // the chooser is still open at the end
};
void PrintTo(const DrogaPodWyborem& d, std::ostream* os) { *os << d.nazwa; }

// A click into the participant chooser's list where the type chooser leaves it uncovered.
void KliknijUczestnikow(Fokus& f) {
  QWidget* v = f.okno->lista_uczestnikow->viewport();
  ASSERT_LT(WOknie(v).left() + 40, WOknie(f.okno->Panel9).left());
  QTest::mouseClick(v, Qt::LeftButton, {}, QPoint(40, 100));
  SprawdzFokus(f.okno->lista_uczestnikow);
}
void OknoUczestnika(Fokus& f) {
  f.Klik(f.okno->SpeedButton44);
  ASSERT_TRUE(CzekajNaAktywne(f.uczestnik.get()));
  f.Aktywuj(f.okno.get());  // it stays open behind the main window
}
void ZamknijOknoUczestnika(Fokus& f) {
  f.Aktywuj(f.uczestnik.get());
  QTest::mouseClick(f.uczestnik->SpeedButton1, Qt::LeftButton);
  ASSERT_TRUE(CzekajNaAktywne(f.okno.get()));
}
QWidget* Numerator(Fokus& f) { return f.okno->num_odd; }
QWidget* Klienci(Fokus& f) { return f.okno->Panel10; }

const DrogaPodWyborem kDrogiPodWyborem[] = {
    // The control panel's way back is the client chooser, which the type chooser partly covers.
    {"KlienciIPanelKontrolny",
     [](Fokus& f) {
       BazaKlientow(f);
       PanelKontrolny(f);
       f.Klik(f.okno->SpeedButton11);
     },
     Klienci},
    {"UczestnicyKlienciIPanelKontrolny",
     [](Fokus& f) {
       f.Klik(f.okno->SpeedButton46);
       BazaKlientow(f);
       PanelKontrolny(f);
       f.Klik(f.okno->SpeedButton48);
       f.Klik(f.okno->SpeedButton11);
     },
     Klienci},
    // The participant chooser's way back, a field, lies under the control
    // panel: the keys go into the panel that opened last, not into the
    // chooser drawn above it.
    {"UczestnicyPrzedPanelemKontrolnym",
     [](Fokus& f) {
       f.Klik(f.okno->SpeedButton46);
       KliknijW(f.okno->zaklad1);
       KliknijUczestnikow(f);
       PanelKontrolny(f);
       KliknijUczestnikow(f);
       f.Klik(f.okno->SpeedButton48);
     },
     Numerator},
    // The chooser's way back, the grid, is covered by the control panel.
    {"ZamknietyWyborNadPanelemKontrolnym",
     [](Fokus& f) {
       PanelKontrolny(f);
       KliknijW(f.okno->lista_typow->lineEdit());
       SprawdzWewnatrz(f.okno->Panel9, "clicked");
       f.Klik(f.okno->SpeedButton49);
     },
     Numerator, false},
    // A window beside closes: the keys stay where they went while it was open.
    {"OknoUczestnikaIPanelKontrolny",
     [](Fokus& f) {
       OknoUczestnika(f);
       PanelKontrolny(f);
       ZamknijOknoUczestnika(f);
     },
     Numerator},
    {"OknoUczestnikaIUczestnicy",
     [](Fokus& f) {
       OknoUczestnika(f);
       f.Klik(f.okno->SpeedButton46);
       ZamknijOknoUczestnika(f);
     },
     [](Fokus& f) -> QWidget* { return f.okno->Panel11; }},
    // Opened with the keys on the panel's first control, the form leaves them
    // in the field the user clicked into meanwhile.
    {"DaneFirmyPoKliknieciuWPole",
     [](Fokus& f) {
       PanelKontrolny(f);
       f.Klik(f.okno->SpeedButton19);
       ASSERT_TRUE(CzekajNaAktywne(f.firma.get()));
       f.Aktywuj(f.okno.get());
       QLineEdit* nr = f.okno->nr_wspolny;
       nr->setText("12345");
       KliknijW(nr);
       nr->setCursorPosition(2);
       f.Aktywuj(f.firma.get());
       f.Klik(f.firma->SpeedButton1);
       ASSERT_TRUE(CzekajNaAktywne(f.okno.get()));
       EXPECT_EQ(nr->cursorPosition(), 2);
     },
     [](Fokus& f) -> QWidget* { return f.okno->nr_wspolny; }},
};

struct FokusDrogaPodWyborem : Fokus, ::testing::WithParamInterface<DrogaPodWyborem> {};

TEST_P(FokusDrogaPodWyborem, KlawiszeNieWracajaDoWyboru) {
  const DrogaPodWyborem& d = GetParam();
  TypWiersza(*this);
  ASSERT_TRUE(okno->Panel9->isVisible());
  // An earlier pick left the chooser showing another type than the row's.
  okno->lista_typow->setCurrentIndex(okno->lista_typow->findText("PPOMOC"));
  SprawdzWewnatrz(okno->Panel9, "chooser");

  d.droga(*this);
  EXPECT_TRUE(CzekajNaAktywne(okno.get()));
  QWidget* cel = d.cel(*this);
  EXPECT_EQ(Nazwa(QApplication::focusWidget()), Nazwa(cel));
  auto* pole = qobject_cast<QLineEdit*>(cel);
  if (pole) EXPECT_FALSE(pole->hasSelectedText());

  const std::vector<StanEdycji> edycje = Edycje();
  const QStringList komorki = Stan().mid(LiczbaPol());
  Klawisz(Qt::Key_Down);
  Pisz("abc");
  EXPECT_EQ(okno->Panel9->isVisible(), d.wyborOtwarty);
  SprawdzEdycje(edycje, pole, "abc");
  EXPECT_EQ(Roznice(Stan().mid(LiczbaPol()), komorki), "");
  EXPECT_EQ(okno->lista->Cells(5, 1), "BHP admin");
}

INSTANTIATE_TEST_SUITE_P(Wszystkie, FokusDrogaPodWyborem, ::testing::ValuesIn(kDrogiPodWyborem),
                         [](const ::testing::TestParamInfo<DrogaPodWyborem>& i) { return std::string(i.param.nazwa); });

// The wheel over the type chooser, resting there while the keys are in a
// panel opened beneath it, picks nothing: the chooser stays, and so does the row.
TEST_F(Fokus, KolkoNadWyboremBezKlawiszy) {
  TypWiersza(*this);
  PanelKontrolny(*this);
  ComboBox* typy = okno->lista_typow;
  // A real wheel first hands the keys to a control that takes them by the wheel.
  EXPECT_NE(typy->focusPolicy() & Qt::WheelFocus, Qt::WheelFocus);
  const int indeks = typy->currentIndex();
  const QStringList stan = Stan();
  const QPoint srodek = typy->rect().center();
  QWidget* podKursorem = typy->childAt(srodek) ? typy->childAt(srodek) : typy;
  for (const int obrot : {-120, 120, -120}) {
    const QPoint p = podKursorem->mapFrom(typy, srodek);
    QWheelEvent e(p, podKursorem->mapToGlobal(p), {}, QPoint(0, obrot), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(podKursorem, &e);
  }
  EXPECT_EQ(typy->currentIndex(), indeks);
  EXPECT_TRUE(okno->Panel9->isVisible());
  EXPECT_EQ(Roznice(Stan(), stan), "");
  SprawdzFokus(okno->num_odd);
}

// The control panel opens with the keys on the numbering's checked button,
// not on the one they were on the last time.
TEST_F(Fokus, PanelKontrolnyNaZaznaczonymNumeratorze) {
  PanelKontrolny(*this);
  ASSERT_TRUE(okno->num_odd->isChecked());
  SprawdzFokus(okno->num_odd);
  QTest::mouseClick(okno->num_wsp, Qt::LeftButton);
  SprawdzFokus(okno->num_wsp);
  Klik(okno->SpeedButton11);
  PanelKontrolny(*this);
  EXPECT_TRUE(okno->num_odd->isChecked());
  SprawdzFokus(okno->num_odd);
}

// Two panels whose ways back lie in each other, both closed in turn: the
// chain visits each once and ends at the window's own place.
TEST(FokusPaneli, DrogaPrzezZamknietePanelePoRazie) {
  QWidget okno;
  okno.resize(200, 200);
  auto* pole = new QLineEdit(&okno);
  pole->setGeometry(0, 0, 100, 20);
  auto* a = new QFrame(&okno);
  a->setGeometry(0, 40, 100, 40);
  auto* wA = new QLineEdit(a);
  auto* b = new QFrame(&okno);
  b->setGeometry(0, 100, 100, 40);
  auto* wB = new QLineEdit(b);
  a->hide();
  b->hide();
  OddawajFokus(a);
  OddawajFokus(b);
  UstawMiejsceDomyslne(&okno, pole);
  okno.show();
  okno.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
  pole->setFocus();

  a->show();
  ASSERT_EQ(QApplication::focusWidget(), wA);
  b->show();  // its way back: A's field
  ASSERT_EQ(QApplication::focusWidget(), wB);
  a->hide();
  a->show();  // its way back now: B's field
  ASSERT_EQ(QApplication::focusWidget(), wA);
  b->hide();
  a->hide();
  SprawdzFokus(pole);
}

// Text an input method commits into the type chooser is typed text: the
// chooser closes, the type stays, and the keys after it go to no control.
TEST_F(Fokus, WyborTypuPrzezMetodeWprowadzania) {
  TypWiersza(*this);
  ASSERT_TRUE(okno->Panel9->isVisible());
  const QStringList stan = Stan();
  QWidget* f = QApplication::focusWidget();
  ASSERT_TRUE(f && okno->Panel9->isAncestorOf(f)) << Nazwa(f);
  QInputMethodEvent e;
  e.setCommitString(QStringLiteral("ó"));
  QApplication::sendEvent(f, &e);
  Pisz("xyz");
  EXPECT_TRUE(okno->Panel9->isHidden());
  EXPECT_EQ(Roznice(Stan(), stan), "");
  SprawdzFokus(okno.get());
}
// A part of a date picked with one click is still the part the keys replace
// when a panel or a window that took the keys closes.
TEST_F(Fokus, DataZachowujeCzescPoZamknieciu) {
  const struct {
    int znak;
    const char* klawisze;
    QDate data;
  } przypadki[] = {{4, "03", QDate(2026, 3, 15)}, {8, "2028", QDate(2028, 12, 15)}, {1, "07", QDate(2026, 12, 7)}};
  const struct {
    const char* nazwa;
    std::function<QWidget*()> otworz;
    std::function<void()> zamknij;
  } miejsca[] = {
      {"help",
       [&] {
         Klik(okno->SpeedButton15);
         return okno->Panel4;
       },
       [&] { Klik(okno->SpeedButton16); }},
      {"participant window",
       [&]() -> QWidget* {
         Klik(okno->SpeedButton44);
         EXPECT_TRUE(CzekajNaAktywne(uczestnik.get()));
         return uczestnik.get();
       },
       [&] { QTest::mouseClick(uczestnik->SpeedButton1, Qt::LeftButton); }},
  };
  DatePicker* p = okno->data_szkolenia;
  QLineEdit* e = p->findChild<QLineEdit*>();
  for (const auto& m : miejsca)
    for (const auto& c : przypadki) {
      SCOPED_TRACE(std::string(m.nazwa) + " " + c.klawisze);
      p->setDate(QDate(2026, 12, 15));
      QTest::mouseClick(e, Qt::LeftButton, {}, MiejsceZnaku(e, c.znak));
      SprawdzWewnatrz(m.otworz(), "open");
      m.zamknij();
      EXPECT_TRUE(CzekajNaAktywne(okno.get()));
      SprawdzFokus(p);
      Pisz(c.klawisze);
      EXPECT_EQ(p->date(), c.data);
    }
}

// The double-click that opens the type chooser leaves no cell editor behind,
// however often; a double-click on another cell still edits it.
TEST_F(Fokus, DwuklikNaTypieNieOtwieraEdytora) {
  StringGrid* l = okno->lista;
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    KlikWGrid(5, 1 + i % 2, true);
    EXPECT_TRUE(okno->Panel9->isVisible());
    EXPECT_EQ(l->indexWidget(l->currentIndex()), nullptr);
    SprawdzWewnatrz(okno->Panel9, "chooser");
    Klik(okno->SpeedButton49);
    EXPECT_EQ(l->indexWidget(l->currentIndex()), nullptr);
  }
  // Opened again from another row's type while it is open: the keys go back into it.
  KlikWGrid(5, 1, true);
  KlikWGrid(5, 2, true);
  EXPECT_TRUE(okno->Panel9->isVisible());
  EXPECT_EQ(l->indexWidget(l->currentIndex()), nullptr);
  SprawdzWewnatrz(okno->Panel9, "chooser again");
  const QStringList stan = Stan();
  Pisz("abc");
  EXPECT_TRUE(okno->Panel9->isHidden());
  EXPECT_EQ(Roznice(Stan(), stan), "");

  KlikWGrid(2, 1, true);
  EXPECT_TRUE(okno->Panel9->isHidden());
  EXPECT_NE(l->indexWidget(l->currentIndex()), nullptr);
}

// With the keys outside an open chooser, Tab and Shift+Tab walk the window's
// controls and pass over those the chooser covers; once in the chooser, the
// keys stay among its controls.
TEST_F(Fokus, TabOmijaZakryteKontrolki) {
  BazaKlientow(*this);
  ASSERT_TRUE(okno->Panel10->isVisible());
  const QRect chooser = WOknie(okno->Panel10);
  for (const bool dalej : {true, false}) {
    SCOPED_TRACE(dalej ? "Tab" : "Shift+Tab");
    KliknijW(okno->zaklad2);
    ASSERT_EQ(QApplication::focusWidget(), okno->zaklad2);
    std::set<std::string> odwiedzone;
    bool wWyborze = false;
    for (int i = 0; i < 40; ++i) {
      QTest::keyClick(QGuiApplication::focusWindow(), dalej ? Qt::Key_Tab : Qt::Key_Backtab,
                      dalej ? Qt::NoModifier : Qt::ShiftModifier);
      QWidget* f = QApplication::focusWidget();
      ASSERT_NE(f, nullptr);
      odwiedzone.insert(Nazwa(f));
      const QRect r = WOknie(f);
      const bool wewnatrz = okno->Panel10->isAncestorOf(f);
      EXPECT_TRUE(wewnatrz || !r.intersects(chooser)) << Nazwa(f) << " lies under the chooser";
      EXPECT_TRUE(wewnatrz || !wWyborze) << Nazwa(f) << " after the chooser";
      wWyborze = wWyborze || wewnatrz;
    }
    EXPECT_GE(odwiedzone.size(), 2u) << ::testing::PrintToString(odwiedzone);
    EXPECT_EQ(odwiedzone.count("lista"), 0u);
  }
}

// Shift+Tab goes back the way Tab came, inside a panel and outside a chooser.
TEST_F(Fokus, ShiftTabWracaDrogaTabu) {
  const struct {
    const char* nazwa;
    std::function<void()> otworz;
    QAbstractButton* zamknij;
  } przypadki[] = {
      {"control panel", [&] { PanelKontrolny(*this); }, okno->SpeedButton11},
      {"participant chooser beside a field",
       [&] {
         BazaUczestnikow(*this);
         KliknijW(okno->zaklad1);
       },
       okno->SpeedButton48},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    p.otworz();
    std::vector<QWidget*> droga{QApplication::focusWidget()};
    for (int i = 0; i < 8; ++i) {
      QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Tab);
      droga.push_back(QApplication::focusWidget());
    }
    EXPECT_GT(std::set<QWidget*>(droga.begin(), droga.end()).size(), 1u);
    for (int i = 7; i >= 0; --i) {
      QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Backtab, Qt::ShiftModifier);
      EXPECT_EQ(Nazwa(QApplication::focusWidget()), Nazwa(droga[size_t(i)])) << i;
    }
    Klik(p.zamknij);
  }
}

// The control the user clicked into while a chooser was open, outside it, is
// where the keys go back to, with its cursor where the user left it.
TEST_F(Fokus, KlawiszeWracajaDoKliknietegoWczesniej) {
  KliknijW(okno->zaklad1);
  BazaKlientow(*this);
  SprawdzWewnatrz(okno->Panel10, "open");
  KliknijW(okno->zaklad2);
  okno->zaklad2->setCursorPosition(3);
  KliknijW(okno->lista_kl);
  SprawdzWewnatrz(okno->Panel10, "back in it");
  Klik(okno->SpeedButton41);
  SprawdzFokus(okno->zaklad2);
  EXPECT_EQ(okno->zaklad2->cursorPosition(), 3);
}
}  // namespace
