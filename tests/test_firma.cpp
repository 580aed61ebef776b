#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "cp1250.h"
#include "dialogi_skryptowe.h"
#include "drzewo.h"
#include "firma.h"
#include "listy.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

QByteArray Rekord(const QStringList& linie) {
  TDaneFirmy d;
  const auto pola = d.Linie();
  for (int i = 0; i < linie.size(); ++i) *pola[i] = linie[i];
  return d.Bajty();
}

struct Firma : ::testing::Test {
  DialogiSkryptowe dialogi;
  std::unique_ptr<DrzewoTestowe> drzewo;
  std::unique_ptr<Tbaza_f> okno;
  std::unique_ptr<Tfirma_f> forma;

  void Uruchom(const QStringList& foldery = {"Admini", "Szkolenia"}) {
    forma.reset();
    okno.reset();
    drzewo.reset();
    BiezaceDaneFirmy = TDaneFirmy();
    drzewo = std::make_unique<DrzewoTestowe>(foldery);
    UtworzOkna();
  }
  void UtworzOkna() {
    okno = std::make_unique<Tbaza_f>();
    forma = std::make_unique<Tfirma_f>(okno->KatalogDanych);
  }
  void TearDown() override {
    forma.reset();
    okno.reset();
    drzewo.reset();
  }
  QStringList Edycje() const {
    QStringList t;
    for (QLineEdit* e : {forma->firma1, forma->firma2, forma->firma3, forma->firma4, forma->firma5, forma->firma6})
      t << e->text();
    return t;
  }
  void Otworz() { Wykonaj(*okno, &Tbaza_f::SpeedButton19Click); }
};

}  // namespace

TEST(DaneFirmy, UkladRekordu) {
  const QByteArray b = Rekord({"Ośrodek", "Szkoleń", "ul. Długa 1", "123-456-78-90", "Bank", QString(60, 'k')});
  ASSERT_EQ(b.size(), 306);
  EXPECT_EQ(b.mid(0, 8), QByteArray("\x07" "O\x9Crodek"));
  EXPECT_EQ(b.mid(51, 8), QByteArray("\x07" "Szkole\xF1"));
  EXPECT_EQ(cp1250::czytajString(b, 102, 50), "ul. Długa 1");
  EXPECT_EQ(cp1250::czytajString(b, 153, 50), "123-456-78-90");
  EXPECT_EQ(cp1250::czytajString(b, 204, 50), "Bank");
  EXPECT_EQ(b.mid(255), QByteArray(1, '\x32') + QByteArray(50, 'k'));
  EXPECT_EQ(b.mid(209, 46), QByteArray(46, '\0'));  // zero after each text
  const TDaneFirmy d = TDaneFirmy::Z(b);
  EXPECT_EQ(d.firma1, "Ośrodek");
  EXPECT_EQ(d.firma6, QString(50, 'k'));
}

TEST_F(Firma, PierwszyStartTworzyPustyRekord) {
  Uruchom();
  EXPECT_TRUE(dialogi.bledy.isEmpty());
  EXPECT_EQ(drzewo->Czytaj("Admini/firma.dat"), QByteArray(306, '\0'));
  EXPECT_EQ(Edycje(), QStringList(6, QString()));
  EXPECT_FALSE(forma->isVisible());
  EXPECT_EQ(firma_f, forma.get());
  EXPECT_EQ(forma->windowTitle(), "Dane firmy");
  EXPECT_EQ(forma->size(), QSize(634, 401));
  EXPECT_FALSE(forma->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(forma->windowFlags() & Qt::WindowSystemMenuHint);
  EXPECT_TRUE(BiezaceDaneFirmy.firma1.isEmpty());

  // An existing record is shown as it is, and the next start does not rewrite it.
  drzewo->Zapisz("Admini/firma.dat", Rekord({"Firma", "Druga", "", "NIP"}));
  forma.reset();
  okno.reset();
  UtworzOkna();
  EXPECT_EQ(Edycje(), (QStringList{"Firma", "Druga", "", "NIP", "", ""}));
  EXPECT_EQ(BiezaceDaneFirmy.firma2, "Druga");
}

TEST_F(Firma, ZapiszPiszeCalyRekordIOdswiezaBiezaceDane) {
  Uruchom();
  Otworz();
  EXPECT_TRUE(forma->isVisible());
  EXPECT_TRUE(forma->isEnabled());
  QTest::keyClicks(forma->firma6, QString(60, 'k'));
  EXPECT_EQ(forma->firma6->text(), QString(50, 'k'));  // typing stops at 50
  forma->firma1->setText(QString(60, QChar(u'Ż')));
  EXPECT_EQ(forma->firma1->text(), QString(50, QChar(u'Ż')));
  forma->firma2->setText("Zakład Doskonalenia Zawodowego");
  forma->firma4->setText("725-000-11-22");
  Wykonaj(*forma, &Tfirma_f::SpeedButton2Click);
  EXPECT_TRUE(dialogi.bledy.isEmpty());
  EXPECT_FALSE(forma->isVisible());
  EXPECT_FALSE(forma->isEnabled());
  const QByteArray b = drzewo->Czytaj("Admini/firma.dat");
  ASSERT_EQ(b.size(), 306);
  for (int i = 0; i < 6; ++i) EXPECT_LE(static_cast<unsigned char>(b[i * 51]), 50) << i;
  EXPECT_EQ(b.mid(0, 51), QByteArray(1, '\x32') + QByteArray(50, '\xAF'));
  EXPECT_EQ(cp1250::czytajString(b, 51, 50), "Zakład Doskonalenia Zawodowego");
  EXPECT_EQ(b.mid(102, 51), QByteArray(51, '\0'));
  EXPECT_EQ(b.mid(255), QByteArray(1, '\x32') + QByteArray(50, 'k'));
  // The certificate side sees the new lines without a restart.
  EXPECT_EQ(BiezaceDaneFirmy.firma1, QString(50, QChar(u'Ż')));
  EXPECT_EQ(BiezaceDaneFirmy.firma2, "Zakład Doskonalenia Zawodowego");

  // "Rezygnuj" writes nothing and keeps the lines in memory.
  Otworz();
  forma->firma1->setText("Inna");
  Wykonaj(*forma, &Tfirma_f::SpeedButton1Click);
  EXPECT_FALSE(forma->isVisible());
  EXPECT_EQ(drzewo->Czytaj("Admini/firma.dat"), b);
  EXPECT_EQ(BiezaceDaneFirmy.firma1, QString(50, QChar(u'Ż')));
}

TEST_F(Firma, PonowneOtwarcieWczytujeZPliku) {
  Uruchom();
  drzewo->Zapisz("Admini/firma.dat", Rekord({"Zapisana"}));
  Otworz();
  forma->firma1->setText("niezapisana");
  forma->firma3->setText("też");
  Otworz();  // still shown
  EXPECT_EQ(Edycje(), (QStringList{"Zapisana", "", "", "", "", ""}));
  EXPECT_TRUE(forma->isVisible());
  EXPECT_TRUE(okno->isEnabled());  // not modal

  // The path is built on the data root, wherever the current folder went.
  QDir::setCurrent(QDir::tempPath());
  drzewo->Zapisz("Admini/firma.dat", Rekord({"Z korzenia"}));
  Otworz();
  EXPECT_EQ(forma->firma1->text(), "Z korzenia");
  EXPECT_TRUE(dialogi.bledy.isEmpty());
}

TEST_F(Firma, NieudaneWczytanieNieBlokujeNaprawy) {
  Uruchom();
  drzewo->Zapisz("Admini/firma.dat", Rekord({"Stara"}).left(120));
  forma.reset();
  okno.reset();
  BiezaceDaneFirmy.firma1 = "w pamięci";
  UtworzOkna();
  EXPECT_EQ(dialogi.bledy, QStringList{"Read beyond end of file"});
  EXPECT_EQ(Edycje(), QStringList(6, QString()));
  EXPECT_EQ(BiezaceDaneFirmy.firma1, "w pamięci");

  // The opening shows the error and then the form, empty, so it can be mended.
  dialogi.bledy.clear();
  Otworz();
  EXPECT_EQ(dialogi.bledy, QStringList{"Read beyond end of file"});
  EXPECT_TRUE(forma->isVisible());
  EXPECT_EQ(Edycje(), QStringList(6, QString()));
  forma->firma1->setText("Nowa");
  Wykonaj(*forma, &Tfirma_f::SpeedButton2Click);
  EXPECT_EQ(drzewo->Czytaj("Admini/firma.dat"), Rekord({"Nowa"}));
  dialogi.bledy.clear();
  Otworz();
  EXPECT_TRUE(dialogi.bledy.isEmpty());
  EXPECT_EQ(forma->firma1->text(), "Nowa");
}

TEST_F(Firma, BrakFolderuAdmini) {
  Uruchom({"Szkolenia"});
  EXPECT_EQ(dialogi.bledy, (QStringList{"Invalid filename", "Invalid filename"}));  // main window, then the form
  Otworz();
  EXPECT_EQ(dialogi.bledy.size(), 3);
  EXPECT_FALSE(forma->isVisible());  // only a short file opens the form after the error
  // A save that fails (the folder is still missing) keeps the form open with the text in it.
  forma->setEnabled(true);
  forma->show();
  forma->firma1->setText("x");
  Wykonaj(*forma, &Tfirma_f::SpeedButton2Click);
  EXPECT_EQ(dialogi.bledy.last(), "Invalid filename");
  EXPECT_TRUE(forma->isVisible());  // stays open with the text in it
  EXPECT_EQ(forma->firma1->text(), "x");
}

TEST_F(Firma, NieudanyZapisZostawiaStaryPlikIFormularz) {
  Uruchom();
  drzewo->Zapisz("Admini/firma.dat", Rekord({"Stara"}));
  Otworz();
  forma->firma1->setText("Nowa");
  // A folder where the file should be: the record cannot be written.
  QFile::remove(drzewo->Sciezka("Admini/firma.dat"));
  QDir(drzewo->Korzen()).mkpath("Admini/firma.dat");
  Wykonaj(*forma, &Tfirma_f::SpeedButton2Click);
  EXPECT_EQ(dialogi.bledy, QStringList{"File access denied"});
  EXPECT_TRUE(forma->isVisible());
  EXPECT_EQ(forma->firma1->text(), "Nowa");
  EXPECT_EQ(BiezaceDaneFirmy.firma1, "Stara");
  Wykonaj(*forma, &Tfirma_f::SpeedButton1Click);
  EXPECT_FALSE(forma->isVisible());
}

// Only a file shorter than its record opens the form after the error; any
// other failure keeps it closed, so a save cannot blank a file that could not
// be read for another reason.
TEST_F(Firma, InnyBladOdczytuNieOtwieraFormularza) {
  Uruchom();
  drzewo->Zapisz("Admini/firma.dat", Rekord({"Stara"}));
  Otworz();
  ASSERT_TRUE(forma->isVisible());
  // A folder in place of the file, while the form is shown: it closes.
  QFile::remove(drzewo->Sciezka("Admini/firma.dat"));
  QDir(drzewo->Korzen()).mkpath("Admini/firma.dat");
  Otworz();
  EXPECT_EQ(dialogi.bledy, QStringList{"File access denied"});
  EXPECT_FALSE(forma->isVisible());
  EXPECT_EQ(BiezaceDaneFirmy.firma1, "Stara");
  QDir(drzewo->Korzen()).rmdir("Admini/firma.dat");

  // A file no one may write: the record is opened for writing as well.
  drzewo->Zapisz("Admini/firma.dat", Rekord({"Chroniona"}));
  ::chmod(QFile::encodeName(drzewo->Sciezka("Admini/firma.dat")).constData(), 0444);
  dialogi.bledy.clear();
  Otworz();
  EXPECT_EQ(dialogi.bledy, QStringList{"File access denied"});
  EXPECT_FALSE(forma->isVisible());
  // Shown by hand, its save is refused and the file stays byte for byte.
  forma->setEnabled(true);
  forma->show();
  forma->firma1->setText("Nowa");
  Wykonaj(*forma, &Tfirma_f::SpeedButton2Click);
  EXPECT_EQ(dialogi.bledy.last(), "File access denied");
  EXPECT_EQ(drzewo->Czytaj("Admini/firma.dat"), Rekord({"Chroniona"}));
  EXPECT_EQ(QDir(drzewo->Sciezka("Admini")).entryList(QDir::Hidden | QDir::Files).filter(QRegularExpression("^\\.")),
            QStringList());
}

TEST_F(Firma, PotokZamiastPlikuPrzyStarcie) {
  Uruchom();
  forma.reset();
  okno.reset();
  QFile::remove(drzewo->Sciezka("Admini/firma.dat"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(drzewo->Sciezka("Admini/firma.dat")).constData(), 0666), 0);
  ::alarm(20);  // a read that waits ends the test program instead of hanging it
  UtworzOkna();
  Otworz();
  ::alarm(0);
  EXPECT_EQ(dialogi.bledy, (QStringList{"File access denied", "File access denied"}));
  EXPECT_FALSE(forma->isVisible());
  EXPECT_EQ(Edycje(), QStringList(6, QString()));
}
