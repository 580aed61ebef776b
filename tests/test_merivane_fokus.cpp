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

  // For the table of panels and windows: in the envelope window when it is
  // the one the user works in, else in the client-list window.
  bool WKopercie() const { return QApplication::activeWindow() == koperta.get(); }
  QWidget* Miejsce(Start s) {
    QLineEdit* pole = WKopercie() ? koperta->o3 : okno->nazwa1;
    switch (s) {
      case Start::Pole:
        KliknijW(pole);
        pole->setCursorPosition(int(pole->text().size()) / 2);
        return pole;
      case Start::Lista:
        KliknijW(okno->lista);
        return okno->lista;
      case Start::Nigdzie:
        if (QWidget* w = QApplication::focusWidget()) w->clearFocus();
        return nullptr;
    }
    return nullptr;
  }
  QWidget* Nigdzie() { return WKopercie() ? static_cast<QWidget*>(koperta.get()) : okno->lista; }
  // The chosen entry, then the client's fields.
  QStringList Stan() const {
    QStringList stan{QString::number(okno->lista->ItemIndex())};
    for (const QLineEdit* e : okno->findChildren<QLineEdit*>()) stan << e->text();
    return stan;
  }
  // Keys in the entry list only move the chosen entry, and no entry starts with them.
  void SprawdzPisanie(QWidget*, const QStringList& stan) const { EXPECT_EQ(Stan().first(), stan.first()); }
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

using Panel = PrzypadekPanelu<FokusKlientow>;
const std::vector<Start> kWszedzie = {Start::Pole, Start::Lista, Start::Nigdzie};

// Each panel and window, opened, typed into, tabbed through and closed.
const Panel kPanele[] = {
    {"Pomoc", kWszedzie, Pomoc, [](FokusKlientow& f) -> QWidget* { return f.okno->Panel3; }, true, ZamknijPomoc, true},
    {"KopertaKoniec", kWszedzie, [](FokusKlientow& f) { f.Koperta(); }, Koperta, true, Koniec, true},
    // The envelope window's help, within that window: back to its field, or to the window itself.
    {"PomocKoperty", {Start::Pole, Start::Nigdzie}, [](FokusKlientow& f) { f.Klik(f.koperta->SpeedButton9); },
     [](FokusKlientow& f) -> QWidget* { return f.koperta->Panel3; }, true,
     [](FokusKlientow& f) { f.Klik(f.koperta->SpeedButton8); }, true, {}, [](FokusKlientow& f) { f.Koperta(); }},
};

struct FokusPaneluKlientow : FokusKlientow, ::testing::WithParamInterface<ParaPanelu<FokusKlientow>> {};

TEST_P(FokusPaneluKlientow, KlawiszeWPaneluAPotemTamGdzieByly) {
  SprawdzPanel<FokusKlientow>(*this, std::get<0>(GetParam()), std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Wszystkie, FokusPaneluKlientow, ::testing::ValuesIn(ZeStartami(kPanele)),
                         NazwaPary<FokusKlientow>);

// The frame's close box and the dialogs: the keys stay or come back where they were.
const Przypadek kPrzypadki[] = {
    // The envelope window refuses the frame's close box: it stays, and so do its keys.
    {"KopertaZamknietaZRamki", Nazwa1, [](FokusKlientow& f) { f.Koperta(); }, Odbiorca3, Koperta,
     [](FokusKlientow& f) {
       ZamknijZRamki(f.koperta.get());
       EXPECT_TRUE(f.koperta->isVisible());
     },
     Odbiorca3},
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
