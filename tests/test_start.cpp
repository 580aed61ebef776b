#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QAbstractButton>
#include <QApplication>
#include <QMap>
#include <QTimer>
#include <memory>

#include "cp1250.h"
#include "dialogi.h"
#include "dialogi_skryptowe.h"
#include "drzewo.h"
#include "listy.h"
#include "platforma.h"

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
