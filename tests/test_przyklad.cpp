// The demo sample: written once, and read back by the programs' own readers.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "cp1250.h"
#include "daty.h"
#include "firma_dane.h"
#include "memo_pliki.h"
#include "okno_testowe.h"
#include "pliki.h"
#include "przyklad.h"
#include "ustawienia_sieci.h"
#include "zbior_klientow.h"

namespace {

// Adds the Firmy and Raporty folders to the fixture's tree, because writing into a folder that
// does not exist fails, as KorzenKtoregoNieMa shows.
struct Przyklad : OknoTestowe {
  void SetUp() override {
    OknoTestowe::SetUp();
    for (const char* f : {"Firmy", "Raporty"}) QDir(drzewo->Korzen()).mkdir(QString::fromLatin1(f));
  }
  // Writes the sample under the tree root, dated today, and returns the names of the files it
  // created; the tests use that list to see what was written and what was left alone.
  QStringList Zapisz() { return przyklad::Zapisz(drzewo->Korzen(), zegar::Dzis()); }
};

// The first run writes all five sample files in this order. The current course is then opened as a
// user would open it, and its dates are checked relative to today, since the sample is dated on
// the day it is written.
TEST_F(Przyklad, KursyCzytaOknoARaportZnajdujeZrealizowany) {
  ASSERT_EQ(Zapisz(), QStringList({przyklad::kFirma, przyklad::kKursBiezacy, przyklad::kKursZrealizowany,
                                   przyklad::kKlienci, przyklad::kEtykietyInfo}));
  const QDate dzis = zegar::Dzis();

  Czytaj(QStringLiteral("przyklad_biezacy.szk"));
  ASSERT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join(",").toStdString();
  EXPECT_EQ(okno->zaklad3->text(), "90-001 Łódź");
  EXPECT_EQ(okno->status_szkolenia->Text(), "Bieżące");
  EXPECT_EQ(okno->status_szkolenia->ItemIndex(), 2);
  EXPECT_EQ(okno->typ_szkolenia->Text(), "BHP rob");
  // The current course runs from yesterday to today, and its validity lies after today, so it
  // stays off today's report.
  EXPECT_EQ(okno->data_szkolenia->date(), dzis.addDays(-1));
  EXPECT_EQ(okno->data_szkolenia_do->date(), dzis);
  EXPECT_GT(okno->data_waznosci->date(), dzis);
  EXPECT_EQ(okno->lista->Cells(2, 2), "Wiśniewska");
  EXPECT_EQ(okno->lista->Cells(5, 5), "PPOŻ");
  EXPECT_EQ(okno->lista->Cells(6, 5), daty::TekstDaty(dzis.addDays(-1)));
  EXPECT_EQ(okno->lista->Cells(7, 5), daty::TekstDaty(dzis));
  EXPECT_TRUE(okno->lista->Cells(1, 6).isEmpty());

  // Only the completed course is past its validity on today's report.
  Wykonaj(*okno, &Tbaza_f::SpeedButton6Click);
  // Today's search reads both course files (Label42 shows 2) and lists one of them (Label43 shows
  // 1).
  Wykonaj(*okno, &Tbaza_f::SpeedButton12Click);
  ASSERT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join(",").toStdString();
  EXPECT_EQ(okno->Label42->text(), "2");
  EXPECT_EQ(okno->Label43->text(), "1");
  const QStringList linie = LinieMemo(okno->Memo3);
  ASSERT_EQ(linie.size(), 9);
  EXPECT_EQ(linie[2], "Przedsiębiorstwo Handlowe Żurawiec");
  EXPECT_EQ(linie[5], "Typ szkolenia BHP admin");
  // The validity line sorts before today's, since year-month-day text with padded month and day
  // compares like the dates themselves.
  EXPECT_LT(linie[7], "Data ważności " + daty::TekstDatyRaportu(dzis));
}

TEST_F(Przyklad, FirmaIListaKlientowWFormatachProgramow) {
  Zapisz();
  // Read back through the programs' own readers, not by the bytes the writer intended.
  const TDaneFirmy firma = TDaneFirmy::Czytaj(drzewo->Sciezka("Admini/firma.dat"));
  EXPECT_EQ(firma.firma1, "Ośrodek Szkoleń BHP Przykład");
  EXPECT_EQ(firma.firma3, "00-001 Warszawa");
  // Polish letters in Windows-1250, one byte each.
  EXPECT_TRUE(drzewo->Czytaj("Admini/firma.dat").contains(cp1250::koduj(QStringLiteral("Ośrodek Szkoleń"))));

  const TZbiorKlientow z = TZbiorKlientow::Czytaj(drzewo->Sciezka("Firmy/klienci.dat"));
  // The stored name keeps its trailing space.
  EXPECT_EQ(LiniaPozycji(z, 0), "01 Zakład Mechaniczny Tokarz Sp. z o.o. ");
  EXPECT_EQ(LiniaPozycji(z, 3), "04 Gminny Ośrodek Kultury w Zalesiu");
  EXPECT_EQ(z.Tekst(TZbiorKlientow::info3, 2), "piekarnia@klos.example");
  EXPECT_TRUE(z.Wolna(4));
  // Position 500 lies beyond every written client, yet its number reads "501", one more than the
  // index.
  EXPECT_EQ(z.Tekst(TZbiorKlientow::lp, 500), "501");

  const TEtykietyInfo etykiety = TEtykietyInfo::Czytaj(drzewo->Sciezka("Admini/info.dat"));
  EXPECT_EQ(etykiety.Etykieta(1), "Telefon");
  EXPECT_EQ(etykiety.Etykieta(3), "E-mail");
  EXPECT_TRUE(etykiety.Etykieta(4).isEmpty());
}

// A second run writes only files that are missing: the changed firm data and the client bytes
// survive, the deleted current course is the only name returned, and a third run returns nothing.
TEST_F(Przyklad, DrugiPrzebiegZostawiaZmianyUzytkownika) {
  Zapisz();
  TDaneFirmy zmieniona;
  zmieniona.firma1 = QStringLiteral("Moja firma");
  zmieniona.Zapisz(drzewo->Sciezka("Admini/firma.dat"));
  const QByteArray klienci = drzewo->Czytaj("Firmy/klienci.dat");
  QFile::remove(drzewo->Sciezka("Szkolenia/przyklad_biezacy.szk"));

  EXPECT_EQ(Zapisz(), QStringList{przyklad::kKursBiezacy});
  EXPECT_EQ(TDaneFirmy::Czytaj(drzewo->Sciezka("Admini/firma.dat")).firma1, "Moja firma");
  EXPECT_TRUE(drzewo->Czytaj("Firmy/klienci.dat") == klienci);
  EXPECT_EQ(Zapisz(), QStringList());
}

// demo.sh hands the writer the data root by the bytes of its path, and a root
// copied from Windows is named in Windows-1250: the whole sample goes into it,
// where the programs read it.
TEST_F(Przyklad, KorzenNazwanyWWindows1250) {
  const QByteArray nazwa = "Kursy \xB3\xF3" "d\x9F";  // "Kursy łódź"
  // Runs once with the full path in bytes and once with the bare name relative to its parent. The
  // window and tree are dropped first so that the new tree's root carries the Windows-1250 name.
  for (const bool wzgledny : {false, true}) {
    SCOPED_TRACE(wzgledny ? "względna" : "pełna");
    okno.reset();
    drzewo.reset();
    drzewo = std::make_unique<DrzewoTestowe>(QStringList{"Admini", "Szkolenia", "Firmy"}, nazwa);
    // Run from elsewhere, and then the program is started in the tree.
    pliki::UstawKatalog(drzewo->Korzen() + QStringLiteral("/.."));
    const QString nad = pliki::KatalogBiezacy();
    const QByteArray argument = wzgledny ? nazwa : pliki::Bajty(drzewo->Korzen());
    const QString katalog = przyklad::KatalogArgumentu(argument.constData());
    // Turning the argument into a folder name must not change the current directory.
    EXPECT_EQ(pliki::KatalogBiezacy(), nad);
    ASSERT_EQ(przyklad::Zapisz(katalog, zegar::Dzis()).size(), 5);

    // The program is then started inside the tree and must find the whole sample there.
    pliki::UstawKatalog(katalog);
    okno = std::make_unique<Tbaza_f>();
    Czytaj(QStringLiteral("przyklad_biezacy.szk"));
    ASSERT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join(",").toStdString();
    EXPECT_EQ(okno->lista->Cells(2, 2), "Wiśniewska");
    EXPECT_EQ(TDaneFirmy::Czytaj(drzewo->Sciezka("Admini/firma.dat")).firma1, "Ośrodek Szkoleń BHP Przykład");
    EXPECT_EQ(TEtykietyInfo::Czytaj(drzewo->Sciezka("Admini/info.dat")).Etykieta(1), "Telefon");
    EXPECT_EQ(LiniaPozycji(TZbiorKlientow::Czytaj(drzewo->Sciezka("Firmy/klienci.dat")), 3),
              "04 Gminny Ośrodek Kultury w Zalesiu");
    EXPECT_FALSE(drzewo->Czytaj("Szkolenia/przyklad_zrealizowany.szk").isEmpty());
  }
}

// A folder it cannot enter is taken as the argument reads, so writing stops
// with "Invalid filename" as for any missing folder.
TEST_F(Przyklad, KorzenKtoregoNieMa) {
  // A folder that does not exist comes back exactly as given, and the current directory stays at
  // the root. Writing then throws BladWeWy with ZlaNazwaPliku, and returning normally counts as a
  // failure.
  const QString katalog = przyklad::KatalogArgumentu(QFile::encodeName(drzewo->Sciezka("nie_ma")).constData());
  EXPECT_EQ(katalog, drzewo->Sciezka("nie_ma"));
  EXPECT_EQ(pliki::KatalogBiezacy(), drzewo->Korzen());
  try {
    przyklad::Zapisz(katalog, zegar::Dzis());
    ADD_FAILURE() << "zapisane";
  } catch (const BladWeWy& b) {
    EXPECT_EQ(b.kod(), BladWeWy::ZlaNazwaPliku);
  }
}

}  // namespace
