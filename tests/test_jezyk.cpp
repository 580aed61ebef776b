// The programs under a system set to no language (a minimal install, a
// container, a remote session): what they show is Polish all the same, while
// the clock keeps the system's format. This program's main sets the C locale
// before the application starts, whatever the machine's is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLocale>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <functional>

#include "dialogi.h"
#include "kalendarz.h"
#include "okno_testowe.h"
#include "uruchomienie.h"
#include "wizyt.h"

namespace {
const QLocale kPolski(QLocale::Polish, QLocale::Poland);

struct Jezyk : OknoTestowe {
  void SetUp() override {
    // The start the programs' mains make, on this system.
    ASSERT_EQ(QLocale::system().name(), "C");
    proces::PrzygotujAplikacje(QStringLiteral("Szkolenia"));
    OknoTestowe::SetUp();
  }
  // The programs' own, after a test that tried others.
  void TearDown() override {
    OknoTestowe::TearDown();
    QLocale::setDefault(kPolski);
  }
};

// The open dialog as the programs show it, on `folder`; `badanie` looks at it
// once the folder's files are listed, then the dialog is cancelled.
void WDialoguPlikow(const QString& folder, const std::function<void(QFileDialog&, QTreeView&)>& badanie) {
  bool zbadany = false;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    auto* widok = d->findChild<QTreeView*>();
    ASSERT_NE(widok, nullptr);
    const bool wypisane = QTest::qWaitFor([&] { return widok->model()->rowCount(widok->rootIndex()) > 0; }, 5000);
    if (wypisane) {
      badanie(*d, *widok);
      zbadany = true;
    }
    d->reject();
  });
  OpcjePliku opcje;
  opcje.filtr = QStringLiteral("Lista klientów|*.dat");
  opcje.katalogPoczatkowy = folder;
  EXPECT_FALSE(DialogiQt().otworzPlik(opcje).has_value());
  EXPECT_TRUE(zbadany) << "the folder was not listed";
}

// A client list of 80 KiB last changed on 16 December 2026 at 14:50:13.
QString Lista(const QTemporaryDir& folder) {
  const QString nazwa = folder.filePath(QStringLiteral("klienci.dat"));
  QFile f(nazwa);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(80 * 1024, '\0'));
  f.close();
  EXPECT_TRUE(f.open(QIODevice::ReadWrite));
  EXPECT_TRUE(f.setFileTime(QDateTime(QDate(2026, 12, 16), QTime(14, 50, 13)), QFileDevice::FileModificationTime));
  return nazwa;
}

QStringList Wiersz(const QTreeView& widok, int kolumny) {
  QStringList w;
  for (int c = 0; c < kolumny; ++c) w << widok.model()->index(0, c, widok.rootIndex()).data().toString();
  return w;
}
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

TEST_F(Jezyk, DialogPlikowPoPolsku) {
  QTemporaryDir folder;
  Lista(folder);
  WDialoguPlikow(folder.path(), [](QFileDialog&, QTreeView& widok) {
    EXPECT_EQ(Wiersz(widok, 4), (QStringList{"klienci.dat", "80,00 KiB", "Nieznany typ", "16.12.2026 14:50"}));
    QStringList naglowki;
    for (int c = 0; c < 4; ++c) naglowki << widok.model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(naglowki, (QStringList{"Nazwa", "Rozmiar", "Rodzaj", "Data modyfikacji"}));
  });
}

// Every column side by side in the view, each as wide as its heading and its
// texts, in Polish and in the languages a system may bring.
TEST_F(Jezyk, KolumnyDialoguPlikowWCalosci) {
  QTemporaryDir folder;
  Lista(folder);
  for (const QLocale& jezyk : {kPolski, QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
    SCOPED_TRACE(jezyk.name().toStdString());
    QLocale::setDefault(jezyk);
    WDialoguPlikow(folder.path(), [&](QFileDialog& d, QTreeView& widok) {
      const QStringList teksty = Wiersz(widok, 4);
      EXPECT_EQ(teksty[3], jezyk.toString(QDateTime(QDate(2026, 12, 16), QTime(14, 50, 13)), QLocale::ShortFormat));
      const QHeaderView* naglowek = widok.header();
      const QAbstractItemView& kolumny = widok;  // its width of a column's texts
      int razem = 0;
      for (int c = 0; c < naglowek->count(); ++c) {
        EXPECT_GE(naglowek->sectionSize(c), naglowek->sectionSizeHint(c)) << c;
        EXPECT_GE(naglowek->sectionSize(c), kolumny.sizeHintForColumn(c)) << teksty[c].toStdString();
        razem += naglowek->sectionSize(c);
      }
      EXPECT_LE(razem, widok.viewport()->width());
      // Placed by its grown size: on the screen, in the middle.
      const QRect ekran = d.screen()->availableGeometry();
      EXPECT_TRUE(ekran.contains(d.geometry())) << d.geometry().x() << " " << d.width();
      EXPECT_NEAR(d.geometry().center().x(), ekran.center().x(), 2);
    });
  }
}

// As a minimal system starts a program: no language but C, with UTF-8.
int main(int argc, char** argv) {
  for (const char* zmienna : {"LC_ALL", "LC_CTYPE", "LC_NUMERIC", "LC_TIME", "LC_COLLATE", "LC_MONETARY", "LC_MESSAGES",
                              "LC_PAPER", "LC_MEASUREMENT", "LANGUAGE"})
    qunsetenv(zmienna);
  qputenv("LANG", "C.UTF-8");
  return UruchomTesty(argc, argv);
}
