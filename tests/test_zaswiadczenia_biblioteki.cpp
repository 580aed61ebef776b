// The certificate panel's text libraries and the per-type default texts.
#include <gtest/gtest.h>

#include <QFile>

#include "memo_pliki.h"
#include "zaswiadczenia_okno.h"

namespace {

// Each test starts with an empty Biblioteki folder under the tree root and the panel of row 1, of
// type "PPOŻ", already open; the ASSERT stops the test here if the panel did not open.
struct Biblioteki : OknoZaswiadczen {
  void SetUp() override {
    OknoZaswiadczen::SetUp();
    QDir(drzewo->Korzen()).mkdir("Biblioteki");
    Uczestnik(1, "PPOŻ");
    Otworz(1);
    ASSERT_TRUE(Otwarty());
  }
  // Absolute form of the root, so it can be compared with QDir::currentPath(), which is always
  // absolute.
  QString Korzen() const { return QDir(drzewo->Korzen()).absolutePath(); }
  QString Biblioteka(const QString& nazwa) const { return drzewo->Sciezka("Biblioteki/" + nazwa); }
};

// Binds a button handler, through a member-function pointer, to the memo it reads or fills,
// through a data-member pointer, and to the filter index its dialog is expected to preselect.
struct Przycisk {
  void (Tbaza_f::*obsluga)();
  QPlainTextEdit* Tbaza_f::*memo;
  int indeks;
};
// Filter index 1 goes with Memo7, 2 with Memo9 and 3 with Memo8, following the three
// description|pattern pairs of kFiltr.
const Przycisk kWczytaj[] = {{&Tbaza_f::SpeedButton30Click, &Tbaza_f::Memo7, 1},
                             {&Tbaza_f::SpeedButton32Click, &Tbaza_f::Memo9, 2},
                             {&Tbaza_f::SpeedButton34Click, &Tbaza_f::Memo8, 3}};
// The save buttons use the same memo-to-index mapping as the load buttons above.
const Przycisk kZapisz[] = {{&Tbaza_f::SpeedButton31Click, &Tbaza_f::Memo7, 1},
                            {&Tbaza_f::SpeedButton33Click, &Tbaza_f::Memo9, 2},
                            {&Tbaza_f::SpeedButton35Click, &Tbaza_f::Memo8, 3}};
// Three description|pattern pairs, all on *.txt; every load and save dialog is expected to receive
// exactly this string.
const QString kFiltr = QStringLiteral("Tytuły szkoleń|*.txt|Cele szkoleń|*.txt|Stopki wydruku|*.txt");

TEST_F(Biblioteki, WczytanieZamieniaTekstIKazdyKoniecLinii) {
  drzewo->Zapisz("Biblioteki/crlf.txt", "a\r\nb");
  drzewo->Zapisz("Biblioteki/lf.txt", "a\nb\n");
  drzewo->Zapisz("Biblioteki/polskie.txt", "Za\xbf\xf3\xb3\xe6\xa0g\xea\x9cl\xb9 ja\x9f\xf1");
  for (const Przycisk& p : kWczytaj) {
    SCOPED_TRACE(p.indeks);
    // `.*` applies the member pointer to the window, giving that button's memo.
    QPlainTextEdit* memo = (*okno).*p.memo;
    memo->setPlainText("stary tekst");
    // The working directory is moved away first, so the check below proves the handler itself
    // returns it to the root.
    QDir::setCurrent(drzewo->Sciezka("Szkolenia"));
    dialogi.Plik(Biblioteka("crlf.txt"));
    Wykonaj(*okno, p.obsluga);
    // "a\r\nb" loads as "a\nb": CRLF becomes a single line break, which gives the two blocks
    // checked below.
    EXPECT_EQ(TekstMemo(memo), "a\nb");
    EXPECT_EQ(QDir::currentPath(), Korzen());
    EXPECT_EQ(memo->document()->blockCount(), 2);
    EXPECT_EQ(dialogi.ostatnieOpcje.filtr, kFiltr);
    EXPECT_EQ(dialogi.ostatnieOpcje.indeksFiltra, p.indeks);
    EXPECT_EQ(dialogi.ostatnieOpcje.domyslneRozszerzenie, "*.txt");
    // The initial folder may be given in relative form, so both sides are compared as absolute
    // paths.
    EXPECT_EQ(QDir(dialogi.ostatnieOpcje.katalogPoczatkowy).absolutePath(), Korzen() + "/Biblioteki");

    dialogi.Plik(Biblioteka("lf.txt"));
    Wykonaj(*okno, p.obsluga);
    // A trailing LF is kept, so the text ends in "\n" and is not trimmed.
    EXPECT_EQ(TekstMemo(memo), "a\nb\n");
    dialogi.Plik(Biblioteka("polskie.txt"));
    Wykonaj(*okno, p.obsluga);
    // The single-byte file decodes to Polish letters, and the non-breaking space stays U+00A0.
    EXPECT_EQ(TekstMemo(memo), QString::fromUtf8("Zażółć\u00a0gęślą jaźń"));

    // When the dialog is cancelled, the memo keeps the text from the previous load.
    dialogi.Anuluj();
    Wykonaj(*okno, p.obsluga);
    EXPECT_EQ(TekstMemo(memo), QString::fromUtf8("Zażółć\u00a0gęślą jaźń"));
  }
  EXPECT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join("|").toStdString();
}

// Saving writes the whole memo: each "\n" becomes "\r\n", no newline is added at the end, and the
// text is stored in the single-byte encoding.
TEST_F(Biblioteki, ZapisCalegoTekstuIPowrotDoKataloguDanych) {
  for (const Przycisk& p : kZapisz) {
    SCOPED_TRACE(p.indeks);
    QPlainTextEdit* memo = (*okno).*p.memo;
    memo->setPlainText(QString::fromUtf8("Łączność\u00a0a\nb"));
    QDir::setCurrent(drzewo->Sciezka("Szkolenia"));
    // Each button writes its own file, zapis1 to zapis3, so the loop iterations do not overwrite
    // each other.
    const QString plik = Biblioteka(QStringLiteral("zapis%1.txt").arg(p.indeks));
    dialogi.Plik(plik);
    Wykonaj(*okno, p.obsluga);
    EXPECT_EQ(drzewo->Czytaj(QStringLiteral("Biblioteki/zapis%1.txt").arg(p.indeks)), "\xa3\xb9\x63zno\x9c\xe6\xa0\x61\r\nb");
    EXPECT_EQ(QDir::currentPath(), Korzen());
    EXPECT_EQ(dialogi.ostatnieOpcje.indeksFiltra, p.indeks);
    EXPECT_EQ(dialogi.ostatnieOpcje.filtr, kFiltr);
    // Unlike the load dialog, the save dialog gets the relative name, and the test compares it
    // literally.
    EXPECT_EQ(dialogi.ostatnieOpcje.katalogPoczatkowy, "Biblioteki");
    EXPECT_TRUE(dialogi.ostatnieOpcje.pytajPrzedZastapieniem);

    // Loaded back by the button of another memo: nothing marks a file's kind.
    const Przycisk& inny = kWczytaj[p.indeks % 3];
    // `p.indeks % 3` picks the next load button: 1 gives Memo9, 2 gives Memo8 and 3 wraps to
    // Memo7, so each file is read back by a different memo.
    dialogi.Plik(plik);
    Wykonaj(*okno, inny.obsluga);
    EXPECT_EQ(TekstMemo((*okno).*inny.memo), QString::fromUtf8("Łączność\u00a0a\nb"));

    // Snapshot taken so the test can show that a cancelled save leaves the file as it was.
    const QByteArray bylo = drzewo->Czytaj(QStringLiteral("Biblioteki/zapis%1.txt").arg(p.indeks));
    dialogi.Anuluj();
    Wykonaj(*okno, p.obsluga);
    EXPECT_EQ(drzewo->Czytaj(QStringLiteral("Biblioteki/zapis%1.txt").arg(p.indeks)), bylo);
  }
  // An empty memo still creates the file, with zero bytes.
  okno->Memo7->clear();
  dialogi.Plik(Biblioteka("pusty.txt"));
  Wykonaj(*okno, &Tbaza_f::SpeedButton31Click);
  ASSERT_TRUE(QFile::exists(Biblioteka("pusty.txt")));
  EXPECT_EQ(drzewo->Czytaj("Biblioteki/pusty.txt"), "");
  EXPECT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join("|").toStdString();
}

// When a file fails, an error is reported, the memo keeps its text and the working directory is
// not moved to the root.
TEST_F(Biblioteki, BladPlikuZostawiaTekstIKatalog) {
  const QString inny = drzewo->Sciezka("Szkolenia");
  QDir::setCurrent(inny);
  okno->Memo9->setPlainText("zostaje");
  dialogi.Plik(Biblioteka("brak.txt"));
  Wykonaj(*okno, &Tbaza_f::SpeedButton32Click);
  // A missing file gives exactly one error, and it is reported in the message form shown.
  ASSERT_EQ(dialogi.bledy.size(), 1);
  EXPECT_TRUE(dialogi.bledy[0].startsWith("Cannot open file \"")) << dialogi.bledy[0].toStdString();
  EXPECT_EQ(TekstMemo(okno->Memo9), "zostaje");
  EXPECT_EQ(QDir::currentPath(), QDir(inny).absolutePath());

  // The parent folder does not exist, so the file cannot be created.
  dialogi.Plik(drzewo->Sciezka("Nie ma/cel.txt"));
  Wykonaj(*okno, &Tbaza_f::SpeedButton33Click);
  ASSERT_EQ(dialogi.bledy.size(), 2);
  EXPECT_TRUE(dialogi.bledy[1].startsWith("Cannot create file \"")) << dialogi.bledy[1].toStdString();
  EXPECT_EQ(QDir::currentPath(), QDir(inny).absolutePath());
}

// Button 36 writes the three memos as the default texts for the row's type; the files carry suffix
// 5, not the index 1 set in the combo.
TEST_F(Biblioteki, DomyslneTekstyTypuWiersza) {
  okno->Memo7->setPlainText(QString::fromUtf8("Szkolenie\u00a0przeciwpożarowe"));
  okno->Memo9->clear();
  okno->Memo8->setPlainText("Stopka\nPPOŻ");
  // The default type changed from the keyboard while the panel is open.
  okno->typ_szkolenia->UstawIndeks(1);
  QDir::setCurrent(drzewo->Sciezka("Szkolenia"));
  Wykonaj(*okno, &Tbaza_f::SpeedButton36Click);
  // No dialog is shown: the paths are fixed.
  EXPECT_TRUE(dialogi.zapis.isEmpty()) << dialogi.zapis.join("|").toStdString();
  // Same conversion as the library save: single-byte encoding, with no line break added at the
  // end.
  EXPECT_EQ(drzewo->Czytaj("Admini/tytul_5.txt"), "Szkolenie\xa0przeciwpo\xbf" "arowe");
  ASSERT_TRUE(QFile::exists(drzewo->Sciezka("Admini/opis_5.txt")));
  // An empty goals memo still produces an empty file.
  EXPECT_EQ(drzewo->Czytaj("Admini/opis_5.txt"), "");
  EXPECT_EQ(drzewo->Czytaj("Admini/stopka_5.txt"), "Stopka\r\nPPO\xaf");
  EXPECT_FALSE(QFile::exists(drzewo->Sciezka("Admini/tytul_1.txt")));
  // Unlike the library buttons, this button leaves the working directory where it was.
  EXPECT_EQ(QDir::currentPath(), QDir(drzewo->Sciezka("Szkolenia")).absolutePath());
  QDir::setCurrent(drzewo->Korzen());

  // The next panel of any "PPOŻ" row starts with them.
  Wykonaj(*okno, &Tbaza_f::SpeedButton29Click);
  Uczestnik(2, "PPOŻ");
  Otworz(2);
  EXPECT_EQ(TekstMemo(okno->Memo7), QString::fromUtf8("Szkolenie\u00a0przeciwpożarowe"));
  EXPECT_EQ(TekstMemo(okno->Memo9), "");
  EXPECT_EQ(TekstMemo(okno->Memo8), "Stopka\nPPOŻ");
}

// A folder stands where opis_5.txt would go, so the second write fails: the title is already
// written, the footer is never attempted, and only one error is shown.
TEST_F(Biblioteki, DomyslneZatrzymujaSieNaPierwszymBledzie) {
  ASSERT_TRUE(QDir().mkpath(drzewo->Sciezka("Admini/opis_5.txt")));  // a folder in the file's place
  okno->Memo7->setPlainText("tytuł");
  okno->Memo9->setPlainText("cel");
  okno->Memo8->setPlainText("stopka");
  Wykonaj(*okno, &Tbaza_f::SpeedButton36Click);
  ASSERT_EQ(dialogi.bledy.size(), 1);
  EXPECT_TRUE(dialogi.bledy[0].startsWith("Cannot create file \"")) << dialogi.bledy[0].toStdString();
  EXPECT_EQ(drzewo->Czytaj("Admini/tytul_5.txt"), "tytu\xb3");
  EXPECT_FALSE(QFile::exists(drzewo->Sciezka("Admini/stopka_5.txt")));
}

}  // namespace
