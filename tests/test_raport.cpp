/*
 * Tests the report of courses past their validity date and the report's printing, saving and
 * loading. The fixture opens the report panel, and each test writes course records built by Rekord
 * into Szkolenia, sets the report day, presses search and checks the results. The counters are
 * Label42 for files searched and Label43 for courses listed, and the report lands in Memo3 and in
 * Raporty/raport.rap as Windows-1250 text ending each line with CRLF. Printing is checked through
 * a recording printer and file choices through scripted dialogs, so no test needs a real device or
 * user.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cmath>
#include <limits>

#include <sys/stat.h>

#include "cp1250.h"
#include "daty.h"
#include "drukarka_testowa.h"
#include "memo_pliki.h"
#include "okno_testowe.h"

// Lets gtest show QString values in failure messages as quoted text rather than as raw bytes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {
using W = WywolanieDrukarki;
using T = TDaneSzkolenia;
constexpr int D = 12;  // dots a unit at 300 dpi
// Fixed times of day for the default validity and start dates; the time matters, since a validity
// later in the day than the picker's time is not yet past (see the 19:00 case below).
const QTime kCzasWaznosci(10, 33, 51, 946);
const QTime kCzasOd(10, 29, 59, 608);

// Input for one course file: the defaults give a completed course (status index 3) from 2012-03-05
// valid until 2015-03-07, and aggregate initialisation fills zaklad1, zaklad2, zaklad3, typ, then
// status, which the 1,100-file test uses to set status 2.
struct Kurs {
  QString zaklad1, zaklad2, zaklad3, typ;
  int status = 3;
  double od = daty::DoOle(QDate(2012, 3, 5), kCzasOd);
  double waznosc = daty::DoOle(QDate(2015, 3, 7), kCzasWaznosci);
  QString statusTekst = QStringLiteral("Zrealizowane");
};

// Builds the raw bytes of a .szk file by placing each field at its offset with a fixed length.
// Status text and status index are stored apart, and the search goes by the index alone (the "only
// the index counts" case).
QByteArray Rekord(const Kurs& k) {
  TDaneSzkolenia r;
  r.UstawTekst(T::OfZaklad1, T::DlugoscZakladu, k.zaklad1);
  r.UstawTekst(T::OfZaklad2, T::DlugoscZakladu, k.zaklad2);
  r.UstawTekst(T::OfZaklad3, T::DlugoscZakladu, k.zaklad3);
  r.UstawTekst(T::OfTypTekst, T::DlugoscTypu, k.typ);
  r.UstawTekst(T::OfStatusTekst, T::DlugoscTypu, k.statusTekst);
  r.UstawBajt(T::OfStatusIndeks, k.status);
  r.UstawData(T::OfDataOd, k.od);
  r.UstawData(T::OfDataWaznosci, k.waznosc);
  r.UstawKomorke(1, 1, QStringLiteral("Jan"));
  return r.Bajty();
}

// Each test starts with a Raporty folder and the report panel already open, so every search has a
// place to write raport.rap.
struct Raport : OknoTestowe {
  void SetUp() override {
    OknoTestowe::SetUp();
    QDir(drzewo->Korzen()).mkdir(QStringLiteral("Raporty"));
    Wykonaj(*okno, &Tbaza_f::SpeedButton6Click);
  }
  void Dodaj(const QString& nazwa, const Kurs& k) { drzewo->Zapisz("Szkolenia/" + nazwa, Rekord(k)); }
  // Removes files only; a folder made under Szkolenia needs its own rmdir.
  void UsunKursy() {
    QDir s(drzewo->Sciezka("Szkolenia"));
    for (const QString& n : s.entryList(QDir::Files)) s.remove(n);
  }
  void Szukaj() { Wykonaj(*okno, &Tbaza_f::SpeedButton12Click); }
  // The report file decoded from Windows-1250, for comparing with Polish text.
  QString PlikRaportu() const { return cp1250::dekoduj(drzewo->Czytaj("Raporty/raport.rap")); }
  // Only the information messages from the dialog log, leaving errors and questions out.
  QStringList Powiadomienia() const { return dialogi.zapis.filter(QStringLiteral("informacja:")); }
};

// The picker keeps its own time of day, 18:41:49.419, which decides the borderline cases in the
// next test.
TEST_F(Raport, PanelIJegoOtwarcie) {
  EXPECT_EQ(okno->na_dzien->CzasDnia(), QTime(18, 41, 49, 419));
  EXPECT_FALSE(okno->Panel3->isHidden());
  EXPECT_FALSE(okno->Memo2->isEnabled());
  EXPECT_EQ(TekstMemo(okno->Memo2),
            "Odszukanie szkoleń z mijającym terminem ważności na podany \ndzień dotyczy tylko szkoleń ze statusem "
            "Zrealizowane.");
  const std::pair<SpeedButton*, const char*> przyciski[] = {
      {okno->SpeedButton12, "Szukaj"},        {okno->SpeedButton13, "Rezygnuj"},
      {okno->SpeedButton20, "Drukuj raport"}, {okno->SpeedButton21, "Czytaj raport"},
      {okno->SpeedButton22, "Zapisz raport"}};
  for (const auto& [b, tytul] : przyciski) {
    EXPECT_EQ(b->parentWidget(), okno->Panel3);
    EXPECT_EQ(b->text(), QString::fromUtf8(tytul));
  }
  QStringList etykiety;
  for (const QLabel* l : okno->Panel3->findChildren<QLabel*>()) etykiety << l->text();
  for (const char* t : {"Odszukanie szakoleń ", "Raport na dzień :", "Raport", "Przeszukano plików szkoleń",
                        "Termin przekroczyło"})
    EXPECT_TRUE(etykiety.contains(QString::fromUtf8(t))) << t;

  // Every opening: today's date at the picker's own time, an empty report.
  okno->na_dzien->setDate(QDate(2015, 3, 7));
  okno->Memo3->setPlainText(QStringLiteral("stary raport"));
  // Rezygnuj only hides the panel and keeps the old report; opening the panel again resets the day
  // to today (2026-12-15 in these tests, also seen in the empty-folder heading) and clears the
  // report.
  okno->SpeedButton13->click();
  EXPECT_TRUE(okno->Panel3->isHidden());
  EXPECT_EQ(TekstMemo(okno->Memo3), "stary raport");  // kept until the next opening
  okno->SpeedButton6->click();
  EXPECT_EQ(okno->na_dzien->date(), QDate(2026, 12, 15));
  EXPECT_TRUE(TekstMemo(okno->Memo3).isEmpty());
  // With an empty report, printing and saving stay disabled once Tik() has run.
  Tik();
  EXPECT_FALSE(okno->SpeedButton20->isEnabled());
  EXPECT_FALSE(okno->SpeedButton22->isEnabled());
}

// A course is listed when its status index is 3 and its validity falls no later than the chosen
// day at the picker's time. For example, 1899-12-29 18:00 is listed on 1899-12-29 because 18:00 is
// before 18:41. Damaged values are clamped: NaN reads as the epoch, 1899-12-30, and so is past by
// 1900-01-01, while 1e300 reads as 9999-12-31, one day after the chosen day.
TEST_F(Raport, StatusIDataWaznosciDecyduja) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Przypadek {
    const char* opis;
    int status;
    const char* statusTekst;
    double waznosc;
    QDate dzien;
    bool naLiscie;
  };
  const double w = daty::DoOle(QDate(2015, 3, 7), kCzasWaznosci);
  const Przypadek tabela[] = {
      {"the validity day itself", 3, "Zrealizowane", w, QDate(2015, 3, 7), true},
      {"a day later", 3, "Zrealizowane", w, QDate(2015, 3, 8), true},
      {"a day before", 3, "Zrealizowane", w, QDate(2015, 3, 6), false},
      {"the time of day decides", 3, "Zrealizowane", daty::DoOle(QDate(2015, 3, 7), QTime(19, 0)), QDate(2015, 3, 7),
       false},
      {"only the index counts", 3, "Bieżące", w, QDate(2020, 1, 1), true},
      {"current", 2, "Zrealizowane", w, QDate(2020, 1, 1), false},
      {"archived", 1, "Archiwum", w, QDate(2020, 1, 1), false},
      {"no status", 0, "", w, QDate(2020, 1, 1), false},
      {"typed status", 255, "Zrealizowane", w, QDate(2020, 1, 1), false},
      {"before 1900", 3, "", daty::DoOle(QDate(1899, 12, 29), QTime(18, 0)), QDate(1899, 12, 29), true},
      {"damaged: NaN is the epoch", 3, "", nan, QDate(1900, 1, 1), true},
      {"damaged: huge is the last day", 3, "", 1e300, QDate(9999, 12, 30), false},
      {"damaged: far past is the first day", 3, "", -1e300, QDate(100, 1, 1), true},
  };
  // Each case starts from a folder holding one file, so the searched count is always 1 and only
  // the listed count varies.
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.opis);
    UsunKursy();
    Kurs k;
    k.status = p.status;
    k.statusTekst = QString::fromUtf8(p.statusTekst);
    k.waznosc = p.waznosc;
    Dodaj("kurs.szk", k);
    okno->na_dzien->setDate(p.dzien);
    Szukaj();
    ASSERT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join(",").toStdString();
    EXPECT_EQ(okno->Label42->text(), "1");
    EXPECT_EQ(okno->Label43->text(), p.naLiscie ? "1" : "0");
  }
  // Damaged dates are written as the course reader shows them.
  UsunKursy();
  // The report shows the clamped dates: a start of 1e300 as 9999-12-31 and a NaN validity as
  // 1899-12-30.
  Kurs k;
  k.od = 1e300;
  k.waznosc = nan;
  Dodaj("kurs.szk", k);
  okno->na_dzien->setDate(QDate(2000, 1, 1));
  Szukaj();
  const QStringList linie = LinieMemo(okno->Memo3);
  ASSERT_EQ(linie.size(), 9);
  EXPECT_EQ(linie[6], "Data szkolenia 9999-12-31");
  EXPECT_EQ(linie[7], "Data ważności 1899-12-30");
}

// Seven files with status indexes 0, 1 and 2 are searched but never listed, leaving three of ten
// on the report.
TEST_F(Raport, DziesiecPlikowTrzyNaLiscie) {
  for (int i = 0; i < 7; ++i) {
    Kurs k;
    k.zaklad1 = QStringLiteral("Nie %1").arg(i);
    k.status = i % 3;
    Dodaj(QStringLiteral("n%1.szk").arg(i), k);
  }
  Kurs a{QStringLiteral("Zakład Energetyczny"), QStringLiteral("ul. Świętokrzyska 12"), QStringLiteral("00-916 Warszawa"),
         QStringLiteral("PPOŻ")};
  Kurs b{QStringLiteral("Bez typu"), QString(), QString(), QString()};
  b.od = daty::DoOle(QDate(2009, 11, 30), kCzasOd);
  b.waznosc = daty::DoOle(QDate(2010, 1, 2), kCzasWaznosci);
  Kurs c{QStringLiteral("Huta"), QStringLiteral("Łódź"), QString(), QStringLiteral("typ wpisany ręcznie")};
  // The listing's order: names without regard to case.
  Dodaj("b.szk", b);
  Dodaj("C.SZK", c);
  Dodaj("A.szk", a);
  okno->na_dzien->setDate(QDate(2015, 3, 7));
  Szukaj();
  ASSERT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join(",").toStdString();
  EXPECT_EQ(okno->Label42->text(), "10");
  EXPECT_EQ(okno->Label43->text(), "3");
  EXPECT_EQ(Powiadomienia(), QStringList{"informacja: Przeszukiwanie bazy szkoleń zakończone."});

  const char* const kreska = "====================================";
  // The heading and a blank line, then seven lines for each course plus a separator line: 2 + 3 *
  // 7 = 23.
  const QStringList oczekiwane = {
      "Wykaz szkoleń z przekroczoną datą ważności na dzień 2015-03-07", "",
      "Zakład Energetyczny", "ul. Świętokrzyska 12", "00-916 Warszawa", "Typ szkolenia PPOŻ",
      "Data szkolenia 2012-03-05", "Data ważności 2015-03-07", kreska,
      "Bez typu", "", "", "Typ szkolenia ", "Data szkolenia 2009-11-30", "Data ważności 2010-01-02", kreska,
      "Huta", "Łódź", "", "Typ szkolenia typ wpisany ręcznie", "Data szkolenia 2012-03-05",
      "Data ważności 2015-03-07", kreska};
  ASSERT_EQ(oczekiwane.size(), 23);
  // Every line ends in CRLF, the last one included, and the text is encoded in Windows-1250; the
  // memo holds the same lines.
  EXPECT_EQ(drzewo->Czytaj("Raporty/raport.rap"), cp1250::koduj(oczekiwane.join("\r\n") + "\r\n"));
  EXPECT_EQ(LinieMemo(okno->Memo3), oczekiwane);
  Tik();
  EXPECT_TRUE(okno->SpeedButton20->isEnabled());
  EXPECT_TRUE(okno->SpeedButton22->isEnabled());
}

// A course file copied from Windows keeps its name in Windows-1250 bytes: the
// search opens it by those bytes, and it agrees with the count at start-up.
TEST_F(Raport, NazwaWWindows1250MiedzyInnymi) {
  // The window is rebuilt so that its start-up count (Label77) sees all three files, the one named
  // in Windows-1250 bytes included.
  Dodaj("a.szk", Kurs{QStringLiteral("Pierwsza")});
  ASSERT_TRUE(drzewo->ZapiszPodBajtami("Szkolenia", "b\xB3\xF3" "d\x9F.szk", Rekord(Kurs{QStringLiteral("Druga z Łodzi")})));
  Dodaj("c.szk", Kurs{QStringLiteral("Trzecia")});

  okno.reset();
  okno = std::make_unique<Tbaza_f>();
  EXPECT_EQ(okno->Label77->text(), "3");
  Wykonaj(*okno, &Tbaza_f::SpeedButton6Click);
  okno->na_dzien->setDate(QDate(2015, 3, 7));
  Szukaj();
  ASSERT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join(",").toStdString();
  EXPECT_EQ(okno->Label42->text(), "3");
  EXPECT_EQ(okno->Label43->text(), "3");
  const QStringList linie = LinieMemo(okno->Memo3);
  ASSERT_EQ(linie.size(), 2 + 3 * 7);
  EXPECT_EQ((QStringList{linie[2], linie[9], linie[16]}), (QStringList{"Pierwsza", "Druga z Łodzi", "Trzecia"}));
}

// Counters left over from before are reset to 0, the file holds only the heading and a blank line,
// and the end-of-search notice still appears once.
TEST_F(Raport, PustyFolder) {
  okno->Label43->setText(QStringLiteral("7"));
  Szukaj();
  ASSERT_TRUE(dialogi.bledy.isEmpty());
  EXPECT_EQ(okno->Label42->text(), "0");
  EXPECT_EQ(okno->Label43->text(), "0");
  EXPECT_EQ(PlikRaportu(), "Wykaz szkoleń z przekroczoną datą ważności na dzień 2026-12-15\r\n\r\n");
  EXPECT_EQ(LinieMemo(okno->Memo3).size(), 2);
  EXPECT_EQ(Powiadomienia().size(), 1);
}

// The error box names the file that stopped the search on its second line.
TEST_F(Raport, PlikNieDoOdczytuPrzerywaWyszukiwanie) {
  // Each case puts a broken b.szk between the readable a.szk and c.szk, so the search reads a.szk
  // and then stops at b.szk.
  struct Przypadek {
    const char* opis;
    std::function<void(DrzewoTestowe&)> zepsuj;
    const char* blad;
    const char* nazwa;  // of the failing file, as the message shows it
  };
  const Przypadek tabela[] = {
      {"shorter than a record", [](DrzewoTestowe& d) { d.Zapisz("Szkolenia/b.szk", QByteArray(82055, 'x')); },
       "Read beyond end of file", "b.szk"},
      {"1,000 bytes", [](DrzewoTestowe& d) { d.Zapisz("Szkolenia/b.szk", QByteArray(1000, 'x')); },
       "Read beyond end of file", "b.szk"},
      {"empty", [](DrzewoTestowe& d) { d.Zapisz("Szkolenia/b.szk", QByteArray()); }, "Read beyond end of file", "b.szk"},
      {"a folder", [](DrzewoTestowe& d) { QDir(d.Sciezka("Szkolenia")).mkdir("b.szk"); }, "File access denied", "b.szk"},
      // A course file is opened for writing as well: one no one may write stops the search, also for root.
      {"read-only",
       [](DrzewoTestowe& d) {
         d.Zapisz("Szkolenia/b.szk", Rekord(Kurs{QStringLiteral("Chroniona")}));
         ::chmod(QFile::encodeName(d.Sciezka("Szkolenia/b.szk")).constData(), 0444);
       },
       "File access denied", "b.szk"},
      // Named as it reads in Windows-1250; last, since only the tree's end removes it.
      {"a Windows-1250 name",
       [](DrzewoTestowe& d) { ASSERT_TRUE(d.ZapiszPodBajtami("Szkolenia", "b\xB3\xF3" "d\x9F.szk", QByteArray(1000, 'x'))); },
       "Read beyond end of file", "błódź.szk"},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.opis);
    UsunKursy();
    // The "a folder" case leaves a directory named b.szk behind, which UsunKursy does not remove.
    QDir(drzewo->Sciezka("Szkolenia")).rmdir("b.szk");
    // The logs are cleared so that the single-message check counts only this run's dialogs.
    dialogi.zapis.clear();
    dialogi.bledy.clear();
    Kurs a{QStringLiteral("Pierwsza")};
    Dodaj("a.szk", a);
    p.zepsuj(*drzewo);
    Dodaj("c.szk", Kurs{QStringLiteral("Trzecia")});
    okno->Label43->setText(QStringLiteral("7"));
    okno->Memo3->setPlainText(QStringLiteral("poprzedni"));
    Szukaj();
    // One message of two lines, and nothing after it.
    EXPECT_EQ(dialogi.bledy, QStringList{QString::fromUtf8(p.blad) + "\n" + Plik(QString::fromUtf8(p.nazwa))});
    EXPECT_EQ(dialogi.zapis.size(), 1);
    // The searched count already shows all three files when the search stops, while the listed
    // count and the memo are left as they were before the search.
    EXPECT_EQ(okno->Label42->text(), "3");
    EXPECT_EQ(okno->Label43->text(), "7");
    EXPECT_TRUE(TekstMemo(okno->Memo3).isEmpty());
    // The report holds what was listed before the failing file.
    const QStringList linie = PlikRaportu().split("\r\n");
    // The heading, the blank line and a.szk's seven lines, plus the empty piece that split leaves
    // after the final CRLF: 2 + 7 + 1.
    ASSERT_EQ(linie.size(), 2 + 7 + 1);
    EXPECT_EQ(linie[2], "Pierwsza");
  }
}

// Without a Raporty folder the report file cannot be created, so the search ends with that error
// and no end-of-search notice; the listed count keeps its old 7.
TEST_F(Raport, BrakFolderuRaportow) {
  Dodaj("a.szk", Kurs{QStringLiteral("Pierwsza")});
  QDir(drzewo->Korzen()).rmdir(QStringLiteral("Raporty"));
  okno->Label43->setText(QStringLiteral("7"));
  Szukaj();
  EXPECT_EQ(dialogi.bledy, QStringList{"Invalid filename"});
  EXPECT_EQ(okno->Label42->text(), "1");
  EXPECT_EQ(okno->Label43->text(), "7");
  EXPECT_TRUE(TekstMemo(okno->Memo3).isEmpty());
  EXPECT_TRUE(Powiadomienia().isEmpty());
}

// 1,100 files with status 2 are written, then the first and last by name are overwritten as
// completed courses; zero-padded names keep k0000 first and k1099 last.
TEST_F(Raport, PonadTysiacPlikowPrzeszukanych) {
  const QByteArray zwykly = Rekord(Kurs{QStringLiteral("x"), {}, {}, {}, 2});
  for (int i = 0; i < 1100; ++i) drzewo->Zapisz(QStringLiteral("Szkolenia/k%1.szk").arg(i, 4, 10, QLatin1Char('0')), zwykly);
  Dodaj("k1099.szk", Kurs{QStringLiteral("Ostatni")});
  Dodaj("k0000.szk", Kurs{QStringLiteral("Pierwszy")});
  Szukaj();
  ASSERT_TRUE(dialogi.bledy.isEmpty());
  EXPECT_EQ(okno->Label42->text(), "1100");
  EXPECT_EQ(okno->Label43->text(), "2");
  const QStringList linie = LinieMemo(okno->Memo3);
  ASSERT_EQ(linie.size(), 16);
  EXPECT_EQ(linie[2], "Pierwszy");
  EXPECT_EQ(linie[9], "Ostatni");
}

// A course open on screen must come through a search untouched: its record bytes, fields, title,
// unsaved cell edit, save-file name and lock all stay as they were.
TEST_F(Raport, KursNaEkranieZostajeJakByl) {
  Kurs archiwalny{QStringLiteral("Na ekranie"), QStringLiteral("ulica"), QStringLiteral("miasto"), QStringLiteral("BHP rob")};
  archiwalny.status = 1;
  archiwalny.statusTekst = QStringLiteral("Archiwum");
  Dodaj("ekran.szk", archiwalny);
  Dodaj("inny.szk", Kurs{QStringLiteral("Inny zakład"), QStringLiteral("druga"), QStringLiteral("trzecia"),
                         QStringLiteral("PPOMOC")});
  okno->SpeedButton13->click();
  Czytaj("ekran.szk");
  Tik();
  ASSERT_EQ(Blokada(), "zablokowany");
  const QByteArray przed = okno->BiezacyKurs.Bajty();
  auto ekran = [this] {
    return QStringList{okno->zaklad1->text(), okno->zaklad2->text(), okno->zaklad3->text(),
                       okno->typ_szkolenia->Text(), okno->status_szkolenia->Text(),
                       okno->data_waznosci->date().toString(Qt::ISODate), okno->windowTitle()};
  };
  const QStringList ekranPrzed = ekran();
  ASSERT_EQ(ekranPrzed[0], "Na ekranie");
  ASSERT_EQ(ekranPrzed[4], "Archiwum");
  okno->lista->UstawKomorke(2, 1, QStringLiteral("Kowalski"));  // an edit not yet saved

  okno->SpeedButton6->click();
  okno->na_dzien->setDate(QDate(2020, 1, 1));
  // On 2020-01-01 only inny.szk is listed, because the course on screen has status index 1.
  Szukaj();
  ASSERT_TRUE(dialogi.bledy.isEmpty());
  EXPECT_EQ(okno->Label43->text(), "1");
  EXPECT_TRUE(okno->BiezacyKurs.Bajty() == przed);
  EXPECT_EQ(ekran(), ekranPrzed);
  EXPECT_EQ(okno->lista->Cells(2, 1), "Kowalski");
  EXPECT_EQ(okno->SaveDialog1.FileName, Plik("ekran.szk"));
  Tik();
  EXPECT_EQ(Blokada(), "zablokowany");
  // A later re-save writes the course on screen, not the last one searched.
  okno->ZapiszBiezacyKurs();
  const TDaneSzkolenia zapisany = TDaneSzkolenia::Czytaj(Plik("ekran.szk"));
  EXPECT_EQ(zapisany.Tekst(T::OfZaklad1, T::DlugoscZakladu), "Na ekranie");
  EXPECT_EQ(zapisany.Komorka(2, 1), "Kowalski");
  EXPECT_EQ(zapisany.StatusIndeks(), 1);
}

TEST_F(Raport, DrukowanieStronami51Linii) {
  DrukarkaRejestrujaca drukarka{300, 300};
  // When the print question is answered no, nothing reaches the printer.
  dialogi.Nie();
  okno->Memo3->setPlainText(QStringLiteral("linia"));
  Wykonaj(*okno, &Tbaza_f::SpeedButton20Click);
  EXPECT_TRUE(drukarka.zapis.empty());

  struct Przypadek {
    int linii;
    int strony;
    int naOstatniej;
  };
  // Pages hold 51 lines. For example, 52 lines give two pages with one line on the last, and 102
  // lines fill three pages' worth of slots with an empty third page count of 0 because line index
  // 101 is the last on page 2.
  for (const Przypadek& p : {Przypadek{1, 1, 1}, {50, 1, 50}, {51, 2, 0}, {52, 2, 1}, {102, 3, 0}, {103, 3, 1}}) {
    SCOPED_TRACE(p.linii);
    drukarka.zapis.clear();
    QStringList linie;
    for (int i = 1; i <= p.linii; ++i) linie << (i == 2 ? QString() : QStringLiteral("L%1").arg(i));
    // A final line break, as a loaded report has, opens no further line.
    okno->Memo3->setPlainText(linie.join("\n") + "\n");
    dialogi.Tak();
    Wykonaj(*okno, &Tbaza_f::SpeedButton20Click);
    ASSERT_TRUE(dialogi.bledy.isEmpty());
    EXPECT_EQ(drukarka.Strony(), p.strony);
    const auto teksty = drukarka.Teksty();
    ASSERT_EQ(int(teksty.size()), p.linii);
    for (int i = 0; i < p.linii; ++i) {
      EXPECT_EQ(teksty[i].tekst, linie[i]);
      // Line index i goes to page i / 51 + 1 at y = (5 + 5 * (i % 51)) units, so index 51 starts
      // page 2 at y = 5 * D = 60 dots.
      EXPECT_EQ(teksty[i].strona, i / 51 + 1);
      EXPECT_EQ(teksty[i].x1, 10 * D);
      EXPECT_EQ(teksty[i].y1, (5 + 5 * (i % 51)) * D);
      EXPECT_EQ(teksty[i].czcionka.nazwa, "Arial");
      EXPECT_EQ(teksty[i].czcionka.wysokosc, -42);
    }
    int naOstatniej = 0;
    for (const W& t : teksty) naOstatniej += t.strona == p.strony;
    EXPECT_EQ(naOstatniej, p.naOstatniej);
    // Each run ends with a call that closes the print job.
    EXPECT_EQ(drukarka.zapis.back().rodzaj, W::Koniec);
  }
}

// A cancelled save dialog writes nothing. The dialog offers the Raporty folder and the name
// "Raport" plus the report day. A saved report uses CRLF and Windows-1250, and a no-break space is
// kept.
TEST_F(Raport, ZapisIOdczytRaportu) {
  okno->na_dzien->setDate(QDate(2012, 3, 5));
  okno->Memo3->setPlainText(QStringLiteral("Wykaz\n\nŻółć\u00a0x"));
  QDir(drzewo->Korzen()).mkdir(QStringLiteral("gdzie"));
  QDir::setCurrent(drzewo->Sciezka("gdzie"));  // where a file dialog may leave it
  dialogi.Anuluj();
  Wykonaj(*okno, &Tbaza_f::SpeedButton22Click);
  EXPECT_EQ(dialogi.ostatnieOpcje, (OpcjePliku{"Plik raportów|*.txt", "*.txt", "Raporty", "Raport 2012-03-05.txt", true}));
  EXPECT_TRUE(QDir(drzewo->Sciezka("Raporty")).entryList(QDir::Files).isEmpty());

  const QString plik = drzewo->Sciezka("Raporty/Raport 2012-03-05.txt");
  dialogi.Plik(plik);
  Wykonaj(*okno, &Tbaza_f::SpeedButton22Click);
  ASSERT_TRUE(dialogi.bledy.isEmpty());
  EXPECT_EQ(drzewo->Czytaj("Raporty/Raport 2012-03-05.txt"), cp1250::koduj(QStringLiteral("Wykaz\r\n\r\nŻółć\u00a0x")));
  // After a successful save, the current directory is the tree root again, wherever the dialog
  // left it.
  EXPECT_EQ(QDir::currentPath(), drzewo->Korzen());

  // A later day is proposed again, not the name last saved.
  okno->na_dzien->setDate(QDate(2013, 11, 9));
  dialogi.Anuluj();
  Wykonaj(*okno, &Tbaza_f::SpeedButton22Click);
  EXPECT_EQ(dialogi.ostatnieOpcje.nazwaPliku, "Raport 2013-11-09.txt");

  okno->Memo3->clear();
  QDir::setCurrent(drzewo->Sciezka("gdzie"));
  dialogi.Anuluj();
  Wykonaj(*okno, &Tbaza_f::SpeedButton21Click);
  // The open dialog starts in the absolute Raporty path with no name proposed. Cancelling it
  // leaves the current directory where it was.
  EXPECT_EQ(dialogi.ostatnieOpcje,
            (OpcjePliku{"Plik raportów|*.txt", "*.txt", drzewo->Korzen() + "/Raporty/", "", false}));
  EXPECT_EQ(QDir::currentPath(), drzewo->Sciezka("gdzie"));
  dialogi.Plik(plik);
  Wykonaj(*okno, &Tbaza_f::SpeedButton21Click);
  EXPECT_EQ(TekstMemo(okno->Memo3), QStringLiteral("Wykaz\n\nŻółć\u00a0x"));
  EXPECT_EQ(QDir::currentPath(), drzewo->Korzen());

  QDir::setCurrent(drzewo->Sciezka("gdzie"));
  // A missing file gives one "Cannot open file" error, leaves the memo empty and does not move the
  // current directory.
  dialogi.Plik(drzewo->Sciezka("Raporty/brak.txt"));
  Wykonaj(*okno, &Tbaza_f::SpeedButton21Click);
  ASSERT_EQ(dialogi.bledy.size(), 1);
  EXPECT_TRUE(dialogi.bledy[0].startsWith("Cannot open file")) << dialogi.bledy[0].toStdString();
  EXPECT_TRUE(TekstMemo(okno->Memo3).isEmpty());
  EXPECT_EQ(QDir::currentPath(), drzewo->Sciezka("gdzie"));
}

TEST(DatyRaportu, RokMiesiacDzien) {
  EXPECT_EQ(daty::TekstDatyRaportu(QDate(2012, 3, 5)), "2012-03-05");
  EXPECT_EQ(daty::TekstDatyRaportu(QDate(2011, 12, 25)), "2011-12-25");
  // Month and day are padded to two digits, but the year is not padded, so year 999 stays three
  // digits.
  EXPECT_EQ(daty::TekstDatyRaportu(QDate(999, 1, 2)), "999-01-02");
}
}  // namespace
