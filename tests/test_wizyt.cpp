/*
 * Tests the card window Tform3: its two link buttons hand a site address and a mailto address to
 * the registered launcher, its clock label shows the time from the zegar override in the system
 * language's long format, and it ignores close events so only "Powrót" hides it. The clock
 * override, system language and default QLocale are process-wide, so the fixture's TearDown clears
 * all three. The fixture-free layout test clears them itself. Label geometry is checked across
 * languages whose time texts differ in width.
 */
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QLocale>
#include <QTest>
#include <QWindow>

#include "dialogi_skryptowe.h"
#include "drzewo.h"
#include "listy.h"
#include "platforma.h"
#include "ustawienia_budowy.h"
#include "wizyt.h"

namespace {
struct UruchamianieZapisujace : Uruchamianie {
  UruchamianieZapisujace() { UstawUruchamianie(this); }
  ~UruchamianieZapisujace() override { UstawUruchamianie(nullptr); }
  void UruchomProgram(const QString& program, const QStringList&) override { programy << program; }
  // Addresses are kept as strings so they compare directly with a QStringList.
  void OtworzAdres(const QUrl& adres) override { adresy << adres.toString(); }
  QStringList programy, adresy;
};

struct Wizytowka : ::testing::Test {
  UruchamianieZapisujace uruchamianie;
  Tform3 okno;
  void TearDown() override {
    zegar::Ustaw(std::nullopt);
    zegar::UstawJezykSystemu(std::nullopt);
    QLocale::setDefault(QLocale::system());
  }
};

TEST_F(Wizytowka, PrzyciskiOtwierajaStroneIPocztePrzezSystem) {
  EXPECT_TRUE(AdresWitrynyAutora.startsWith(QStringLiteral("https://")));
  okno.SpeedButton1->click();
  okno.SpeedButton2->click();
  EXPECT_EQ(uruchamianie.adresy, (QStringList{AdresWitrynyAutora, QStringLiteral("mailto:") + AdresPocztyAutora}));
  EXPECT_TRUE(uruchamianie.programy.isEmpty());
}

TEST_F(Wizytowka, ZegarPokazujeCzasZZegaraWDlugimFormacieSystemu) {
  zegar::UstawJezykSystemu(QLocale(QLocale::Polish, QLocale::Poland));
  zegar::Ustaw(QDateTime(QDate(2026, 12, 15), QTime(14, 3, 5)));
  // The timer slot is called directly, so the check does not wait for a tick.
  okno.Timer1Timer();
  EXPECT_EQ(okno.Label7->text(), "14:03:05");
  // The system's format, not the programs' Polish.
  QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
  zegar::UstawJezykSystemu(QLocale(QLocale::English, QLocale::UnitedStates));
  okno.Timer1Timer();
  EXPECT_EQ(okno.Label7->text(), "2:03:05 PM");

  // The timer keeps it running while the window is hidden.
  zegar::UstawJezykSystemu(QLocale(QLocale::Polish, QLocale::Poland));
  ASSERT_FALSE(okno.isVisible());
  zegar::Ustaw(QDateTime(QDate(2026, 12, 15), QTime(9, 59, 58)));
  // Polls for up to 1000 ms, so the window's own timer must update the label while the window is
  // hidden.
  EXPECT_TRUE(QTest::qWaitFor([&] { return okno.Label7->text() == "09:59:58"; }, 1000));
}

TEST_F(Wizytowka, OknoZamykaTylkoPowrot) {
  EXPECT_EQ(okno.size(), QSize(349, 175));
  EXPECT_TRUE(okno.windowTitle().isEmpty());
  EXPECT_FALSE(okno.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(okno.windowFlags() & Qt::WindowSystemMenuHint);
  EXPECT_FALSE(okno.Image1->pixmap().isNull());
  // Card lines 1 to 6 stand in Label1, 2, 3, 6, 4, 5.
  const QLabel* karta[] = {okno.Label1, okno.Label2, okno.Label3, okno.Label6, okno.Label4, okno.Label5};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(karta[i]->text().toStdString(), WizytowkaAutora[i].toStdString());
  okno.Pokaz();
  QCloseEvent zamkniecie;
  // A close request delivered as an event leaves the window shown; only SpeedButton3 hides it.
  QCoreApplication::sendEvent(&okno, &zamkniecie);
  EXPECT_TRUE(okno.isVisible());
  okno.SpeedButton3->click();
  EXPECT_FALSE(okno.isVisible());
  okno.Pokaz();
  EXPECT_TRUE(okno.isVisible());
}

// The window manager shows the native window's title: a blank one, not the program's name.
TEST_F(Wizytowka, TytulOknaPustyRowniezDlaMenedzeraOkien) {
  EXPECT_TRUE(okno.windowTitle().isEmpty());
  ASSERT_NE(okno.windowHandle(), nullptr);
  // The native window is titled with one space while windowTitle() stays empty.
  EXPECT_EQ(okno.windowHandle()->title(), QStringLiteral(" "));
  okno.Pokaz();
  EXPECT_EQ(okno.windowHandle()->title(), QStringLiteral(" "));
  EXPECT_TRUE(okno.windowTitle().isEmpty());
  okno.SpeedButton3->click();
}

TEST(WizytowkaZegar, EtykietaMiesciDlugiFormatCzasu) {
  const struct {
    QLocale jezyk;
    QTime czas;
  } przypadki[] = {
      {QLocale(QLocale::Polish, QLocale::Poland), QTime(23, 58, 58)},
      {QLocale(QLocale::English, QLocale::UnitedStates), QTime(20, 25, 38)},
      {QLocale(QLocale::English, QLocale::UnitedStates), QTime(12, 58, 58)},
      {QLocale(QLocale::Korean, QLocale::SouthKorea), QTime(20, 25, 38)},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.jezyk.name().toStdString());
    // The language is set before the window is built, and the label is measured after its text is
    // set.
    zegar::UstawJezykSystemu(p.jezyk);
    Tform3 okno;
    zegar::Ustaw(QDateTime(QDate(2026, 12, 15), p.czas));
    okno.Timer1Timer();
    const QRect miejsce = okno.Label7->geometry();
    EXPECT_GE(miejsce.width(), okno.Label7->fontMetrics().horizontalAdvance(okno.Label7->text()))
        << okno.Label7->text().toStdString();
    EXPECT_LE(miejsce.right(), okno.SpeedButton3->geometry().right());  // inside the window, above "Powrót"
    EXPECT_GT(miejsce.left(), okno.SpeedButton1->geometry().right());
    // Every language keeps the label's top at 126; only the Polish case also pins its left edge at
    // 293.
    EXPECT_EQ(miejsce.top(), 126);
    if (p.jezyk.language() == QLocale::Polish) EXPECT_EQ(miejsce.left(), 293);
  }
  zegar::UstawJezykSystemu(std::nullopt);
  zegar::Ustaw(std::nullopt);
}

TEST_F(Wizytowka, EtykietaOknaGlownegoPokazujeOknoBezModalnosci) {
  DialogiSkryptowe dialogi;
  DrzewoTestowe drzewo;
  Tbaza_f baza;
  // The main window's label shows the window form3 points at, so it is pointed at the fixture's
  // window; disabling it first lets the click prove it gets enabled again.
  form3 = &okno;
  okno.setEnabled(false);
  baza.show();
  QTest::mouseClick(baza.Label12, Qt::LeftButton);
  EXPECT_TRUE(okno.isVisible());
  EXPECT_TRUE(okno.isEnabled());
  EXPECT_FALSE(okno.isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(dialogi.zapis.isEmpty());
  baza.hide();
}
}  // namespace
