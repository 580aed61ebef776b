// Where the keys go after a panel, the envelope window or a dialog of the
// client-list program closes: back to the control that held them before
// (the entry list when none did), never to an edit that would take them in
// place of its text.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "czcionki.h"
#include "fokus_testowy.h"
#include "koperta.h"
#include "okno_klientow.h"

namespace {
struct FokusKlientow : OknoKlientow {
  std::unique_ptr<Tkoperta_f> koperta;
  std::unique_ptr<Tfont_f> font;
  bool wDialogu = false;  // a control of the dialog held the focus while it was shown

  // The windows as the program's start makes them, the client-list window
  // shown and active with its first entry chosen.
  void SetUp() override {
    OknoKlientow::SetUp();
    koperta = std::make_unique<Tkoperta_f>();
    font = std::make_unique<Tfont_f>();
    NowaLista(QStringLiteral("klienci.dat"));
    Dodaj(QStringLiteral("1"), QStringLiteral("Klient Pierwszy"), QStringLiteral("Linia druga"));
    Wybierz(0);
    okno->show();
    okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    Tik();
  }
  void TearDown() override {
    font.reset();
    koperta.reset();
    OknoKlientow::TearDown();
  }
  void Klik(QAbstractButton* b) {
    Tik();  // the timer has enabled what it allows
    ASSERT_TRUE(b->isEnabled()) << Nazwa(b);
    QTest::mouseClick(b, Qt::LeftButton);
  }
  void Koperta() {
    Klik(okno->SpeedButton14);
    ASSERT_TRUE(CzekajNaAktywne(koperta.get()));
  }
  // The real dialogs, closed by `klawisz` as soon as one is shown.
  void PrawdziweDialogi(Qt::Key klawisz) {
    UstawDialogi(nullptr);
    ZamknijDialogKlawiszem(klawisz, &wDialogu);
  }
};

using Przypadek = PrzypadekFokusu<FokusKlientow>;

QWidget* Nic(FokusKlientow&) { return nullptr; }
void NicDoZamkniecia(FokusKlientow&) {}
QWidget* Nazwa1(FokusKlientow& f) { return f.okno->nazwa1; }
QWidget* Lista(FokusKlientow& f) { return f.okno->lista; }
QWidget* Koperta(FokusKlientow& f) { return f.koperta.get(); }
QWidget* Odbiorca3(FokusKlientow& f) { return f.koperta->o3; }
void Pomoc(FokusKlientow& f) { f.Klik(f.okno->SpeedButton5); }
void ZamknijPomoc(FokusKlientow& f) { f.Klik(f.okno->SpeedButton7); }
void Koniec(FokusKlientow& f) {
  f.dialogi.Tak();
  f.Klik(f.koperta->SpeedButton1);
}
// The help panel of the envelope window, opened while `o3` holds its focus.
void PomocKoperty(FokusKlientow& f) {
  f.Koperta();
  KliknijW(f.koperta->o3);
  f.Klik(f.koperta->SpeedButton9);
}
// The same with no control of the envelope window holding its focus.
void PomocKopertyBezFokusu(FokusKlientow& f) {
  f.Koperta();
  if (QWidget* w = QApplication::focusWidget()) w->clearFocus();
  f.Klik(f.koperta->SpeedButton9);
}

const Przypadek kPrzypadki[] = {
    {"Pomoc", Nazwa1, Pomoc, [](FokusKlientow& f) -> QWidget* { return f.okno->Memo1; }, Nic, ZamknijPomoc, Nazwa1},
    {"PomocBezFokusu", Nic, Pomoc, [](FokusKlientow& f) -> QWidget* { return f.okno->Memo1; }, Nic, ZamknijPomoc,
     Lista},
    {"KopertaKoniec", Nazwa1, [](FokusKlientow& f) { f.Koperta(); }, Odbiorca3, Koperta, Koniec, Nazwa1},
    {"KopertaKoniecZListy", Lista, [](FokusKlientow& f) { f.Koperta(); }, Odbiorca3, Koperta, Koniec, Lista},
    {"KopertaKoniecBezFokusu", Nic, [](FokusKlientow& f) { f.Koperta(); }, Odbiorca3, Koperta, Koniec, Lista},
    // The envelope window refuses the frame's close box: it stays, and so do its keys.
    {"KopertaZamknietaZRamki", Nazwa1, [](FokusKlientow& f) { f.Koperta(); }, Odbiorca3, Koperta,
     [](FokusKlientow& f) {
       ZamknijZRamki(f.koperta.get());
       EXPECT_TRUE(f.koperta->isVisible());
     },
     Odbiorca3},
    // Within the envelope window: back to its control, or to none of them.
    {"PomocKoperty", Nazwa1, PomocKoperty, [](FokusKlientow& f) -> QWidget* { return f.koperta->Memo1; }, Koperta,
     [](FokusKlientow& f) { f.Klik(f.koperta->SpeedButton8); }, Odbiorca3},
    {"PomocKopertyBezFokusu", Nazwa1, PomocKopertyBezFokusu,
     [](FokusKlientow& f) -> QWidget* { return f.koperta->Memo1; }, Koperta,
     [](FokusKlientow& f) { f.Klik(f.koperta->SpeedButton8); }, Koperta},
    // The platform's dialogs, closed from the keyboard.
    {"PytanieOKoniecEscape", Nazwa1,
     [](FokusKlientow& f) {
       f.PrawdziweDialogi(Qt::Key_Escape);
       f.Klik(f.okno->SpeedButton1);  // "Zamknij moduł": Escape answers No
       EXPECT_TRUE(f.wDialogu);
       EXPECT_EQ(f.zakonczenia, 0);
     },
     Nic, Nic, NicDoZamkniecia, Nazwa1},
    {"SzukajDanychEscape", Lista,
     [](FokusKlientow& f) {
       f.PrawdziweDialogi(Qt::Key_Escape);
       f.Klik(f.okno->SpeedButton9);
       EXPECT_TRUE(f.wDialogu);
     },
     Nic, Nic, NicDoZamkniecia, Lista},
    {"CzytajListeEscape", Nazwa1,
     [](FokusKlientow& f) {
       f.PrawdziweDialogi(Qt::Key_Escape);
       f.Klik(f.okno->SpeedButton11);
       EXPECT_TRUE(f.wDialogu);
     },
     Nic, Nic, NicDoZamkniecia, Nazwa1},
    {"CzcionkaDrukuEscape", Nazwa1,
     [](FokusKlientow& f) {
       f.Koperta();
       KliknijW(f.koperta->o3);
       f.PrawdziweDialogi(Qt::Key_Escape);
       f.Klik(f.koperta->SpeedButton3);
       EXPECT_TRUE(f.wDialogu);
     },
     Nic, Nic, NicDoZamkniecia, Odbiorca3},
};

struct FokusKlientowPoZamknieciu : FokusKlientow, ::testing::WithParamInterface<Przypadek> {};

TEST_P(FokusKlientowPoZamknieciu, KlawiszeTamGdzieBylyPrzedOtwarciem) {
  QWidget* cel = SprawdzZamkniecie<FokusKlientow>(*this, GetParam());
  if (cel != okno->nazwa1) EXPECT_EQ(okno->nazwa1->text(), "Klient Pierwszy");
}

INSTANTIATE_TEST_SUITE_P(Wszystkie, FokusKlientowPoZamknieciu, ::testing::ValuesIn(kPrzypadki),
                         NazwaPrzypadku<FokusKlientow>);
}  // namespace
