#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <csignal>
#include <sys/resource.h>

#include "bledy.h"
#include "drzewo.h"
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

QStringList PlikiW(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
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
