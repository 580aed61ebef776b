// Where the keys go after a panel, a chooser, a window or a dialog of the
// course register closes: back to the grid or to the panel still open, never
// to an edit that would take them in place of its text.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <functional>
#include <memory>

#include "firma.h"
#include "fokus_testowy.h"
#include "info.h"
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
};

using Przypadek = PrzypadekFokusu<Fokus>;

QWidget* Siatka(Fokus& f) { return f.okno->lista; }
QWidget* ZakladDrugi(Fokus& f) { return f.okno->zaklad2; }
QWidget* NrWspolny(Fokus& f) { return f.okno->nr_wspolny; }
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

const Przypadek kPrzypadki[] = {
    {"PanelKontrolnyRezygnuj", Siatka, PanelKontrolny, NrWspolny, Nic,
     [](Fokus& f) { f.Klik(f.okno->SpeedButton11); }, Siatka},
    {"PanelKontrolnyAkceptuj", ZakladDrugi, PanelKontrolny, [](Fokus& f) -> QWidget* { return f.okno->Memo5; },
     Nic, [](Fokus& f) { f.Klik(f.okno->SpeedButton10); }, Siatka},
    {"PanelKontrolnyTabelaForm", Siatka, PanelKontrolny,
     [](Fokus& f) -> QWidget* { return f.okno->formy_szkolenia; }, Nic,
     [](Fokus& f) { f.Klik(f.okno->SpeedButton11); }, Siatka},
    // A settings file that cannot be read: the panel never shows, the focus stays.
    {"PanelKontrolnyNieudanyOdczyt", Siatka,
     [](Fokus& f) {
       QFile::remove(f.drzewo->Sciezka("Admini/panel.dat"));
       QDir(f.drzewo->Korzen()).mkpath("Admini/panel.dat");
       PanelKontrolny(f);
       EXPECT_TRUE(f.okno->Panel2->isHidden());
     },
     Nic, Nic, NicDoZamkniecia, Siatka},
    {"Raport", Siatka, [](Fokus& f) { f.Klik(f.okno->SpeedButton6); },
     [](Fokus& f) -> QWidget* { return f.okno->Memo3; }, Nic, [](Fokus& f) { f.Klik(f.okno->SpeedButton13); },
     Siatka},
    {"RaportDzien", ZakladDrugi, [](Fokus& f) { f.Klik(f.okno->SpeedButton6); },
     [](Fokus& f) -> QWidget* { return f.okno->na_dzien; }, Nic, [](Fokus& f) { f.Klik(f.okno->SpeedButton13); },
     Siatka},
    {"Pomoc", Siatka, [](Fokus& f) { f.Klik(f.okno->SpeedButton15); },
     [](Fokus& f) -> QWidget* { return f.okno->Memo1; }, Nic, [](Fokus& f) { f.Klik(f.okno->SpeedButton16); },
     Siatka},
    {"PlanySzkolen", Siatka, [](Fokus& f) { f.Klik(f.okno->SpeedButton23); },
     [](Fokus& f) -> QWidget* { return f.okno->Memo4; }, Nic, [](Fokus& f) { f.Klik(f.okno->SpeedButton24); },
     Siatka},
    {"Zaswiadczenia", Siatka,
     [](Fokus& f) {
       f.okno->lista->UstawBiezaca(1, 1);
       f.Klik(f.okno->SpeedButton14);
     },
     [](Fokus& f) -> QWidget* { return f.okno->Memo7; }, Nic, [](Fokus& f) { f.Klik(f.okno->SpeedButton29); },
     Siatka},
    {"TypWierszaPrzycisk", Siatka, TypWiersza, [](Fokus& f) -> QWidget* { return f.okno->lista_typow->lineEdit(); },
     Nic, [](Fokus& f) { f.Klik(f.okno->SpeedButton49); }, Siatka},
    {"TypWierszaWyborKlawiatura", Siatka, TypWiersza,
     [](Fokus& f) -> QWidget* { return f.okno->lista_typow->lineEdit(); }, Nic,
     [](Fokus& f) { f.Klawisz(Qt::Key_Down); }, Siatka},
    {"TypWierszaWpisanyTekst", Siatka, TypWiersza,
     [](Fokus& f) -> QWidget* { return f.okno->lista_typow->lineEdit(); }, Nic, [](Fokus&) { Pisz("B"); },
     Siatka},
    // Opened over the control panel, chosen there: the panel keeps the keys, no control of it takes them.
    {"TypWierszaPodPanelem", Siatka,
     [](Fokus& f) {
       TypWiersza(f);
       PanelKontrolny(f);
     },
     [](Fokus& f) -> QWidget* { return f.okno->lista_typow->lineEdit(); }, Nic,
     [](Fokus& f) { f.Klawisz(Qt::Key_Down); }, [](Fokus& f) -> QWidget* { return f.okno->Panel2; }},
    {"BazaKlientowZaniechaj", Siatka, BazaKlientow, [](Fokus& f) -> QWidget* { return f.okno->lista_kl; }, Nic,
     [](Fokus& f) { f.Klik(f.okno->SpeedButton41); }, Siatka},
    {"BazaKlientowWybor", ZakladDrugi, BazaKlientow, [](Fokus& f) -> QWidget* { return f.okno->lista_kl; }, Nic,
     [](Fokus& f) {
       f.DwuklikNaLinii(f.okno->lista_kl, 0);
       EXPECT_EQ(f.okno->zaklad1->text(), "Zakład z bazy");
     },
     Siatka},
    {"BazaUczestnikowZamknij", Siatka, BazaUczestnikow,
     [](Fokus& f) -> QWidget* { return f.okno->lista_uczestnikow; }, Nic,
     [](Fokus& f) { f.Klik(f.okno->SpeedButton48); }, Siatka},
    {"BazaUczestnikowWybor", Siatka, BazaUczestnikow,
     [](Fokus& f) -> QWidget* { return f.okno->lista_uczestnikow; }, Nic,
     [](Fokus& f) {
       f.DwuklikNaLinii(f.okno->lista_uczestnikow, 0);
       EXPECT_EQ(f.okno->lista->Cells(2, 3), "Kowalski");
     },
     Siatka},
    // The company data form closing over the control panel: back to the panel's control the user was in.
    {"DaneFirmyRezygnuj", Siatka, PanelKontrolnyIDaneFirmy, [](Fokus& f) -> QWidget* { return f.firma->firma1; },
     [](Fokus& f) -> QWidget* { return f.firma.get(); }, [](Fokus& f) { f.Klik(f.firma->SpeedButton1); },
     NrWspolny},
    {"DaneFirmyZapisz", Siatka, PanelKontrolnyIDaneFirmy, [](Fokus& f) -> QWidget* { return f.firma->firma2; },
     [](Fokus& f) -> QWidget* { return f.firma.get(); }, [](Fokus& f) { f.Klik(f.firma->SpeedButton2); },
     NrWspolny},
    // Closed by the window system's close box.
    {"DaneFirmyZamknieteZRamki", Siatka, PanelKontrolnyIDaneFirmy, [](Fokus& f) -> QWidget* { return f.firma->firma2; },
     [](Fokus& f) -> QWidget* { return f.firma.get(); }, [](Fokus& f) { ZamknijZRamki(f.firma.get()); },
     NrWspolny},
    // No control of the panel held the focus: the panel takes it, and no key goes anywhere.
    {"DaneFirmyBezPolaPanelu", Siatka,
     [](Fokus& f) {
       PanelKontrolny(f);
       f.Klik(f.okno->SpeedButton19);
     },
     [](Fokus& f) -> QWidget* { return f.firma->firma1; }, [](Fokus& f) -> QWidget* { return f.firma.get(); },
     [](Fokus& f) { f.Klik(f.firma->SpeedButton1); }, [](Fokus& f) -> QWidget* { return f.okno->Panel2; }},
    // Opened again over a file that can no longer be read: the error, and the form goes.
    {"DaneFirmyNieudanyOdczyt", Siatka, PanelKontrolnyIDaneFirmy,
     [](Fokus& f) -> QWidget* { return f.firma->firma1; }, [](Fokus& f) -> QWidget* { return f.firma.get(); },
     [](Fokus& f) {
       QFile::remove(f.drzewo->Sciezka("Admini/firma.dat"));
       QDir(f.drzewo->Korzen()).mkpath("Admini/firma.dat");
       f.Klik(f.okno->SpeedButton19);
       EXPECT_FALSE(f.firma->isVisible());
       EXPECT_FALSE(f.dialogi.bledy.isEmpty());
     },
     NrWspolny},
    {"OProgramie", ZakladDrugi, [](Fokus& f) { QTest::mouseClick(f.okno->Label12, Qt::LeftButton); }, Nic,
     [](Fokus& f) -> QWidget* { return f.oProgramie.get(); },
     [](Fokus& f) { QTest::mouseClick(f.oProgramie->SpeedButton3, Qt::LeftButton); }, Siatka},
    {"InformacjaOUczestniku", Siatka,
     [](Fokus& f) {
       f.okno->lista->UstawBiezaca(1, 1);
       f.Klik(f.okno->SpeedButton44);
     },
     Nic, [](Fokus& f) -> QWidget* { return f.uczestnik.get(); },
     [](Fokus& f) { QTest::mouseClick(f.uczestnik->SpeedButton1, Qt::LeftButton); }, Siatka},
    {"InformacjaOUczestnikuZamknietaZRamki", ZakladDrugi,
     [](Fokus& f) {
       f.okno->lista->UstawBiezaca(1, 1);
       f.Klik(f.okno->SpeedButton44);
     },
     Nic, [](Fokus& f) -> QWidget* { return f.uczestnik.get(); },
     [](Fokus& f) { ZamknijZRamki(f.uczestnik.get()); }, Siatka},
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
  EXPECT_EQ(okno->zaklad1->text(), p.nazwa == std::string("BazaKlientowWybor") ? "Zakład z bazy" : "Firma Pierwsza");
  // The grid takes them into its current cell.
  if (cel == okno->lista) EXPECT_EQ(okno->lista->Cells(komorka.first, komorka.second), "QQQ");
}

INSTANTIATE_TEST_SUITE_P(Wszystkie, FokusPoZamknieciu, ::testing::ValuesIn(kPrzypadki), NazwaPrzypadku<Fokus>);
}  // namespace
