#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QAbstractButton>
#include <QApplication>
#include <QMap>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cp1250.h"
#include "dialogi.h"
#include "dialogi_skryptowe.h"
#include "drzewo.h"
#include "listy.h"
#include "platforma.h"
#include "pliki.h"

namespace {
QByteArray Slot(const QByteArray& lista, int i) { return lista.mid(201 * i, 201); }

QByteArray SlotZTekstem(const QString& tekst) {
  QByteArray b(201, '\0');
  cp1250::zapiszString(b, 0, 200, tekst);
  return b;
}

struct Start : ::testing::Test {
  DialogiSkryptowe dialogi;
  void SetUp() override { zegar::Ustaw(QDateTime(QDate(2026, 12, 15), QTime(8, 0))); }
  void TearDown() override { zegar::Ustaw(std::nullopt); }
};
}  // namespace

TEST_F(Start, SwiezeDrzewoDostajePlikiDomyslneBajtWBajt) {
  DrzewoTestowe d({"Admini"});
  Tbaza_f okno;
  EXPECT_TRUE(dialogi.bledy.isEmpty());
  EXPECT_EQ(d.Czytaj("Admini/numerator.dat"), QByteArray("\x01" "1", 2) + QByteArray(19, '\0') + QByteArray("\x01", 1));
  EXPECT_EQ(d.Czytaj("Admini/panel.dat"), QByteArray(272, '\0'));
  const QByteArray logo = d.Czytaj("Admini/logo.dat");
  ASSERT_EQ(logo.size(), 295);
  EXPECT_EQ(logo.left(44), QByteArray("\x03" "100" "\0\0\0\0\0\0\0" "\x03" "100" "\0\0\0\0\0\0\0"
                                      "\x03" "250" "\0\0\0\0\0\0\0" "\x02" "50" "\0\0\0\0\0\0\0\0", 44));
  EXPECT_EQ(logo.mid(44), QByteArray(251, '\0'));
  EXPECT_EQ(d.Czytaj("Admini/margines.dat"), QByteArray("\x02" "10" "\0\0\0\0\0\0\0\0" "\x02" "10" "\0\0\0\0\0\0\0\0"
                                                        "\x01" "5" "\0\0\0\0\0\0\0\0\0" "\x02" "20" "\0\0\0\0\0\0\0\0", 44));
  const QByteArray formy = d.Czytaj("Admini/formy.dat");
  ASSERT_EQ(formy.size(), 505);
  EXPECT_EQ(cp1250::czytajString(formy, 101, 100), QStringLiteral("samokształcenie kierowane"));
  EXPECT_EQ(formy.mid(102, 25), QByteArray("samokszta\xB3" "cenie kierowane"));
  EXPECT_EQ(formy.mid(203, 10), QByteArray("instrukta\xBF"));
  EXPECT_EQ(cp1250::czytajString(formy, 303, 100), QStringLiteral("zajęcia teoretyczne oraz praktyczne w formie ćwiczeń"));
  EXPECT_EQ(formy.mid(404), QByteArray(101, '\0'));
  EXPECT_EQ(d.Czytaj("Admini/uczestnik.txt"),
            QByteArray(" Baza uczestnik\xF3w szkole\xF1.\r\n _________________________\r\n"));

  const QByteArray lista = d.Czytaj("vexomar_config.dat");
  ASSERT_EQ(lista.size(), 10452);
  const QString k = QDir::currentPath();
  EXPECT_EQ(Slot(lista, 0), SlotZTekstem(k + "/"));
  const char* maski[] = {"Gormide", "Biblioteki", "Admini", "Firmy", "Komentarze", "Notatki", "Koperty",
                         "Plany", "Raporty", "Terminarz", "Szkolenia", "Wzory dokumentow"};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(Slot(lista, i + 1), SlotZTekstem(k + "/" + maski[i] + "/*.*")) << i;
  for (int i = 13; i <= 50; ++i) EXPECT_EQ(Slot(lista, i), QByteArray(201, '\0')) << i;
  EXPECT_EQ(Slot(lista, 51), SlotZTekstem(k));

  EXPECT_EQ(okno.Label77->text(), "0");
  EXPECT_TRUE(okno.SpeedButton17->isHidden());
  EXPECT_TRUE(okno.SpeedButton38->isHidden());
  EXPECT_EQ(okno.KatalogDanych, k);
}

TEST_F(Start, DrugiStartNiczegoNieZmienia) {
  DrzewoTestowe d({"Admini"});
  { Tbaza_f pierwsze; }
  const QStringList pliki = {"Admini/numerator.dat", "Admini/panel.dat", "Admini/formy.dat",
                             "Admini/logo.dat", "Admini/margines.dat", "Admini/uczestnik.txt", "vexomar_config.dat"};
  // Changed settings must survive the next start.
  d.Zapisz("Admini/panel.dat", QByteArray(272, '\x07'));
  d.Zapisz("Admini/margines.dat", "krotki");
  QMap<QString, QByteArray> przed;
  for (const QString& p : pliki) przed[p] = d.Czytaj(p);
  { Tbaza_f drugie; }
  for (const QString& p : pliki) EXPECT_EQ(d.Czytaj(p), przed[p]) << p.toStdString();
  EXPECT_TRUE(dialogi.bledy.isEmpty());
}

TEST_F(Start, OknoPoStarcie) {
  DrzewoTestowe d({"ADMINI", "SZKOLENIA/kurs.szk"});
  for (const char* n : {"a.szk", "B.SZK", ".c.szk", "d.txt"}) d.Zapisz(QString("SZKOLENIA/") + n, "x");
  d.Zapisz("osterk.exe", "x");
  Tbaza_f okno;
  EXPECT_TRUE(d.Czytaj("ADMINI/numerator.dat").size() == 22);  // found without regard to case
  EXPECT_EQ(okno.Label77->text(), "4");
  EXPECT_FALSE(okno.SpeedButton17->isHidden());
  EXPECT_TRUE(okno.SpeedButton38->isHidden());
  const QStringList naglowki = {"Lp", "Imię", "Nazwisko", "Data ur.", "Miejscowość ur.", "Typ szkolenia",
                                "Od dnia", "Do dnia", "Nr zaświadczenia"};
  for (int c = 0; c < 9; ++c) EXPECT_EQ(okno.lista->Cells(c, 0), naglowki[c]);
  EXPECT_EQ(okno.lista->Cells(0, 1), "1");
  EXPECT_EQ(okno.lista->Cells(0, 100), "100");
  EXPECT_EQ(okno.lista->Cells(0, 101), "");
  EXPECT_EQ(okno.lista->currentRow(), 1);
  EXPECT_EQ(okno.lista->currentColumn(), 1);
  EXPECT_EQ(okno.typ_szkolenia->count(), 6);
  EXPECT_EQ(okno.typ_szkolenia->itemText(5), "PPOŻ");
  EXPECT_EQ(okno.lista_typow->count(), 6);
  EXPECT_EQ(okno.status_szkolenia->itemText(2), "Bieżące");
  EXPECT_EQ(okno.formy_szkolenia->Cells(0, 0), "BHP admin");
  EXPECT_EQ(okno.formy_szkolenia->Cells(0, 4), "PPOŻ");
  for (DatePicker* p : {okno.data_szkolenia, okno.data_szkolenia_do, okno.data_waznosci, okno.na_dzien})
    EXPECT_EQ(p->date(), QDate(2026, 12, 15));
  EXPECT_EQ(okno.DataOdTekst, "15-12-2026");
  EXPECT_EQ(okno.DataDoTekst, "15-12-2026");
  EXPECT_TRUE(okno.logo->isChecked());
  EXPECT_TRUE(okno.ramka->isChecked());
  EXPECT_EQ(okno.windowTitle(), "Szkolenia");
  EXPECT_TRUE(okno.BiezacyKurs.Bajty() == QByteArray(82056, '\0'));
}

TEST_F(Start, BrakAdminiPomijaResztePoBledzie) {
  DrzewoTestowe d({"Szkolenia"});
  d.Zapisz("Szkolenia/a.szk", "x");
  Tbaza_f okno;
  EXPECT_EQ(dialogi.bledy, QStringList{"Invalid filename"});
  EXPECT_EQ(okno.Label77->text(), "000");
  EXPECT_EQ(okno.lista->Cells(1, 0), "Imię");  // steps before the default files did run
}

TEST_F(Start, NiezapisywalnaListaFolderowNiePsujeOkna) {
  DrzewoTestowe d({"Admini", "vexomar_config.dat"});  // a folder where the file should be
  Tbaza_f okno;
  EXPECT_EQ(dialogi.bledy, QStringList{"File access denied"});
  EXPECT_EQ(okno.typ_szkolenia->count(), 6);
  EXPECT_EQ(okno.lista->Cells(2, 0), "Nazwisko");
  EXPECT_EQ(okno.DataOdTekst, "15-12-2026");
  EXPECT_EQ(d.Czytaj("Admini/numerator.dat").size(), 22);
  EXPECT_EQ(okno.Label77->text(), "0");
}

TEST_F(Start, DlugaSciezkaObcinaSlotDo200Znakow) {
  DrzewoTestowe d(QStringList{});
  QString folder = d.Korzen() + "/";
  folder += QString(185 - folder.size(), 'k');
  ASSERT_EQ(folder.size(), 185);
  QDir().mkpath(folder + "/Admini");
  QDir::setCurrent(folder);
  { Tbaza_f okno; }
  QFile f(folder + "/vexomar_config.dat");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray b = f.readAll();
  EXPECT_EQ(Slot(b, 12), SlotZTekstem((folder + "/Wzory dokumentow/*.*").left(200)));
  EXPECT_EQ(static_cast<unsigned char>(b[201 * 2]), 200);  // "/Biblioteki/*.*" just fits
  EXPECT_EQ(Slot(b, 2), SlotZTekstem(folder + "/Biblioteki/*.*"));
  EXPECT_EQ(Slot(b, 51), SlotZTekstem(folder));
}

// A data root copied from Windows keeps its folder's name in Windows-1250
// bytes: the program starts, creates its files and keeps courses there as
// anywhere else, and writes the folder list with the root's own bytes.
TEST_F(Start, KorzenNazwanyWWindows1250) {
  const QByteArray nazwa = "Kursy \xB3\xF3" "d\x9F";  // "Kursy łódź"
  DrzewoTestowe d({"Admini", "Szkolenia", "Raporty"}, nazwa);
  const QString czytelny = pliki::DoPokazania(d.Korzen());
  ASSERT_TRUE(czytelny.endsWith(QString::fromUtf8("/Kursy łódź")));
  d.Zapisz("Szkolenia/stary.szk", QByteArray(82056, '\0'));
  {
    Tbaza_f okno;
    EXPECT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join("|").toStdString();
    EXPECT_EQ(okno.KatalogDanych, d.Korzen());
    const std::pair<const char*, int> pliki[] = {{"Admini/numerator.dat", 22}, {"Admini/panel.dat", 272},
                                                 {"Admini/formy.dat", 505},    {"Admini/logo.dat", 295},
                                                 {"Admini/margines.dat", 44},  {"Admini/uczestnik.txt", 56},
                                                 {"vexomar_config.dat", 10452}};
    for (const auto& [plik, rozmiar] : pliki) EXPECT_EQ(d.Czytaj(plik).size(), rozmiar) << plik;
    const QByteArray lista = d.Czytaj("vexomar_config.dat");
    const QByteArray korzen = pliki::Bajty(d.Korzen());
    ASSERT_TRUE(korzen.endsWith("/" + nazwa));
    EXPECT_EQ(Slot(lista, 0), SlotZTekstem(cp1250::dekoduj(korzen + "/")));
    EXPECT_EQ(Slot(lista, 3), SlotZTekstem(cp1250::dekoduj(korzen + "/Admini/*.*")));
    EXPECT_EQ(Slot(lista, 51), SlotZTekstem(cp1250::dekoduj(korzen)));
    EXPECT_EQ(okno.Label77->text(), "1");

    okno.zaklad1->setText(QStringLiteral("Zakład z Łodzi"));
    dialogi.Plik(d.Sciezka("Szkolenia/nowy.szk"));
    Wykonaj(okno, &Tbaza_f::SpeedButton3Click);
    EXPECT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join("|").toStdString();
    EXPECT_EQ(dialogi.ostatnieOpcje.katalogPoczatkowy, d.Sciezka("Szkolenia"));
    EXPECT_EQ(d.Czytaj("Szkolenia/nowy.szk").size(), 82056);
    EXPECT_EQ(okno.windowTitle(), czytelny + "/Szkolenia/nowy.szk");
  }
  Tbaza_f drugie;
  EXPECT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join("|").toStdString();
  EXPECT_EQ(drugie.Label77->text(), "2");
  dialogi.Plik(d.Sciezka("Szkolenia/nowy.szk"));
  Wykonaj(drugie, &Tbaza_f::SpeedButton4Click);
  EXPECT_EQ(drugie.zaklad1->text(), QStringLiteral("Zakład z Łodzi"));
  EXPECT_EQ(pliki::KatalogBiezacy(), d.Korzen());
  // The search lists the same files.
  Wykonaj(drugie, &Tbaza_f::SpeedButton6Click);
  Wykonaj(drugie, &Tbaza_f::SpeedButton12Click);
  EXPECT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join("|").toStdString();
  EXPECT_EQ(drugie.Label42->text(), "2");
  EXPECT_EQ(d.Czytaj("Raporty/raport.rap").left(5), "Wykaz");
}

// The real file dialogs reach a folder named in Windows-1250 bytes and give
// back the path the programs open; the current directory stays.
TEST(DialogiPlikow, FolderNazwanyWWindows1250) {
  DrzewoTestowe d({"Szkolenia"}, "Kursy \xB3\xF3" "d\x9F");
  d.Zapisz("Szkolenia/a.szk", "x");
  DialogiQt dialogi;
  auto widziane = std::make_shared<QStringList>();
  auto folder = std::make_shared<QString>();
  // What the next file dialog shows of its folder and file name; it is then confirmed.
  const auto potwierdz = [widziane, folder] {
    widziane->clear();
    QTimer::singleShot(50, [widziane, folder] {
      QWidget* modalne = QApplication::activeModalWidget();
      auto* okno = qobject_cast<QFileDialog*>(modalne);
      auto* model = okno ? okno->findChild<QFileSystemModel*>() : nullptr;
      if (!model) {
        ADD_FAILURE() << "no file dialog";
        if (modalne) modalne->close();
        return;
      }
      *folder = okno->directory().absolutePath();
      const QModelIndex i = model->index(*folder);
      // The folder's listing comes in the background; an empty one fails below.
      if (!QTest::qWaitFor([&] { return model->rowCount(i) > 0; }, 5000)) ADD_FAILURE() << "the folder shows nothing";
      for (int r = 0; r < model->rowCount(i); ++r) *widziane << model->index(r, 0, i).data().toString();
      // Typed, as the user picks it.
      if (okno->acceptMode() == QFileDialog::AcceptOpen)
        okno->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("a.szk"));
      *widziane << okno->selectedFiles();
      QMetaObject::invokeMethod(okno, "accept");
      if (okno->isVisible()) {
        ADD_FAILURE() << "the dialog took no file";
        okno->reject();
      }
    });
  };
  potwierdz();
  const std::optional<QString> otwarty = dialogi.otworzPlik(OpcjePliku{"Szkolenia|*.szk", "*.szk", d.Sciezka("Szkolenia")});
  EXPECT_EQ(otwarty, d.Sciezka("Szkolenia/a.szk"));
  ASSERT_FALSE(widziane->isEmpty());
  EXPECT_EQ(widziane->first(), "a.szk");
  EXPECT_TRUE(folder->endsWith(QString::fromUtf8("/Kursy łódź/Szkolenia"))) << folder->toStdString();
  EXPECT_EQ(pliki::KatalogBiezacy(), d.Korzen());
  // The link the dialog went through is gone.
  EXPECT_FALSE(QFileInfo::exists(*folder));

  // A name proposed with the root's path, relative folders too.
  potwierdz();
  OpcjePliku zapis{"Szkolenia|*.szk", "*.szk", "Szkolenia", d.Sciezka("Szkolenia/a.szk"), false};
  const std::optional<QString> zapisany = dialogi.zapiszPlik(zapis);
  EXPECT_EQ(zapisany, d.Sciezka("Szkolenia/a.szk"));
  EXPECT_EQ(widziane->value(1), *folder + "/a.szk");
  EXPECT_EQ(pliki::KatalogBiezacy(), d.Korzen());

  // A dialog with no folder of its own opens in the current one, not in the
  // link that is gone nor nowhere.
  potwierdz();
  const std::optional<QString> bezFolderu = dialogi.otworzPlik(OpcjePliku{"Wszystkie|*.*", "", ""});
  EXPECT_TRUE(folder->endsWith(QString::fromUtf8("/Kursy łódź"))) << folder->toStdString();
  EXPECT_TRUE(widziane->contains("Szkolenia")) << widziane->join('|').toStdString();
  EXPECT_EQ(bezFolderu, d.Sciezka("a.szk"));
  EXPECT_EQ(pliki::KatalogBiezacy(), d.Korzen());
}

namespace {
// Runs `badanie` on the next file dialog once it is up, then cancels it.
void WDialoguPlikow(const std::function<void(QFileDialog&)>& badanie) {
  QTimer::singleShot(50, [badanie] {
    auto* okno = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!okno) {
      ADD_FAILURE() << "no file dialog";
      if (QWidget* w = QApplication::activeModalWidget()) w->close();
      return;
    }
    badanie(*okno);
    okno->reject();
  });
}
}  // namespace

// Qt keeps the folder a file dialog showed last for the next dialog with no
// folder of its own, in this process and in its settings, and lists the
// folders shown in the dialogs' history. The link's temporary folder goes with
// its dialog; one made again under its name (the temporary folder is everyone's)
// must be no place a later dialog opens in or offers.
TEST(DialogiPlikow, PozniejszyDialogNieWracaDoFolderuTymczasowego) {
  DrzewoTestowe d({"Szkolenia"}, "Kursy \xB3\xF3" "d\x9F");
  DialogiQt dialogi;
  QString lacze;
  // The user goes down into "Szkolenia" and cancels.
  WDialoguPlikow([&](QFileDialog& okno) {
    lacze = okno.directory().absolutePath();
    okno.setDirectory(lacze + "/Szkolenia");
  });
  EXPECT_FALSE(dialogi.otworzPlik(OpcjePliku{"Wszystkie|*.*", "", d.Korzen()}));
  ASSERT_TRUE(lacze.endsWith(QString::fromUtf8("/Kursy łódź"))) << lacze.toStdString();
  const QString tymczasowy = QFileInfo(lacze).path();
  ASSERT_FALSE(QFileInfo::exists(tymczasowy));
  ASSERT_TRUE(QDir().mkpath(lacze + "/Szkolenia"));
  const auto wTymczasowym = [&](const QString& sciezka) {
    return sciezka == tymczasowy || sciezka.startsWith(tymczasowy + '/') ||
           sciezka.startsWith(QUrl::fromLocalFile(tymczasowy).toString());
  };

  QString folder;
  QStringList historia;
  WDialoguPlikow([&](QFileDialog& okno) {
    folder = okno.directory().absolutePath();
    historia = okno.history();
  });
  EXPECT_FALSE(dialogi.otworzPlik(OpcjePliku{"Wszystkie|*.*", "", ""}));
  EXPECT_FALSE(wTymczasowym(folder)) << folder.toStdString();
  EXPECT_TRUE(folder.endsWith(QString::fromUtf8("/Kursy łódź"))) << folder.toStdString();
  for (const QString& h : historia) EXPECT_FALSE(wTymczasowym(h)) << h.toStdString();
  // Nor is it what the next run of a program finds in Qt's settings.
  QSettings ustawienia(QSettings::UserScope, QStringLiteral("QtProject"));
  ustawienia.beginGroup(QStringLiteral("FileDialog"));
  EXPECT_FALSE(wTymczasowym(ustawienia.value(QStringLiteral("lastVisited")).toString()))
      << ustawienia.value(QStringLiteral("lastVisited")).toString().toStdString();
  for (const QString& h : ustawienia.value(QStringLiteral("history")).toStringList())
    EXPECT_FALSE(wTymczasowym(h)) << h.toStdString();
  QDir(tymczasowy).removeRecursively();
}

namespace {
// The program that holds the real open dialog open in `folder`, with a
// temporary folder of its own and Qt's runtime folder apart (Qt makes one in
// the temporary folder when none is set). It starts with SIGTERM, SIGHUP and
// SIGINT at their defaults, as from a terminal, whatever the test was started
// with, but for `pomijany` (when not 0), which it is started to ignore.
// `argumenty` go to the program after its name.
class ProgramZDialogiem {
 public:
  ProgramZDialogiem(const QString& folder, const QString& tymczasowy, const QString& wykonawczy, int pomijany,
                    QList<QByteArray> argumenty = {}) {
    QList<QByteArray> srodowisko;
    for (char** e = environ; *e; ++e)
      if (!QByteArray(*e).startsWith("TMPDIR=") && !QByteArray(*e).startsWith("XDG_RUNTIME_DIR=")) srodowisko << *e;
    srodowisko << "TMPDIR=" + QFile::encodeName(tymczasowy) << "XDG_RUNTIME_DIR=" + QFile::encodeName(wykonawczy);
    std::vector<char*> env;
    for (QByteArray& e : srodowisko) env.push_back(e.data());
    env.push_back(nullptr);
    int rura[2];
    if (::pipe(rura) != 0) return;
    posix_spawn_file_actions_t akcje;
    posix_spawn_file_actions_init(&akcje);
    posix_spawn_file_actions_adddup2(&akcje, rura[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&akcje, rura[0]);
    posix_spawn_file_actions_addclose(&akcje, rura[1]);
    posix_spawn_file_actions_addchdir_np(&akcje, pliki::Bajty(folder).constData());
    posix_spawnattr_t atrybuty;
    posix_spawnattr_init(&atrybuty);
    sigset_t domyslne, zaden;
    sigemptyset(&domyslne);
    for (const int s : {SIGTERM, SIGHUP, SIGINT})
      if (s != pomijany) sigaddset(&domyslne, s);
    sigemptyset(&zaden);
    posix_spawnattr_setsigdefault(&atrybuty, &domyslne);
    posix_spawnattr_setsigmask(&atrybuty, &zaden);
    posix_spawnattr_setflags(&atrybuty, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    // Ignored here for the moment, for the program to inherit it.
    struct sigaction pomin{}, dotad{};
    pomin.sa_handler = SIG_IGN;
    if (pomijany) ::sigaction(pomijany, &pomin, &dotad);
    char program[] = OTWARTY_DIALOG;
    std::vector<char*> argv{program};
    for (QByteArray& a : argumenty) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (::posix_spawn(&pid_, program, &akcje, &atrybuty, argv.data(), env.data()) != 0) pid_ = -1;
    if (pomijany) ::sigaction(pomijany, &dotad, nullptr);
    posix_spawnattr_destroy(&atrybuty);
    posix_spawn_file_actions_destroy(&akcje);
    ::close(rura[1]);
    wyjscie_ = rura[0];
  }
  ~ProgramZDialogiem() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (wyjscie_ >= 0) ::close(wyjscie_);
  }
  bool Dziala() const { return pid_ > 0; }
  // Only while it runs: kill() takes a pid below 1 for a whole group of processes.
  bool Wyslij(int sygnal) const { return pid_ > 0 && ::kill(pid_, sygnal) == 0; }
  // A line of its output within `ms` milliseconds; empty when none comes.
  QByteArray Linia(int ms) const {
    QByteArray linia;
    QElapsedTimer czas;
    czas.start();
    char z;
    for (;;) {
      pollfd p{wyjscie_, POLLIN, 0};
      if (::poll(&p, 1, int(std::max<qint64>(0, ms - czas.elapsed()))) <= 0 || ::read(wyjscie_, &z, 1) != 1) return {};
      if (z == '\n') return linia;
      linia += z;
    }
  }
  // How it ended, when it ends within `ms` milliseconds.
  std::optional<int> Koniec(int ms) {
    if (pid_ <= 0) return std::nullopt;
    QElapsedTimer czas;
    czas.start();
    for (;;) {
      int stan = 0;
      if (::waitpid(pid_, &stan, WNOHANG) == pid_) {
        pid_ = -1;
        return stan;
      }
      if (czas.elapsed() >= ms) return std::nullopt;
      QTest::qSleep(10);
    }
  }

 private:
  pid_t pid_ = -1;
  int wyjscie_ = -1;
};
}  // namespace

// A program ended by SIGTERM, SIGHUP or SIGINT while its file dialog goes
// through a link ends by that signal at once, the link's temporary folder
// removed and no answer taken from the dialog. A signal it was started to
// ignore (nohup) still does not end it; the others do.
TEST(DialogiPlikow, SygnalKonczacyUsuwaFolderTymczasowy) {
  DrzewoTestowe d({"Szkolenia"}, "Kursy \xB3\xF3" "d\x9F");
  struct Przypadek {
    int sygnal;
    int pomijany;  // ignored from the program's start; 0 for none
    int konczacy;  // what ends it then
  };
  const Przypadek przypadki[] = {
      {SIGTERM, 0, SIGTERM}, {SIGHUP, 0, SIGHUP}, {SIGINT, 0, SIGINT}, {SIGHUP, SIGHUP, SIGTERM}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(::strsignal(p.sygnal)) + (p.pomijany ? ", ignored" : ""));
    QTemporaryDir tymczasowy, wykonawczy;
    ASSERT_TRUE(tymczasowy.isValid() && wykonawczy.isValid());
    ProgramZDialogiem program(d.Korzen(), tymczasowy.path(), wykonawczy.path(), p.pomijany);
    ASSERT_TRUE(program.Dziala());
    const QString folder = QString::fromUtf8(program.Linia(30000));
    ASSERT_TRUE(folder.startsWith(tymczasowy.path() + '/')) << folder.toStdString();
    EXPECT_TRUE(QFileInfo(folder).isSymLink());
    ASSERT_TRUE(program.Wyslij(p.sygnal));
    if (p.konczacy != p.sygnal) {
      EXPECT_FALSE(program.Koniec(500)) << "the program ended";
      EXPECT_TRUE(QFileInfo(folder).isSymLink());
      ASSERT_TRUE(program.Wyslij(p.konczacy));
    }
    const std::optional<int> stan = program.Koniec(10000);
    ASSERT_TRUE(stan) << "the program did not end";
    EXPECT_TRUE(WIFSIGNALED(*stan) && WTERMSIG(*stan) == p.konczacy) << *stan;
    EXPECT_EQ(program.Linia(0), QByteArray());  // no answer
    EXPECT_EQ(QDir(tymczasowy.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList());
  }
}

// Such a signal that comes while the links are being made, before the dialog
// shows, removes all that was made too: just before or just after the system
// makes the temporary folder or the link, taken by the thread making it or by
// another one. The program ends by it with no answer taken; it may yet show
// the dialog while the thread that took the signal ends it.
TEST(DialogiPlikow, SygnalPrzyTworzeniuLaczaUsuwaFolderTymczasowy) {
  DrzewoTestowe d({"Szkolenia"}, "Kursy \xB3\xF3" "d\x9F");
  struct Przypadek {
    int sygnal;
    int ktory;  // 1: the temporary folder, 2: the link in it
    const char* kiedy;  // "przed" or "po" the system makes it
    const char* jak;  // "raise": to the thread making it; "kill": to the process
  };
  const Przypadek przypadki[] = {
      {SIGTERM, 1, "przed", "raise"}, {SIGHUP, 1, "po", "raise"},  {SIGINT, 2, "przed", "raise"},
      {SIGTERM, 2, "po", "raise"},    {SIGHUP, 1, "przed", "kill"}, {SIGINT, 1, "po", "kill"},
      {SIGTERM, 2, "przed", "kill"},  {SIGHUP, 2, "po", "kill"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(::strsignal(p.sygnal)) + " " + p.jak + " " + p.kiedy + " " + std::to_string(p.ktory));
    QTemporaryDir tymczasowy, wykonawczy;
    ASSERT_TRUE(tymczasowy.isValid() && wykonawczy.isValid());
    ProgramZDialogiem program(d.Korzen(), tymczasowy.path(), wykonawczy.path(), 0,
                              {QByteArray::number(p.sygnal), QByteArray::number(p.ktory), p.kiedy, p.jak});
    ASSERT_TRUE(program.Dziala());
    const std::optional<int> stan = program.Koniec(10000);
    ASSERT_TRUE(stan) << "the program did not end";
    EXPECT_TRUE(WIFSIGNALED(*stan) && WTERMSIG(*stan) == p.sygnal) << *stan;
    for (QByteArray linia = program.Linia(0); !linia.isEmpty(); linia = program.Linia(0))
      EXPECT_FALSE(linia.startsWith("odpowiedz")) << linia.constData();
    EXPECT_EQ(QDir(tymczasowy.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList());
  }
}

// The set-up main does makes Qt's own dialog texts Polish; the system's texts stay.
TEST(Jezyk, PytanieIDialogiPlikowPoPolsku) {
  proces::PrzygotujAplikacje(QStringLiteral("Szkolenia"));
  EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Szkolenia"));
  DialogiQt d;
  auto przyciski = std::make_shared<QStringList>();
  // The captions of the next modal window's buttons, without mnemonic marks; the window is then cancelled.
  const auto zbierz = [przyciski] {
    przyciski->clear();
    QTimer::singleShot(50, [przyciski] {
      QWidget* okno = QApplication::activeModalWidget();
      ASSERT_NE(okno, nullptr);
      for (const QAbstractButton* b : okno->findChildren<QAbstractButton*>())
        if (b->isVisible() && !b->text().isEmpty()) *przyciski << QString(b->text()).remove(QLatin1Char('&'));
      okno->close();
    });
  };
  zbierz();
  EXPECT_FALSE(d.pytanie(QStringLiteral("Koniec pracy ?")));
  EXPECT_EQ(*przyciski, (QStringList{QStringLiteral("Tak"), QStringLiteral("Nie")}));
  zbierz();
  EXPECT_FALSE(d.otworzPlik(OpcjePliku{}).has_value());
  EXPECT_TRUE(przyciski->contains(QStringLiteral("Anuluj"))) << przyciski->join(QLatin1Char('|')).toStdString();
}
