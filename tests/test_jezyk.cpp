// The programs under a system set to no language (a minimal install, a
// container, a remote session): what they show is Polish all the same, while
// the clock keeps the system's format. This program's main sets the C locale
// before the application starts, whatever the machine's is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QLocale>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "kalendarz.h"
#include "okno_testowe.h"
#include "uruchomienie.h"
#include "wizyt.h"

namespace {
struct Jezyk : OknoTestowe {
  void SetUp() override {
    // The start the programs' mains make, on this system.
    ASSERT_EQ(QLocale::system().name(), "C");
    proces::PrzygotujAplikacje(QStringLiteral("Szkolenia"));
    OknoTestowe::SetUp();
  }
};
}  // namespace

TEST_F(Jezyk, KalendarzPoPolskuDataIZegarJakDotad) {
  EXPECT_EQ(QLocale().name(), "pl_PL");
  DatePicker* p = okno->data_szkolenia;
  p->setDate(QDate(2026, 12, 15));
  EXPECT_EQ(p->findChild<QLineEdit*>()->text(), "15-12-2026");
  okno->show();
  QCalendarWidget* kalendarz = OtworzKalendarz(p);
  ASSERT_TRUE(kalendarz->isVisible());
  const auto* miesiac = kalendarz->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
  ASSERT_NE(miesiac, nullptr);
  EXPECT_EQ(miesiac->text(), "grudzień");
  auto* dni = kalendarz->findChild<QTableView*>();
  ASSERT_NE(dni, nullptr);
  QStringList naglowek;
  for (int c = 0; c < dni->model()->columnCount(); ++c)
    if (const QString t = dni->model()->index(0, c).data().toString(); !t.isEmpty()) naglowek << t;
  EXPECT_EQ(naglowek, (QStringList{"pon.", "wt.", "śr.", "czw.", "pt.", "sob.", "niedz."}));
  QTest::keyClick(dni, Qt::Key_Escape);
  EXPECT_EQ(p->date(), QDate(2026, 12, 15));

  // The clock keeps the system's long time format.
  EXPECT_EQ(zegar::JezykSystemu().name(), "C");
  EXPECT_EQ(TekstCzasu(QTime(14, 3, 5)), "14:03:05");
}

// As a minimal system starts a program: no language but C, with UTF-8.
int main(int argc, char** argv) {
  for (const char* zmienna : {"LC_ALL", "LC_CTYPE", "LC_NUMERIC", "LC_TIME", "LC_COLLATE", "LC_MONETARY", "LC_MESSAGES",
                              "LC_PAPER", "LC_MEASUREMENT", "LANGUAGE"})
    qunsetenv(zmienna);
  qputenv("LANG", "C.UTF-8");
  return UruchomTesty(argc, argv);
}
