#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "awarie.h"
#include "bledy.h"
#include "drzewo.h"
#include "platforma.h"
#include "pliki.h"

namespace {
int KodBledu(const std::function<void()>& f) {
  try {
    f();
  } catch (const BladWeWy& b) {
    return b.kod();
  }
  return 0;
}

// Files of a folder, hidden ones, pipes and links included.
QStringList PlikiW(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

mode_t Tryb(const QString& sciezka) {
  struct stat st{};
  ::stat(QFile::encodeName(sciezka).constData(), &st);
  return st.st_mode & 07777;
}
}  // namespace

TEST(Pliki, TekstyBledowWedlugKodu) {
  EXPECT_EQ(BladWeWy(2).komunikat(), QStringLiteral("File not found"));
  EXPECT_EQ(BladWeWy(3).komunikat(), QStringLiteral("Invalid filename"));
  EXPECT_EQ(BladWeWy(4).komunikat(), QStringLiteral("Too many open files"));
  EXPECT_EQ(BladWeWy(5).komunikat(), QStringLiteral("File access denied"));
  EXPECT_EQ(BladWeWy(100).komunikat(), QStringLiteral("Read beyond end of file"));
  EXPECT_EQ(BladWeWy(101).komunikat(), QStringLiteral("Disk full"));
  EXPECT_EQ(BladWeWy(32).komunikat(), QStringLiteral("I/O error 32"));
}

TEST(Pliki, OdczytRekordu) {
  DrzewoTestowe d;
  d.Zapisz("Admini/a.dat", QByteArray("0123456789"));
  EXPECT_EQ(pliki::CzytajRekord(d.Sciezka("Admini/a.dat"), 4), QByteArray("0123"));  // longer: first record
  EXPECT_EQ(KodBledu([&] { pliki::CzytajRekord(d.Sciezka("Admini/a.dat"), 11); }), 100);
  EXPECT_EQ(KodBledu([&] { pliki::CzytajRekord(d.Sciezka("Admini/brak.dat"), 4); }), 2);
  EXPECT_EQ(KodBledu([&] { pliki::CzytajRekord(d.Sciezka("Brak/a.dat"), 4); }), 3);
  EXPECT_EQ(KodBledu([&] { pliki::CzytajRekord(d.Sciezka("Admini"), 4); }), 5);
}

TEST(Pliki, NieudanyZapisZostawiaStaryPlikINicWiecej) {
  DrzewoTestowe d;
  const QByteArray stary(300, 's');
  d.Zapisz("Admini/panel.dat", stary);
  // A missing folder and a target that is a folder.
  EXPECT_EQ(KodBledu([&] { pliki::ZapiszPlik(d.Sciezka("Brak/panel.dat"), "x"); }), 3);
  EXPECT_EQ(KodBledu([&] { pliki::ZapiszPlik(d.Sciezka("Szkolenia"), "x"); }), 5);
  // A size limit: the write fails half-way with "Disk full".
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit dawny{};
  getrlimit(RLIMIT_FSIZE, &dawny);
  rlimit maly = dawny;
  maly.rlim_cur = 100;
  setrlimit(RLIMIT_FSIZE, &maly);
  const int kod = KodBledu([&] { pliki::ZapiszPlik(d.Sciezka("Admini/panel.dat"), QByteArray(1000, 'n')); });
  setrlimit(RLIMIT_FSIZE, &dawny);
  EXPECT_EQ(kod, 101);
  EXPECT_EQ(d.Czytaj("Admini/panel.dat"), stary);
  EXPECT_EQ(PlikiW(d.Sciezka("Admini")), QStringList{"panel.dat"});
  // And a good write replaces it whole.
  pliki::ZapiszPlik(d.Sciezka("Admini/panel.dat"), "nowy");
  EXPECT_EQ(d.Czytaj("Admini/panel.dat"), QByteArray("nowy"));
  EXPECT_EQ(PlikiW(d.Sciezka("Admini")), QStringList{"panel.dat"});
}

TEST(Pliki, SciezkiBezWzgleduNaWielkoscLiter) {
  DrzewoTestowe d({"ADMINI", "szkolenia/Stare"});
  d.Zapisz("ADMINI/Panel.DAT", "p");
  const QString k = d.Korzen();
  EXPECT_EQ(pliki::Sciezka(k, "\\Admini\\panel.dat"), k + "/ADMINI/Panel.DAT");
  EXPECT_EQ(pliki::Sciezka(k, "\\Admini\\nowy.dat"), k + "/ADMINI/nowy.dat");  // a new file keeps its spelling
  EXPECT_EQ(pliki::Sciezka(k, "\\Szkolenia\\STARE\\"), k + "/szkolenia/Stare/");
  EXPECT_EQ(pliki::Sciezka(k, "\\Raporty\\raport.rap"), k + "/Raporty/raport.rap");
  EXPECT_EQ(pliki::Sciezka(k, "SZKOLENIA"), k + "/szkolenia");
  EXPECT_TRUE(pliki::PlikIstnieje(pliki::Sciezka(k, "\\admini\\PANEL.dat")));
  EXPECT_FALSE(pliki::PlikIstnieje(pliki::Sciezka(k, "\\Admini")));  // a folder is not a file
}

TEST(Pliki, ListaWgWzorcaZUkrytymiIFolderami) {
  DrzewoTestowe d({"Szkolenia/folder.SZK"});
  for (const char* n : {"b.szk", ".ukryty.szk", "A.SZK", "c.txt", "c.szk.bak", "Żak.SZK", "Łąka.txt"}) d.Zapisz(QString("Szkolenia/") + QString::fromUtf8(n), "x");
  EXPECT_EQ(pliki::Lista(d.Sciezka("Szkolenia"), "*.szk"),
            (QStringList{".ukryty.szk", "A.SZK", "b.szk", "folder.SZK", "Żak.SZK"}));
  EXPECT_EQ(pliki::Lista(d.Sciezka("Szkolenia"), "łĄ?A.*"), QStringList{"Łąka.txt"});
  EXPECT_TRUE(pliki::Lista(d.Sciezka("Brak"), "*.szk").isEmpty());
  EXPECT_EQ(pliki::Licz(d.Sciezka("Szkolenia"), "*.szk"), 5);
  const struct { const char* nazwa; const char* wzorzec; bool pasuje; } wzorce[] = {
      {"kurs.szk", "*.szk", true},  {"KURS.SZK", "*.szk", true}, {"kurs.szk.bak", "*.szk", false},
      {".szk", "*.szk", true},      {"szk", "*.szk", false},     {"Łódź.szk", "ŁÓDŹ.*", true},
      {"a1b", "a?b", true},         {"ab", "a?b", false},        {"raport.rap", "*", true},
      {"x.szk.szk", "*.szk", true}, {"abc", "a*c*", true},       {"abd", "a*c", false},
  };
  for (const auto& w : wzorce)
    EXPECT_EQ(pliki::PasujeDoWzorca(QString::fromUtf8(w.nazwa), QString::fromUtf8(w.wzorzec)), w.pasuje) << w.nazwa << " " << w.wzorzec;
}

// Every name opens by the bytes the listing found, U+FEFF (EF BB BF) included
// wherever it stands; names that are not UTF-8 match and sort as they read in
// Windows-1250.
TEST(Pliki, NazwyOtwieraneTymiSamymiBajtami) {
  DrzewoTestowe d;
  const QString folder = d.Sciezka("Szkolenia");
  const QByteArray nazwy[] = {
      "a.szk",
      "b\xB3\xF3" "d\x9F.szk",                // "błódź" in Windows-1250
      "c\xC5\x82.szk",                        // "cł", UTF-8
      "d\xED\xB2\xB3.szk",                    // a surrogate written as UTF-8: no character
      "e\xF0\x9F\x98\x80\xB3.szk",            // a character beyond the basic plane, then a stray byte
      "f\xC5.szk",                            // a sequence cut off
      "g\xC0\xAF.szk",                        // an overlong form
      "h\xEF\xBB\xBF.szk",                    // U+FEFF inside a UTF-8 name
      "i\xEF\xBB\xBF\xB3.szk",                // U+FEFF inside a name that is not UTF-8
      "\xEF\xBB\xBF\xB3.szk",                 // and at its start
      "\xEF\xBB\xBF" "a.szk",                  // "a.szk" behind U+FEFF: another file than the first
  };
  for (const QByteArray& n : nazwy) ASSERT_TRUE(d.ZapiszPodBajtami("Szkolenia", n, "stare " + n)) << n.toHex().constData();
  ASSERT_TRUE(d.ZapiszPodBajtami("Szkolenia", "h\xA3.txt", "inny"));
  const QStringList lista = pliki::Lista(folder, "*.szk");
  ASSERT_EQ(lista.size(), std::size(nazwy));
  EXPECT_EQ(QSet<QString>(lista.begin(), lista.end()).size(), lista.size());
  EXPECT_EQ(pliki::Licz(folder, "*.szk"), lista.size());
  for (qsizetype i = 0; i < lista.size(); ++i) {
    const QByteArray& n = nazwy[i];  // the order of the table
    const QString sciezka = folder + '/' + lista[i];
    EXPECT_TRUE(pliki::PlikIstnieje(sciezka)) << n.toHex().constData();
    // A listed name in the tail of a path, with the folder's case to match.
    EXPECT_EQ(pliki::Sciezka(d.Korzen(), "\\SZKOLENIA\\" + lista[i]), sciezka) << n.toHex().constData();
    QString wielkie = lista[i];  // QString::toUpper would turn a kept byte into U+FFFD
    for (QChar& z : wielkie) z = z >= 'a' && z <= 'z' ? QChar(z.unicode() - 'a' + 'A') : z;
    EXPECT_EQ(pliki::Sciezka(d.Korzen(), "\\szkolenia\\" + wielkie), sciezka) << n.toHex().constData();
    EXPECT_EQ(pliki::CzytajPlik(sciezka), "stare " + n) << n.toHex().constData();
    pliki::ZapiszPlik(sciezka, "nowe " + n);
    EXPECT_EQ(d.CzytajPodBajtami("Szkolenia", n), "nowe " + n) << n.toHex().constData();
  }
  EXPECT_EQ(pliki::Licz(folder, "*"), std::size(nazwy) + 1);  // each save replaced its own file
  // A UTF-8 name stays as it reads, U+FEFF with it.
  EXPECT_EQ(lista[2], QString::fromUtf8("c\xC5\x82.szk"));
  EXPECT_EQ(lista[7], QStringView(u"h\uFEFF.szk").toString());
  EXPECT_EQ(lista.last(), QStringView(u"\uFEFFa.szk").toString());
  // The pattern meets the name as it reads, case ignored.
  const QStringList lodz = pliki::Lista(folder, QString::fromUtf8("BŁÓDŹ.*"));
  ASSERT_EQ(lodz.size(), 1);
  EXPECT_EQ(pliki::CzytajPlik(folder + '/' + lodz[0]), "nowe " + nazwy[1]);
  EXPECT_EQ(pliki::Lista(folder, "h?.txt").size(), 1);
}

// A folder copied from Windows keeps its name in Windows-1250 bytes: the
// current directory is taken by those bytes, shown and kept in a field as it
// reads, found again from that form, and reached by Qt through a link.
TEST(Pliki, FolderNazwanyWWindows1250) {
  DrzewoTestowe d({"Szkolenia", "Admini"}, "Kursy \xB3\xF3" "d\x9F");  // "Kursy łódź"
  const QString k = pliki::KatalogBiezacy();
  ASSERT_EQ(k, d.Korzen());
  const QString rodzic = k.left(k.lastIndexOf('/'));
  const QString czytelny = rodzic + QString::fromUtf8("/Kursy łódź");
  d.Zapisz("Szkolenia/a.szk", "kurs");
  d.Zapisz("Admini/logo.jpg", "logo");
  EXPECT_TRUE(pliki::PlikIstnieje(k + "/Szkolenia/a.szk"));
  EXPECT_EQ(pliki::CzytajPlik(pliki::Sciezka(k, "\\SZKOLENIA\\a.szk")), "kurs");
  EXPECT_EQ(pliki::Lista(pliki::Sciezka(k, "SZKOLENIA"), "*.szk"), QStringList{"a.szk"});
  pliki::UstawKatalog(rodzic);
  pliki::UstawKatalog(k);
  EXPECT_EQ(pliki::KatalogBiezacy(), k);

  EXPECT_EQ(pliki::DoPokazania(k + "/Szkolenia/a.szk"), czytelny + "/Szkolenia/a.szk");
  EXPECT_EQ(pliki::DoPokazania(rodzic), rodzic);
  EXPECT_EQ(pliki::Odszukaj(czytelny + "/Admini/logo.jpg"), k + "/Admini/logo.jpg");
  EXPECT_EQ(pliki::Odszukaj(czytelny + "/Admini/nie_ma.jpg"), czytelny + "/Admini/nie_ma.jpg");
  EXPECT_EQ(pliki::Odszukaj(k + "/Admini/logo.jpg"), k + "/Admini/logo.jpg");
  // A folder truly named so in UTF-8 is the one that name means.
  ASSERT_TRUE(QDir().mkpath(czytelny + "/Admini"));
  EXPECT_EQ(pliki::Odszukaj(czytelny + "/Admini"), czytelny + "/Admini");
  QDir(czytelny).removeRecursively();

  QString lacze;
  {
    pliki::PrzejscieDlaQt przejscie;
    const QString dlaQt = przejscie.DlaQt(k + "/Szkolenia");
    ASSERT_TRUE(dlaQt.endsWith(QString::fromUtf8("/Kursy łódź/Szkolenia"))) << dlaQt.toStdString();
    lacze = dlaQt.chopped(QStringLiteral("/Szkolenia").size());
    EXPECT_EQ(QDir(dlaQt).entryList(QDir::Files), QStringList{"a.szk"});  // Qt reads the folder
    EXPECT_EQ(przejscie.ZQt(dlaQt + "/a.szk"), k + "/Szkolenia/a.szk");
    EXPECT_EQ(przejscie.ZQt(lacze), k);
    EXPECT_EQ(przejscie.DlaQt(k + "/Admini/logo.jpg"), lacze + "/Admini/logo.jpg");  // the same link
    // Paths of UTF-8 names, and what lies outside the links, stay as they are.
    EXPECT_EQ(przejscie.DlaQt(rodzic + "/inny"), rodzic + "/inny");
    EXPECT_EQ(przejscie.ZQt(rodzic + "/inny"), rodzic + "/inny");
    EXPECT_EQ(przejscie.ZQt(lacze + "x/a"), lacze + "x/a");
    // Another folder that reads alike gets a link of its own.
    ASSERT_EQ(::mkdir((pliki::Bajty(k) + "/Admini/Kursy \xB3\xF3" "d\x9F").constData(), 0777), 0);
    const QString drugie = przejscie.DlaQt(k + "/Admini/" + pliki::Lista(k + "/Admini", "Kursy*").value(0));
    EXPECT_NE(drugie, lacze);
    EXPECT_TRUE(QFileInfo(drugie).isDir()) << drugie.toStdString();
    EXPECT_EQ(przejscie.ZQt(drugie + "/b"), k + "/Admini/" + pliki::Lista(k + "/Admini", "Kursy*").value(0) + "/b");
  }
  // Nothing is left behind.
  EXPECT_FALSE(QFileInfo(lacze).isSymLink());
  EXPECT_FALSE(QFileInfo::exists(QFileInfo(lacze).path()));

  ASSERT_TRUE(d.ZapiszPodBajtami(".", "program", "#!/bin/sh\n"));
  const QString program = k + "/program";
  ::chmod(pliki::Bajty(program).constData(), 0755);
  EXPECT_TRUE(pliki::MoznaUruchomic(program));
  ::chmod(pliki::Bajty(program).constData(), 0644);
  EXPECT_FALSE(pliki::MoznaUruchomic(program));
  EXPECT_FALSE(pliki::MoznaUruchomic(k + "/Admini"));
}

TEST(Pliki, TekstyWindows1250ZCrLf) {
  DrzewoTestowe d;
  pliki::ZapiszTekst(d.Sciezka("Admini/t.txt"), "Zażółć\ngęślą\n\njaźń");
  EXPECT_EQ(d.Czytaj("Admini/t.txt"), QByteArray("Za\xBF\xF3\xB3\xE6\r\ng\xEA\x9Cl\xB9\r\n\r\nja\x9F\xF1"));
  d.Zapisz("Admini/u.txt", "a\rb\nc\r\nd");
  EXPECT_EQ(pliki::CzytajTekst(d.Sciezka("Admini/u.txt")), QString("a\nb\nc\nd"));
  EXPECT_EQ(pliki::CzytajLinie(d.Sciezka("Admini/u.txt")), (QStringList{"a", "b", "c", "d"}));
  pliki::ZapiszTekst(d.Sciezka("Admini/p.txt"), "");
  EXPECT_EQ(QFile(d.Sciezka("Admini/p.txt")).size(), 0);
}

// ------------------------------------------------------------ error numbers

TEST(Pliki, NumeryBledowSystemuNaTekstyBledow) {
  const struct {
    int numer;
    const char* tekst;
  } tabela[] = {
      {ENOENT, "File not found"},       {ENOTDIR, "Invalid filename"},      {ENAMETOOLONG, "Invalid filename"},
      {ELOOP, "Invalid filename"},      {EINVAL, "Invalid filename"},       {EMFILE, "Too many open files"},
      {ENFILE, "Too many open files"},  {EACCES, "File access denied"},     {EPERM, "File access denied"},
      {EISDIR, "File access denied"},   {EROFS, "File access denied"},      {ETXTBSY, "File access denied"},
      {ENOSPC, "Disk full"},            {EFBIG, "Disk full"},               {EDQUOT, "Disk full"},
      {EIO, "I/O error 1005"},          {EINTR, "I/O error 1004"},          {ENXIO, "I/O error 1006"},
      {EBUSY, "I/O error 1016"},        {EAGAIN, "I/O error 1011"},         {EEXIST, "I/O error 1017"},
  };
  for (const auto& w : tabela)
    EXPECT_EQ(BladWeWy(pliki::KodBledu(w.numer)).komunikat().toStdString(), w.tekst) << w.numer;
  // No other number shows a text of its own, so none passes for another error.
  const QList<int> nazwane = {2, 3, 4, 5, 100, 101};
  for (int e = 1; e < 200; ++e) {
    bool wTabeli = false;
    for (const auto& w : tabela) wTabeli |= w.numer == e && !QByteArray(w.tekst).startsWith("I/O error");
    if (!wTabeli) EXPECT_FALSE(nazwane.contains(pliki::KodBledu(e))) << e;
  }
}

// ------------------------------------------------------------ protected files, links, long names

namespace {
struct WynikDziecka {
  bool zakonczone = false;  // ended by _exit, not by a signal
  int sygnal = 0;
  QByteArray raport;
};

// Runs `praca` in a forked child and returns what it reported; the child
// touches nothing of the parent's.
WynikDziecka WDziecku(const std::function<QByteArray()>& praca) {
  int rura[2];
  if (::pipe(rura) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(rura[0]);
    QByteArray raport;
    try {
      raport = praca();
    } catch (const Blad& b) {
      raport = "blad: " + b.komunikat().toUtf8();
    }
    if (::write(rura[1], raport.constData(), raport.size()) < 0) ::_exit(2);
    ::_exit(0);
  }
  ::close(rura[1]);
  WynikDziecka w;
  char bufor[4096];
  ssize_t n;
  while ((n = ::read(rura[0], bufor, sizeof bufor)) > 0) w.raport.append(bufor, n);
  ::close(rura[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  w.zakonczone = WIFEXITED(status);
  w.sygnal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return w;
}

QByteArray Kod(const std::function<void()>& f) { return QByteArray::number(KodBledu(f)); }
}  // namespace

TEST(Pliki, PlikBezPrawaZapisuZostajeJakByl) {
  DrzewoTestowe d;
  const QByteArray stary(306, 'f');
  d.Zapisz("Admini/firma.dat", stary);
  const QString plik = d.Sciezka("Admini/firma.dat");
  ASSERT_EQ(::chmod(QFile::encodeName(plik).constData(), 0444), 0);
  // Refused by its mode bits, also for root.
  EXPECT_EQ(KodBledu([&] { pliki::ZapiszPlik(plik, QByteArray(306, 'n')); }), 5);
  EXPECT_EQ(d.Czytaj("Admini/firma.dat"), stary);
  EXPECT_EQ(PlikiW(d.Sciezka("Admini")), QStringList{"firma.dat"});
  EXPECT_EQ(Tryb(plik), 0444u);
  // A record file is opened for writing as well, so reading agrees; a text file reads.
  EXPECT_EQ(KodBledu([&] { pliki::CzytajRekord(plik, 306); }), 5);
  EXPECT_EQ(pliki::CzytajTekst(plik), QString(306, 'f'));
  // Any write bit lets it be written again, keeping the mode.
  ::chmod(QFile::encodeName(plik).constData(), 0640);
  pliki::ZapiszPlik(plik, "nowy");
  EXPECT_EQ(d.Czytaj("Admini/firma.dat"), QByteArray("nowy"));
  EXPECT_EQ(Tryb(plik), 0640u);
}

TEST(Pliki, DowiazanieZapisujeWskazanyPlik) {
  DrzewoTestowe d({"Szkolenia", "Inne"});
  d.Zapisz("Inne/kurs.szk", "stary");
  const QString link = d.Sciezka("Szkolenia/kurs.szk");
  ASSERT_EQ(::symlink("../Inne/kurs.szk", QFile::encodeName(link).constData()), 0);
  pliki::ZapiszPlik(link, "nowy");
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(d.Czytaj("Inne/kurs.szk"), QByteArray("nowy"));
  EXPECT_EQ(pliki::CzytajRekord(link, 4), QByteArray("nowy"));
  EXPECT_EQ(PlikiW(d.Sciezka("Inne")), QStringList{"kurs.szk"});
  // A link to a link, and a link whose file is yet to be made.
  ASSERT_EQ(::symlink(QFile::encodeName(link).constData(), QFile::encodeName(d.Sciezka("drugi.szk")).constData()), 0);
  pliki::ZapiszPlik(d.Sciezka("drugi.szk"), "trzeci");
  EXPECT_EQ(d.Czytaj("Inne/kurs.szk"), QByteArray("trzeci"));
  ASSERT_EQ(::symlink("Inne/nowy.szk", QFile::encodeName(d.Sciezka("pusty.szk")).constData()), 0);
  pliki::ZapiszPlik(d.Sciezka("pusty.szk"), "utworzony");
  EXPECT_TRUE(QFileInfo(d.Sciezka("pusty.szk")).isSymLink());
  EXPECT_EQ(d.Czytaj("Inne/nowy.szk"), QByteArray("utworzony"));
  // A protected file behind a link stays protected.
  ::chmod(QFile::encodeName(d.Sciezka("Inne/kurs.szk")).constData(), 0444);
  EXPECT_EQ(KodBledu([&] { pliki::ZapiszPlik(link, "x"); }), 5);
  EXPECT_EQ(d.Czytaj("Inne/kurs.szk"), QByteArray("trzeci"));
}

TEST(Pliki, NazwaTakDlugaJakPozwalaSystemPlikow) {
  DrzewoTestowe d;
  for (int dlugosc : {248, 250, 255}) {
    const QString nazwa = QString(dlugosc - 4, QLatin1Char('k')) + QStringLiteral(".szk");
    pliki::ZapiszPlik(d.Sciezka("Szkolenia/" + nazwa), QByteArray(dlugosc, 'z'));
    EXPECT_EQ(d.Czytaj("Szkolenia/" + nazwa), QByteArray(dlugosc, 'z')) << dlugosc;
  }
  EXPECT_EQ(PlikiW(d.Sciezka("Szkolenia")).size(), 3);
}

TEST(Pliki, PotokZamiastPlikuNieWstrzymujeProgramu) {
  DrzewoTestowe d;
  const QString potok = d.Sciezka("Admini/firma.dat");
  ASSERT_EQ(::mkfifo(QFile::encodeName(potok).constData(), 0666), 0);
  ::alarm(20);  // a read that waits ends the test program instead of hanging it
  EXPECT_EQ(KodBledu([&] { pliki::CzytajRekord(potok, 306); }), 5);
  EXPECT_EQ(KodBledu([&] { pliki::CzytajTekst(potok); }), 5);
  EXPECT_EQ(KodBledu([&] { pliki::CzytajPlik(potok); }), 5);
  EXPECT_EQ(KodBledu([&] { pliki::ZapiszPlik(potok, "x"); }), 5);
  EXPECT_EQ(KodBledu([&] { pliki::CzytajTekst("/dev/null"); }), 5);
  ::alarm(0);
  EXPECT_TRUE(QFileInfo(potok).exists());
  EXPECT_FALSE(QFileInfo(potok).isFile());
  EXPECT_EQ(PlikiW(d.Sciezka("Admini")), QStringList{"firma.dat"});

  // A socket cannot even be opened; it is no file either.
  const QByteArray gniazdo = QFile::encodeName(d.Sciezka("Admini/panel.dat"));
  sockaddr_un adres{};
  adres.sun_family = AF_UNIX;
  if (gniazdo.size() >= qsizetype(sizeof adres.sun_path)) GTEST_SKIP() << "the temporary folder's path is too long";
  std::memcpy(adres.sun_path, gniazdo.constData(), gniazdo.size());
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&adres), sizeof adres), 0);
  const QString sciezkaGniazda = QFile::decodeName(gniazdo);
  EXPECT_EQ(KodBledu([&] { pliki::CzytajRekord(sciezkaGniazda, 50); }), 5);
  EXPECT_EQ(KodBledu([&] { pliki::CzytajTekst(sciezkaGniazda); }), 5);
  EXPECT_EQ(KodBledu([&] { pliki::ZapiszPlik(sciezkaGniazda, "x"); }), 5);
  ::close(s);
}

// A shared folder that takes no new file, while the file in it may be written.
TEST(Pliki, FolderBezNowychPlikowZapisujeWMiejscuIOddajeStareBajty) {
  DrzewoTestowe d;
  const QString folder = d.Sciezka("Admini");
  const QString plik = d.Sciezka("Admini/panel.dat");
  const QByteArray stary(50, 's');
  d.Zapisz("Admini/panel.dat", stary);
  const uid_t obcy = 65534;
  const bool root = ::geteuid() == 0;
  if (root) {
    // Root writes into any folder: the save runs as another user, who owns the file only.
    ::chmod(QFile::encodeName(d.Korzen()).constData(), 0755);
    if (::chown(QFile::encodeName(plik).constData(), obcy, obcy) != 0) GTEST_SKIP() << "cannot give the file away";
  }
  ::chmod(QFile::encodeName(folder).constData(), 0555);
  const WynikDziecka w = WDziecku([&] {
    if (root && (::setgid(obcy) != 0 || ::setuid(obcy) != 0)) return QByteArray("pominiety");
    if (::access(QFile::encodeName(folder).constData(), W_OK) == 0) return QByteArray("pominiety");
    QByteArray raport = Kod([&] { pliki::ZapiszPlik(plik, QByteArray(80, 'n')); });
    raport += ' ' + pliki::CzytajPlik(plik);
    // A write that fails half-way puts the old bytes back.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit maly{200, 200};
    setrlimit(RLIMIT_FSIZE, &maly);
    raport += ' ' + Kod([&] { pliki::ZapiszPlik(plik, QByteArray(1000, 'd')); });
    raport += ' ' + pliki::CzytajPlik(plik);
    return raport;
  });
  ::chmod(QFile::encodeName(folder).constData(), 0755);
  if (w.raport == "pominiety") GTEST_SKIP() << "the folder cannot be made to refuse a new file here";
  ASSERT_TRUE(w.zakonczone);
  EXPECT_EQ(w.raport, "0 " + QByteArray(80, 'n') + " 101 " + QByteArray(80, 'n'));
  EXPECT_EQ(PlikiW(folder), QStringList{"panel.dat"});
}

// Once the new file is in place the save is done, whether or not the folder
// could be synced after it.
TEST(Pliki, NieudanaSynchronizacjaFolderuPoZamianieToUdanyZapis) {
  DrzewoTestowe d;
  d.Zapisz("Admini/panel.dat", "stary");
  const AwariaSynchronizacjiFolderu awaria;
  EXPECT_EQ(Kod([&] { pliki::ZapiszPlik(d.Sciezka("Admini/panel.dat"), "nowy"); }), "0");
  EXPECT_EQ(Kod([&] { pliki::ZapiszTekst(d.Sciezka("Admini/nowy.txt"), "tekst"); }), "0");
  EXPECT_GE(awaria.Ile(), 2);  // the failure was met, not passed by
  EXPECT_EQ(d.Czytaj("Admini/panel.dat"), QByteArray("nowy"));
  EXPECT_EQ(d.Czytaj("Admini/nowy.txt"), QByteArray("tekst"));
  EXPECT_EQ(PlikiW(d.Sciezka("Admini")), (QStringList{"nowy.txt", "panel.dat"}));
}

// ------------------------------------------------------------ file-size limit

// As the programs start: the default action of SIGXFSZ would end the process
// in the middle of a write and leave the temporary file behind.
TEST(Pliki, ZapisPonadLimitRozmiaruZglaszaPelnyDysk) {
  DrzewoTestowe d;
  d.Zapisz("Admini/panel.dat", "stary");
  auto zapisPonadLimit = [&](bool jakWProgramie) {
    return WDziecku([&] {
      std::signal(SIGXFSZ, SIG_DFL);
      if (jakWProgramie) proces::UstawSygnaly();
      rlimit maly{100, 100};
      setrlimit(RLIMIT_FSIZE, &maly);
      return Kod([&] { pliki::ZapiszPlik(d.Sciezka("Admini/panel.dat"), QByteArray(1000, 'n')); }) + ' ' +
             PlikiW(d.Sciezka("Admini")).join(',').toUtf8();
    });
  };
  const WynikDziecka program = zapisPonadLimit(true);
  ASSERT_TRUE(program.zakonczone) << program.sygnal;
  EXPECT_EQ(program.raport, "101 panel.dat");
  EXPECT_EQ(d.Czytaj("Admini/panel.dat"), QByteArray("stary"));
  // Without it the signal ends the process: what the test guards against is real.
  const WynikDziecka bez = zapisPonadLimit(false);
  EXPECT_FALSE(bez.zakonczone);
  EXPECT_EQ(bez.sygnal, SIGXFSZ);
}

// A program started from a terminal through a pipe, or by a launcher whose log
// has gone, writes Qt's warnings to an output no one reads any more: the
// warning is lost and the program goes on.
TEST(Pliki, OstrzezenieDoZamknietejRuryNieKonczyProgramu) {
  auto ostrzezenie = [](bool jakWProgramie) {
    return WDziecku([&] {
      std::signal(SIGPIPE, SIG_DFL);
      if (jakWProgramie) proces::UstawSygnaly();
      int rura[2];
      if (::pipe(rura) != 0) return QByteArray("brak rury");
      ::close(rura[0]);
      ::dup2(rura[1], STDERR_FILENO);
      qWarning("nikt tego nie czyta");
      return QByteArray("dalej");
    });
  };
  const WynikDziecka program = ostrzezenie(true);
  ASSERT_TRUE(program.zakonczone) << program.sygnal;
  EXPECT_EQ(program.raport, "dalej");
  const WynikDziecka bez = ostrzezenie(false);
  EXPECT_FALSE(bez.zakonczone);
  EXPECT_EQ(bez.sygnal, SIGPIPE);
}
