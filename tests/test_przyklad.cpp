// The demo sample: written once, and read back by the programs' own readers.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "cp1250.h"
#include "daty.h"
#include "firma_dane.h"
#include "memo_pliki.h"
#include "okno_testowe.h"
#include "przyklad.h"
#include "ustawienia_sieci.h"
#include "zbior_klientow.h"

namespace {

struct Przyklad : OknoTestowe {
  void SetUp() override {
    OknoTestowe::SetUp();
    for (const char* f : {"Firmy", "Raporty"}) QDir(drzewo->Korzen()).mkdir(QString::fromLatin1(f));
  }
  QStringList Zapisz() { return przyklad::Zapisz(drzewo->Korzen(), zegar::Dzis()); }
};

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
  Wykonaj(*okno, &Tbaza_f::SpeedButton12Click);
  ASSERT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join(",").toStdString();
  EXPECT_EQ(okno->Label42->text(), "2");
  EXPECT_EQ(okno->Label43->text(), "1");
  const QStringList linie = LinieMemo(okno->Memo3);
  ASSERT_EQ(linie.size(), 9);
  EXPECT_EQ(linie[2], "Przedsiębiorstwo Handlowe Żurawiec");
  EXPECT_EQ(linie[5], "Typ szkolenia BHP admin");
  EXPECT_LT(linie[7], "Data ważności " + daty::TekstDatyRaportu(dzis));
}

TEST_F(Przyklad, FirmaIListaKlientowWFormatachProgramow) {
  Zapisz();
  const TDaneFirmy firma = TDaneFirmy::Czytaj(drzewo->Sciezka("Admini/firma.dat"));
  EXPECT_EQ(firma.firma1, "Ośrodek Szkoleń BHP Przykład");
  EXPECT_EQ(firma.firma3, "00-001 Warszawa");
  // Polish letters in Windows-1250, one byte each.
  EXPECT_TRUE(drzewo->Czytaj("Admini/firma.dat").contains(cp1250::koduj(QStringLiteral("Ośrodek Szkoleń"))));

  const TZbiorKlientow z = TZbiorKlientow::Czytaj(drzewo->Sciezka("Firmy/klienci.dat"));
  EXPECT_EQ(LiniaPozycji(z, 0), "01 Zakład Mechaniczny Tokarz Sp. z o.o. ");
  EXPECT_EQ(LiniaPozycji(z, 3), "04 Gminny Ośrodek Kultury w Zalesiu");
  EXPECT_EQ(z.Tekst(TZbiorKlientow::info3, 2), "piekarnia@klos.example");
  EXPECT_TRUE(z.Wolna(4));
  EXPECT_EQ(z.Tekst(TZbiorKlientow::lp, 500), "501");

  const TEtykietyInfo etykiety = TEtykietyInfo::Czytaj(drzewo->Sciezka("Admini/info.dat"));
  EXPECT_EQ(etykiety.Etykieta(1), "Telefon");
  EXPECT_EQ(etykiety.Etykieta(3), "E-mail");
  EXPECT_TRUE(etykiety.Etykieta(4).isEmpty());
}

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

}  // namespace
