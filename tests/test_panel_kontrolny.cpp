/*
 * Tests the control panel of the `Tbaza_f` window and the picture loader in `obrazki`. Each
 * fixture test builds a fresh `DrzewoTestowe` data tree and window. It opens the panel with
 * `SpeedButton9Click`, changes controls, then accepts with `SpeedButton10Click` or cancels with
 * `SpeedButton11Click`. It then checks the bytes of the settings files, the controls, the sixteen
 * buttons the open panel disables, and the messages and dialogs that `DialogiSkryptowe` records.
 * The picture tests feed `obrazki::Wczytaj` and `obrazki::DekodujJpeg` both valid files and
 * crafted ones, and check the exact error text and that each failure comes back quickly.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QHeaderView>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <QtEndian>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

#include "bledy.h"
#include "cp1250.h"
#include "dialogi_skryptowe.h"
#include "drzewo.h"
#include "listy.h"
#include "memo_pliki.h"
#include "obrazki.h"
#include "obrazki_testowe.h"
#include "pliki.h"

// Readable failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The five fixed-size settings records the panel reads and writes; `StanPlikow` adds the footer
// text file to these when it takes a snapshot.
const QStringList kPlikiUstawien = {"Admini/numerator.dat", "Admini/panel.dat", "Admini/formy.dat", "Admini/logo.dat",
                                    "Admini/margines.dat"};

// Writes a solid-colour JPEG at quality 95 so the tests have a real picture whose size they know
// for the preview checks.
void ZapiszJpeg(const QString& sciezka, QColor kolor, int szerokosc = 40, int wysokosc = 20) {
  QImage obraz(szerokosc, wysokosc, QImage::Format_RGB32);
  obraz.fill(kolor);
  // A fatal assertion in a void helper returns only from the helper, so a failed save shows up
  // here and the caller goes on.
  ASSERT_TRUE(obraz.save(sciezka, "JPG", 95));
}

// Builds the bytes of a `logo.dat` record whose path field is set and whose other fields keep
// their defaults, so a test can point the panel at any picture.
QByteArray Logo(const QString& sciezka) {
  TParametryLogo l;
  l.sciezka = sciezka;
  return l.Bajty();
}

// The fixture gives each test its own data tree and window; `dialogi` is declared first, so it
// exists before both and outlives both.
struct PanelKontrolny : ::testing::Test {
  DialogiSkryptowe dialogi;
  std::unique_ptr<DrzewoTestowe> drzewo;
  std::unique_ptr<Tbaza_f> okno;

  // The tree is built before the window, and the assertion checks that building the window
  // recorded no error message.
  void SetUp() override {
    drzewo = std::make_unique<DrzewoTestowe>();
    okno = std::make_unique<Tbaza_f>();
    ASSERT_TRUE(dialogi.bledy.isEmpty());
  }
  // Releases the window and then the tree, the reverse of `SetUp`.
  void TearDown() override {
    okno.reset();
    drzewo.reset();
  }
  // Runs the handler through `Wykonaj`, which is also how the tests reach the other button
  // handlers.
  void Otworz() { Wykonaj(*okno, &Tbaza_f::SpeedButton9Click); }
  void Akceptuj() { Wykonaj(*okno, &Tbaza_f::SpeedButton10Click); }
  // The sixteen buttons an open panel disables and a closed panel enables again;
  // `OczekujPrzyciskow` checks all of them at once.
  QList<SpeedButton*> Szesnascie() const {
    const Tbaza_f& o = *okno;
    return {o.SpeedButton1,  o.SpeedButton2,  o.SpeedButton3,  o.SpeedButton4,  o.SpeedButton5,  o.SpeedButton6,
            o.SpeedButton7,  o.SpeedButton8,  o.SpeedButton9,  o.SpeedButton14, o.SpeedButton15, o.SpeedButton23,
            o.SpeedButton50, o.SpeedButton17, o.SpeedButton47, o.SpeedButton38};
  }
  void OczekujPrzyciskow(bool wlaczone) const {
    // Prints the object name so a failure names the button that is in the wrong state.
    for (SpeedButton* b : Szesnascie()) EXPECT_EQ(b->isEnabled(), wlaczone) << b->objectName().toStdString();
  }
  QMap<QString, QByteArray> StanPlikow() const {
    QMap<QString, QByteArray> m;
    // Takes a raw byte copy of every settings file plus the footer; comparing two snapshots shows
    // whether anything was written in between.
    for (const QString& p : kPlikiUstawien + QStringList{"Admini/stopka.txt"}) m[p] = drzewo->Czytaj(p);
    return m;
  }
};

}  // namespace

// On an untouched tree, opening shows no dialog and fills each control with its default value.
TEST_F(PanelKontrolny, NaSwiezymDrzewiePokazujeDomyslne) {
  Otworz();
  EXPECT_TRUE(dialogi.zapis.isEmpty());
  ASSERT_TRUE(okno->Panel2->isVisibleTo(okno.get()));
  // The panel's fixed place and size inside the window.
  EXPECT_EQ(okno->Panel2->geometry(), QRect(8, 8, 717, 626));
  OczekujPrzyciskow(false);
  EXPECT_EQ(okno->nr_wspolny->text(), "1");
  EXPECT_TRUE(okno->num_odd->isChecked());
  EXPECT_FALSE(okno->num_wsp->isChecked());
  for (QLineEdit* e : {okno->bhp_admin, okno->bhp_rob, okno->bhp_kier, okno->ppomoc, okno->ppoz, okno->bhp_admin_roz,
                       okno->bhp_rob_roz, okno->bhp_kier_roz, okno->ppomoc_roz, okno->ppoz_roz, okno->podpis_wystawcy,
                       okno->miejscowosc_wystawcy, okno->sciezka})
    EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
  EXPECT_EQ(okno->x->text(), "100");
  EXPECT_EQ(okno->y->text(), "100");
  EXPECT_EQ(okno->dx->text(), "250");
  EXPECT_EQ(okno->dy->text(), "50");
  EXPECT_TRUE(okno->Image8->pixmap().isNull());
  EXPECT_EQ(okno->mg->text(), "10");
  EXPECT_EQ(okno->ml->text(), "10");
  EXPECT_EQ(okno->mg2->text(), "5");
  EXPECT_EQ(okno->ml2->text(), "20");
  // Rows of the forms grid: column 0 holds the training type, and column 1 holds its default form,
  // which is empty for the last row.
  const QStringList typy = {"BHP admin", "BHP kier", "BHP rob", "PPOMOC", "PPOŻ"};
  const QStringList formy = {"seminarium", "samokształcenie kierowane", "instruktaż",
                             "zajęcia teoretyczne oraz praktyczne w formie ćwiczeń", ""};
  for (int r = 0; r < 5; ++r) {
    EXPECT_EQ(okno->formy_szkolenia->Cells(0, r), typy[r]);
    EXPECT_EQ(okno->formy_szkolenia->Cells(1, r), formy[r]);
  }
  EXPECT_EQ(okno->Memo5->toPlainText(), "");
  // Opening only reads, so the footer file is not created until the panel is accepted.
  EXPECT_FALSE(QFile::exists(drzewo->Sciezka("Admini/stopka.txt")));
}

// Sets every kind of field, including texts longer than their fields. It then accepts the panel
// and checks the byte offset, length byte and CP1250 text of each field in each record.
TEST_F(PanelKontrolny, AkceptujZapisujeKazdePoleWSwoimMiejscu) {
  Otworz();
  okno->nr_wspolny->setText("1234");
  okno->num_wsp->setChecked(true);
  okno->bhp_admin->setText("11");
  okno->bhp_rob->setText("21");
  okno->bhp_kier->setText("42");
  okno->ppomoc->setText("63");
  okno->ppoz->setText("84");
  // The field keeps 20 characters, so this text comes back cut to 3 + 17.
  okno->bhp_rob_roz->setText("/R/" + QString(22, 'r'));  // 25 characters
  okno->ppoz_roz->setText("/PPOŻ");
  okno->podpis_wystawcy->setText(QString(40, QChar(u'ś')));
  okno->miejscowosc_wystawcy->setText("Łódź");
  okno->x->setText("12/08");
  okno->dy->setText("");
  // The path field keeps 250 characters, so 44 of these 300 are dropped.
  okno->sciezka->setText("/logo/" + QString(294, 'l'));  // 300 characters
  okno->mg->setText("abc");
  okno->ml2->setText("12345678901");
  okno->formy_szkolenia->UstawKomorke(1, 0, "wykład");
  okno->formy_szkolenia->UstawKomorke(1, 4, QString(120, 'f'));
  // Accepting closes the panel, enables the buttons again and writes every file.
  Akceptuj();
  EXPECT_TRUE(dialogi.bledy.isEmpty());
  EXPECT_FALSE(okno->Panel2->isVisibleTo(okno.get()));
  OczekujPrzyciskow(true);

  const QByteArray num = drzewo->Czytaj("Admini/numerator.dat");
  // Numerator record: a length byte, then a 20-byte text field (4 used, 16 zero), then one byte
  // for the numerator type. The checked `num_wsp` stores 0.
  EXPECT_EQ(num, QByteArray("\x04" "1234", 5) + QByteArray(16, '\0') + QByteArray(1, '\0'));
  const QByteArray panel = drzewo->Czytaj("Admini/panel.dat");
  // Panel record: 21-byte slots (length byte plus 20 characters) at 0, 21, 42, 63 and 84, then
  // wider text fields further on.
  ASSERT_EQ(panel.size(), 272);
  EXPECT_EQ(panel.mid(0, 3), QByteArray("\x02" "11"));
  EXPECT_EQ(panel.mid(21, 3), QByteArray("\x02" "21"));  // "BHP st robotnicze"
  EXPECT_EQ(panel.mid(42, 3), QByteArray("\x02" "42"));  // "BHP st kierownicze"
  EXPECT_EQ(panel.mid(63, 3), QByteArray("\x02" "63"));
  EXPECT_EQ(panel.mid(84, 3), QByteArray("\x02" "84"));
  // `czytajString` reads up to the stated width from the given offset, so the length byte is
  // capped at 20.
  EXPECT_EQ(cp1250::czytajString(panel, 126, 20), "/R/" + QString(17, 'r'));
  // "PPOŻ" becomes one byte per character in CP1250; the length byte 5 counts characters, not
  // UTF-8 bytes.
  EXPECT_EQ(panel.mid(189, 6), QByteArray("\x05" "/PPO\xAF"));
  // 40 characters typed, 30 kept.
  EXPECT_EQ(cp1250::czytajString(panel, 210, 30), QString(30, QChar(u'ś')));
  EXPECT_EQ(cp1250::czytajString(panel, 241, 30), "Łódź");
  EXPECT_EQ(panel.mid(246), QByteArray(26, '\0'));  // zeroed past the texts
  const QByteArray logo = drzewo->Czytaj("Admini/logo.dat");
  // 295 = 44 bytes of short fields + 1 length byte + 250 path characters.
  ASSERT_EQ(logo.size(), 295);
  EXPECT_EQ(logo.mid(0, 6), QByteArray("\x05" "12/08"));
  // Offset 33 is the fourth 11-byte slot (length byte plus 10 characters); the field emptied in
  // the control is stored as a zero length with zero padding.
  EXPECT_EQ(logo.mid(33, 11), QByteArray(11, '\0'));
  EXPECT_EQ(cp1250::czytajString(logo, 44, 250), ("/logo/" + QString(294, 'l')).left(250));
  const QByteArray margines = drzewo->Czytaj("Admini/margines.dat");
  EXPECT_EQ(margines.mid(0, 4), QByteArray("\x03" "abc"));
  // Eleven digits are cut to the ten a slot holds.
  EXPECT_EQ(margines.mid(33, 11), QByteArray("\x0A" "1234567890"));
  const QByteArray formy = drzewo->Czytaj("Admini/formy.dat");
  // Forms record: 101-byte slots (length byte plus 100 characters), so row 1 starts at 101 and row
  // 4 at 404.
  EXPECT_EQ(formy.mid(0, 7), QByteArray("\x06" "wyk\xB3" "ad"));
  EXPECT_EQ(cp1250::czytajString(formy, 101, 100), "samokształcenie kierowane");
  EXPECT_EQ(cp1250::czytajString(formy, 404, 100), QString(100, 'f'));
  // An empty footer is still written as an empty file, which the next line checks exists.
  EXPECT_EQ(drzewo->Czytaj("Admini/stopka.txt"), QByteArray());
  EXPECT_TRUE(QFile::exists(drzewo->Sciezka("Admini/stopka.txt")));

  // The records in memory hold what the files now hold.
  EXPECT_EQ(okno->Numerator.rodzaj_numeratora, 0);
  // Accepting also updates the in-memory records, with the same cutting the files got.
  EXPECT_EQ(okno->ParametryPanelu.bhp_rob, "21");
  EXPECT_EQ(okno->ParametryPanelu.bhp_rob_roz.size(), 20);
  EXPECT_EQ(okno->ParametryLogo.sciezka.size(), 250);
  EXPECT_EQ(okno->Marginesy.ml2, "1234567890");
  EXPECT_EQ(okno->FormySzkolen.forma[0], "wykład");

  // Reopening shows each value in the row it was typed in.
  okno->bhp_rob->setText("zmienione");
  // Reopening loads from the files again, so the unaccepted edit to `bhp_rob` is replaced by the
  // stored value.
  Otworz();
  EXPECT_EQ(okno->bhp_rob->text(), "21");
  EXPECT_EQ(okno->bhp_kier->text(), "42");
  EXPECT_EQ(okno->bhp_rob_roz->text(), "/R/" + QString(17, 'r'));
  EXPECT_TRUE(okno->num_wsp->isChecked());
  EXPECT_EQ(okno->formy_szkolenia->Cells(1, 0), "wykład");
}

// Byte 21 of the numerator record chooses the radio button: 0 selects `num_wsp`, 1 selects
// `num_odd`, and any other value selects neither. Accepting with neither checked stores 0.
TEST_F(PanelKontrolny, RodzajNumeratoraWBajcie21) {
  struct Przypadek {
    int zapisany;
    bool wspolny, oddzielny;  // what the opening shows
    int poAkceptuj;
  };
  // Any other stored value leaves both radio buttons as a fresh window has them: neither.
  for (const Przypadek& p : {Przypadek{0, true, false, 0}, Przypadek{1, false, true, 1}, Przypadek{7, false, false, 0}}) {
    // Each case gets a new window, so radio states from the previous case cannot carry over.
    SCOPED_TRACE(p.zapisany);
    okno.reset();
    okno = std::make_unique<Tbaza_f>();
    TNumerator n;
    n.rodzaj_numeratora = p.zapisany;
    // Writes a full record in which only the numerator type differs from the default.
    drzewo->Zapisz("Admini/numerator.dat", n.Bajty());
    Otworz();
    EXPECT_EQ(okno->num_wsp->isChecked(), p.wspolny);
    EXPECT_EQ(okno->num_odd->isChecked(), p.oddzielny);
    Akceptuj();
    // Example: 7 is loaded with no button checked, and accepting writes 0.
    EXPECT_EQ(static_cast<int>(drzewo->Czytaj("Admini/numerator.dat").at(21)), p.poAkceptuj);
  }
}

// The footer is read as CP1250 lines and split on a lone CR as well as on LF. It is written back
// with CRLF line ends.
TEST_F(PanelKontrolny, StopkaWieloliniowaWCp1250) {
  // The last four bytes are CP1250 letters; the expected text on the opening check shows how each
  // one decodes.
  drzewo->Zapisz("Admini/stopka.txt", "Pierwsza\rdruga\nZa\xBF\xF3\xB3\xE6");
  Otworz();
  EXPECT_EQ(okno->Memo5->toPlainText(), "Pierwsza\ndruga\nZażółć");
  okno->Memo5->setPlainText("Kierownik szkolenia\nmgr inż. Józef");
  Akceptuj();
  // On writing, each line break becomes CRLF and Polish letters go back to single CP1250 bytes.
  EXPECT_EQ(drzewo->Czytaj("Admini/stopka.txt"), QByteArray("Kierownik szkolenia\r\nmgr in\xBF. J\xF3zef"));
}

// Cancelling closes the panel without writing anything. The edited controls keep their text until
// the next opening reloads the files.
TEST_F(PanelKontrolny, RezygnujNiczegoNiePisze) {
  Otworz();
  const auto przed = StanPlikow();
  okno->nr_wspolny->setText("999");
  okno->bhp_admin->setText("5");
  okno->mg->setText("77");
  okno->Memo5->setPlainText("stopka");
  okno->formy_szkolenia->UstawKomorke(1, 2, "inna");
  // The cancel handler.
  Wykonaj(*okno, &Tbaza_f::SpeedButton11Click);
  EXPECT_FALSE(okno->Panel2->isVisibleTo(okno.get()));
  OczekujPrzyciskow(true);
  // The byte snapshot is unchanged, so no file was rewritten, not even with the same content.
  EXPECT_EQ(StanPlikow(), przed);
  EXPECT_FALSE(QFile::exists(drzewo->Sciezka("Admini/stopka.txt")));
  EXPECT_EQ(okno->nr_wspolny->text(), "999");  // kept until the next opening
  Otworz();
  // Reopening restores every control from the files and the defaults.
  EXPECT_EQ(okno->nr_wspolny->text(), "1");
  EXPECT_EQ(okno->bhp_admin->text(), "");
  EXPECT_EQ(okno->mg->text(), "10");
  EXPECT_EQ(okno->Memo5->toPlainText(), "");
  EXPECT_EQ(okno->formy_szkolenia->Cells(1, 2), "instruktaż");
}

// A short or missing record makes opening report one error and stop. The panel stays hidden, and
// the in-memory margins keep their old value.
TEST_F(PanelKontrolny, UszkodzonyPlikUstawienZostawiaPanelZamkniety) {
  struct Przypadek {
    const char* plik;
    QByteArray tresc;  // empty: the file is removed
    const char* blad;
  };
  // Each bad file is one byte short of its full record or is removed, and each case expects the
  // exact library error text.
  const Przypadek przypadki[] = {
      {"Admini/numerator.dat", "\x01" "5", "Read beyond end of file"},
      {"Admini/panel.dat", QByteArray(271, '\0'), "Read beyond end of file"},
      {"Admini/logo.dat", QByteArray(294, '\0'), "Read beyond end of file"},
      {"Admini/margines.dat", "\x02" "10", "Read beyond end of file"},
      {"Admini/formy.dat", QByteArray(), "File not found"},
  };
  // Each case rebuilds both tree and window, because the previous case left a damaged file behind.
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.plik);
    okno.reset();
    drzewo.reset();
    drzewo = std::make_unique<DrzewoTestowe>();
    okno = std::make_unique<Tbaza_f>();
    if (p.tresc.isEmpty()) QFile::remove(drzewo->Sciezka(p.plik));
    else drzewo->Zapisz(p.plik, p.tresc);
    // Clears messages from the previous case so each expectation sees only this opening.
    dialogi.bledy.clear();
    // A copy taken before opening shows that a failed read leaves the in-memory record as it was.
    const TMarginesy marginesy = okno->Marginesy;
    Otworz();
    EXPECT_EQ(dialogi.bledy, QStringList{p.blad});
    EXPECT_FALSE(okno->Panel2->isVisibleTo(okno.get()));
    OczekujPrzyciskow(true);
    EXPECT_EQ(okno->Marginesy.mg, marginesy.mg);
  }
  // Steps before the failure did fill their controls.
  EXPECT_EQ(okno->nr_wspolny->text(), "1");
  // The last case is the missing forms file. The numerator and margins loaded before it, so the
  // forms record is read after them.
  EXPECT_EQ(okno->mg->text(), "10");
}

// Opening with a logo path that cannot be shown still opens the panel, and the steps after the
// picture still run. A bad picture gives its exact error, and a missing file gives no message.
TEST_F(PanelKontrolny, ObrazekLogoPrzyOtwarciu) {
  const QString dobry = drzewo->Sciezka("Admini/logo.jpg");
  ZapiszJpeg(dobry, Qt::red);
  drzewo->Zapisz("Admini/zepsuty.jpg", "to nie jest obrazek JPEG");
  drzewo->Zapisz("Admini/logo.png", "x");
  struct Przypadek {
    QString sciezka;
    QString blad;  // empty: none
    bool podglad;
  };
  // Good cases alternate with bad ones, so each bad case also proves that the preview from the
  // previous good one is cleared.
  const Przypadek przypadki[] = {
      {dobry, "", true},
      {drzewo->Sciezka("Admini/zepsuty.jpg"), QStringLiteral("JPEG error #%1").arg(JERR_NO_SOI), false},
      {dobry, "", true},
      {drzewo->Sciezka("Admini/logo.png"), "Unknown picture file extension (.png)", false},
      {dobry, "", true},
      {drzewo->Sciezka("Admini/brak.jpg"), "", false},  // no such file: no message
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.sciezka.toStdString());
    // The record is rewritten before each opening, so only the path changes between cases.
    drzewo->Zapisz("Admini/logo.dat", Logo(p.sciezka));
    dialogi.bledy.clear();
    Otworz();
    EXPECT_EQ(dialogi.bledy, p.blad.isEmpty() ? QStringList() : QStringList{p.blad});
    // A picture that cannot be shown must not keep the panel shut.
    EXPECT_TRUE(okno->Panel2->isVisibleTo(okno.get()));
    EXPECT_EQ(okno->sciezka->text(), p.sciezka);
    EXPECT_EQ(!okno->Image8->pixmap().isNull(), p.podglad);
    EXPECT_EQ(okno->mg2->text(), "5");  // the steps after the picture ran
    EXPECT_EQ(okno->formy_szkolenia->Cells(1, 0), "seminarium");
    // Cancelling closes the panel so the next `Otworz` starts from a closed panel.
    Wykonaj(*okno, &Tbaza_f::SpeedButton11Click);
  }
}

// Choosing a logo with `SpeedButton37Click`. Cancelling keeps the path and preview, and a bad pick
// leaves the path and current folder alone. A good pick updates the control and preview, returns
// to `KatalogDanych`, and reaches `logo.dat` only on accept.
TEST_F(PanelKontrolny, WyborLogo) {
  const QString stary = drzewo->Sciezka("Admini/stary.jpg");
  const QString nowy = drzewo->Sciezka("Admini/nowy.JPG");
  ZapiszJpeg(stary, Qt::blue);
  ZapiszJpeg(nowy, Qt::green, 80, 30);
  drzewo->Zapisz("Admini/logo.dat", Logo(stary));
  // Six bytes that begin like a JPEG but cannot be decoded.
  drzewo->Zapisz("Admini/zepsuty.jpg", QByteArray("\xFF\xD8\xFF\xC0\x00\x02", 6));
  Otworz();
  const QByteArray logoDat = drzewo->Czytaj("Admini/logo.dat");
  ASSERT_EQ(okno->Image8->pixmap().size(), QSize(40, 20));

  // Scripts the next file dialog to be cancelled; the dialog's options are still recorded for the
  // checks below.
  dialogi.Anuluj();
  Wykonaj(*okno, &Tbaza_f::SpeedButton37Click);
  EXPECT_EQ(dialogi.ostatnieOpcje.filtr, "Pliki logo|*.jpg");
  EXPECT_EQ(dialogi.ostatnieOpcje.domyslneRozszerzenie, "*.jpg");
  // `cleanPath` on both sides so a trailing separator does not cause a mismatch.
  EXPECT_EQ(QDir::cleanPath(dialogi.ostatnieOpcje.katalogPoczatkowy), QDir::cleanPath(drzewo->Sciezka("Admini")));
  EXPECT_EQ(okno->sciezka->text(), stary);
  EXPECT_EQ(okno->Image8->pixmap().size(), QSize(40, 20));

  // Pictures that cannot be loaded leave the path and the current folder alone.
  QDir::setCurrent(drzewo->Sciezka("Admini"));
  for (const QString& zly : {drzewo->Sciezka("Admini/nie_ma.jpg"), drzewo->Sciezka("Admini/zepsuty.jpg")}) {
    dialogi.bledy.clear();
    dialogi.Plik(zly);
    Wykonaj(*okno, &Tbaza_f::SpeedButton37Click);
    ASSERT_EQ(dialogi.bledy.size(), 1);
    // The missing file fails on opening and the broken one fails in the decoder, so either message
    // is allowed.
    EXPECT_TRUE(dialogi.bledy[0].startsWith("Cannot open file \"" + zly + "\". ") ||
                dialogi.bledy[0].startsWith("JPEG error #"))
        << dialogi.bledy[0].toStdString();
    EXPECT_EQ(okno->sciezka->text(), stary);
    EXPECT_EQ(QDir::currentPath(), drzewo->Sciezka("Admini"));
  }

  // The upper-case extension is accepted here.
  dialogi.Plik(nowy);
  Wykonaj(*okno, &Tbaza_f::SpeedButton37Click);
  EXPECT_EQ(okno->sciezka->text(), nowy);
  EXPECT_EQ(okno->Image8->pixmap().size(), QSize(80, 30));
  // A successful pick leaves the process in the window's data folder.
  EXPECT_EQ(QDir::currentPath(), okno->KatalogDanych);
  EXPECT_EQ(drzewo->Czytaj("Admini/logo.dat"), logoDat);  // only "Akceptuj" stores the path
  Akceptuj();
  EXPECT_EQ(cp1250::czytajString(drzewo->Czytaj("Admini/logo.dat"), 44, 250), nowy);
}

// When one write fails during accept, the writes made before it stay, the later ones never happen,
// and the panel stays open with the buttons disabled.
TEST_F(PanelKontrolny, NieudanyZapisZostawiaPanelOtwarty) {
  Otworz();
  okno->nr_wspolny->setText("50");
  okno->Memo5->setPlainText("nowa stopka");
  okno->mg->setText("33");
  const QByteArray margines = drzewo->Czytaj("Admini/margines.dat");
  // A folder where "logo.dat" should be: the fourth write fails.
  QFile::remove(drzewo->Sciezka("Admini/logo.dat"));
  // A folder with the record's name makes opening that file for writing fail.
  QDir(drzewo->Korzen()).mkpath("Admini/logo.dat");
  Akceptuj();
  EXPECT_EQ(dialogi.bledy, QStringList{"File access denied"});
  // The numerator and footer were written before the failing logo record; the margins, written
  // after it, keep their old bytes.
  EXPECT_EQ(cp1250::czytajString(drzewo->Czytaj("Admini/numerator.dat"), 0, 20), "50");
  EXPECT_EQ(drzewo->Czytaj("Admini/stopka.txt"), "nowa stopka");
  EXPECT_EQ(drzewo->Czytaj("Admini/margines.dat"), margines);
  EXPECT_TRUE(okno->Panel2->isVisibleTo(okno.get()));
  // The panel stays open after the failure, so the buttons stay disabled until it is cancelled.
  OczekujPrzyciskow(false);
  Wykonaj(*okno, &Tbaza_f::SpeedButton11Click);
  OczekujPrzyciskow(true);

  // The footer saved whole fails with the file error of a text saved whole.
  QDir(drzewo->Korzen()).rmdir("Admini/logo.dat");
  QFile::remove(drzewo->Sciezka("Admini/stopka.txt"));
  QDir(drzewo->Korzen()).mkpath("Admini/stopka.txt");
  dialogi.bledy.clear();
  Akceptuj();
  // The footer's failure names the file, unlike the bare message the record write gives.
  EXPECT_EQ(dialogi.bledy,
            QStringList{"Cannot create file \"" + drzewo->Sciezka("Admini/stopka.txt") + "\". File access denied"});
}

// The forms grid has two columns and five rows, with the type labels in the row header and no
// heading row. Only the forms column can be edited, and an edit reaches `Cells` as soon as text is
// typed.
TEST_F(PanelKontrolny, SiatkaFormBezStalegoWiersza) {
  StringGrid* g = okno->formy_szkolenia;
  EXPECT_EQ(g->columnCount(), 2);
  EXPECT_EQ(g->rowCount(), 5);
  // The type column is the grid's row header, beside the forms; there is no heading row.
  EXPECT_EQ(g->verticalHeader()->width(), 64);
  EXPECT_EQ(g->columnWidth(1), 323);
  EXPECT_EQ(g->rowHeight(0), 16);
  EXPECT_TRUE(g->horizontalHeader()->isHidden());
  EXPECT_EQ(g->model()->headerData(4, Qt::Vertical).toString(), "PPOŻ");
  // Asks the view to edit column 0; no editor appearing shows that this column is read-only.
  static_cast<QAbstractItemView*>(g)->edit(g->model()->index(0, 0));
  EXPECT_EQ(g->findChild<QLineEdit*>(), nullptr);  // the type column stays fixed
  static_cast<QAbstractItemView*>(g)->edit(g->model()->index(0, 1));
  QLineEdit* edycja = g->findChild<QLineEdit*>();
  ASSERT_NE(edycja, nullptr);
  edycja->setText("kurs");
  // The signal is emitted by hand, because `setText` alone does not emit `textEdited`, and the
  // grid takes the value from that signal.
  emit edycja->textEdited("kurs");
  EXPECT_EQ(g->Cells(1, 0), "kurs");
}

// ---------------------------------------------------------------- pictures

TEST(Obrazki, JpegDekodowanyPrzezLibjpeg) {
  // `obrazki::Wczytaj` decodes colour and greyscale JPEGs. The tolerance of 6 allows for lossy
  // compression.
  DrzewoTestowe d;
  ZapiszJpeg(d.Sciezka("kolor.jpg"), QColor(200, 40, 30), 33, 17);
  const QImage kolor = obrazki::Wczytaj(d.Sciezka("kolor.jpg"));
  ASSERT_EQ(kolor.size(), QSize(33, 17));
  const QColor c = kolor.pixelColor(16, 8);
  EXPECT_NEAR(c.red(), 200, 6);
  EXPECT_NEAR(c.green(), 40, 6);
  EXPECT_NEAR(c.blue(), 30, 6);

  // A single-channel picture must come back with equal red, green and blue.
  QImage szary(10, 10, QImage::Format_Grayscale8);
  szary.fill(QColor(90, 90, 90));
  ASSERT_TRUE(szary.save(d.Sciezka("SZARY.JPEG"), "JPG"));
  const QImage odczyt = obrazki::Wczytaj(d.Sciezka("SZARY.JPEG"));
  EXPECT_NEAR(QColor(odczyt.pixel(5, 5)).red(), 90, 3);
  // The upper-case ".JPEG" extension is recognised too.
  EXPECT_EQ(QColor(odczyt.pixel(5, 5)).red(), QColor(odczyt.pixel(5, 5)).blue());
}

TEST(Obrazki, BledyWczytywania) {
  DrzewoTestowe d;
  QImage bmp(4, 4, QImage::Format_RGB32);
  bmp.fill(Qt::white);
  ASSERT_TRUE(bmp.save(d.Sciezka("dobry.bmp"), "BMP"));
  EXPECT_EQ(obrazki::Wczytaj(d.Sciezka("dobry.bmp")).size(), QSize(4, 4));

  // Each bad file must throw `Blad` with the exact text mapped to it below.
  d.Zapisz("smieci.jpg", "smieci");
  d.Zapisz("pusty.jpg", "");
  d.Zapisz("obcy.gif", "GIF89a");
  d.Zapisz("bez_rozszerzenia", "x");
  d.Zapisz("zly.bmp", "BM??");
  // A header that claims 65500 x 65500 pixels.
  d.Zapisz("olbrzym.jpg", QByteArray::fromHex("ffd8ffdb004300") + QByteArray(64, '\x01') +
                             QByteArray::fromHex("ffc0000b08ffdcffdc01011100ffda0008010100003f00ffd9"));
  // The same file extension leads to different errors, depending on whether the file is empty,
  // garbage or an oversized header.
  const QMap<QString, QString> oczekiwane = {
      {"smieci.jpg", QStringLiteral("JPEG error #%1").arg(JERR_NO_SOI)},
      {"pusty.jpg", QStringLiteral("JPEG error #%1").arg(JERR_INPUT_EMPTY)},
      {"obcy.gif", "Unknown picture file extension (.gif)"},
      {"bez_rozszerzenia", "Unknown picture file extension (.)"},
      {"zly.bmp", "Bitmap image is not valid"},
      {"olbrzym.jpg", QStringLiteral("JPEG error #%1").arg(JERR_IMAGE_TOO_BIG)},
  };
  // `ADD_FAILURE` runs only when no exception was thrown.
  for (auto it = oczekiwane.begin(); it != oczekiwane.end(); ++it) {
    try {
      obrazki::Wczytaj(d.Sciezka(it.key()));
      ADD_FAILURE() << it.key().toStdString();
    } catch (const Blad& b) {
      EXPECT_EQ(b.komunikat(), it.value()) << it.key().toStdString();
    }
  }
  // A missing file gives the file-open message followed by a system reason, so only the start of
  // the text is checked.
  try {
    obrazki::Wczytaj(d.Sciezka("nie_ma.jpg"));
    ADD_FAILURE();
  } catch (const Blad& b) {
    EXPECT_TRUE(b.komunikat().startsWith("Cannot open file \"" + d.Sciezka("nie_ma.jpg") + "\". "));
  }
}

// ---------------------------------------------------------------- crafted pictures

namespace {
// Progressive, one scan for the DC of all components and then one for each AC
// coefficient of each component: 190 scans, a legal file of many scans.
QByteArray JpegWieluSkanow(int szerokosc, int wysokosc) {
  // Static, so the scan table stays alive for the whole encoding done inside `KodujJpeg` and the
  // captureless lambda can reach it. It is cleared on each call so the table does not grow.
  static std::vector<jpeg_scan_info> skany;
  skany.clear();
  // One scan of all three components, which carries the DC coefficient of each.
  jpeg_scan_info dc{};
  dc.comps_in_scan = 3;
  for (int k = 0; k < 3; ++k) dc.component_index[k] = k;
  skany.push_back(dc);
  // 3 components × 63 AC coefficients = 189 single-coefficient scans, plus the DC scan, makes 190.
  for (int k = 0; k < 3; ++k)
    for (int wsp = 1; wsp < 64; ++wsp) {
      jpeg_scan_info ac{};
      ac.comps_in_scan = 1;
      ac.component_index[0] = k;
      // Start and end of the spectral band are the same, so each scan carries exactly one
      // coefficient.
      ac.Ss = ac.Se = wsp;
      skany.push_back(ac);
    }
  return KodujJpeg(szerokosc, wysokosc, [](jpeg_compress_struct& ci) {
    ci.scan_info = skany.data();
    ci.num_scans = static_cast<int>(skany.size());
  });
}

// Returns the decoder's error text, or an empty string when decoding succeeds, and stores the
// elapsed milliseconds in `ms`.
QString BladObrazka(const QByteArray& dane, qint64* ms) {
  QElapsedTimer czas;
  czas.start();
  QString wynik;
  try {
    obrazki::DekodujJpeg(dane);
  } catch (const Blad& b) {
    wynik = b.komunikat();
  }
  *ms = czas.elapsed();
  return wynik;
}
}  // namespace

// An ordinary progressive JPEG still decodes, so the scan limit below does not reject normal
// progressive files.
TEST(Obrazki, ZwyklyProgresywnySieWczytuje) {
  const QByteArray dane = KodujJpeg(64, 48, [](jpeg_compress_struct& ci) { jpeg_simple_progression(&ci); });
  EXPECT_EQ(obrazki::DekodujJpeg(dane).size(), QSize(64, 48));
}

TEST(Obrazki, WieleSkanowKonczySieOdRazuBledemObrazka) {
  const QByteArray dane = JpegWieluSkanow(64, 48);
  qint64 ms = 0;
  // The 190-scan file fails with the progression error, in less than half a second.
  EXPECT_EQ(BladObrazka(dane, &ms), QStringLiteral("JPEG error #%1").arg(JERR_BAD_PROGRESSION));
  EXPECT_LT(ms, 500);
}

// An oversized frame header fails with `JERR_IMAGE_TOO_BIG` straight after the header is read,
// well under half a second.
TEST(Obrazki, RamkaZbytDuzaOdrzuconaPoNaglowku) {
  // 20000 x 20000: libjpeg would buffer 1.2 GB of coefficients before decoding a line.
  const QByteArray olbrzym = ZFalszywymRozmiarem(20000, 20000, false);
  // The header alone is enough, so the file stays under a kilobyte.
  ASSERT_FALSE(olbrzym.isEmpty());
  EXPECT_LT(olbrzym.size(), 1000);
  qint64 ms = 0;
  EXPECT_EQ(BladObrazka(olbrzym, &ms), QStringLiteral("JPEG error #%1").arg(JERR_IMAGE_TOO_BIG));
  EXPECT_LT(ms, 500);
  // 16000 x 5000, 80 megapixels: within libjpeg's own limits, but no logo is that large.
  EXPECT_EQ(BladObrazka(ZFalszywymRozmiarem(16000, 5000), &ms), QStringLiteral("JPEG error #%1").arg(JERR_IMAGE_TOO_BIG));
  EXPECT_LT(ms, 500);
  // 7000 x 7000 with full chroma: the frame passes, the coefficients (294 MB) exceed libjpeg's limit.
  const QByteArray wspolczynniki = ZFalszywymRozmiarem(7000, 7000, true);
  // This case must fail with some JPEG error other than the size error the frame check gives.
  EXPECT_TRUE(BladObrazka(wspolczynniki, &ms).startsWith("JPEG error #"));
  // The second call also refreshes `ms` for the time check below.
  EXPECT_NE(BladObrazka(wspolczynniki, &ms), QStringLiteral("JPEG error #%1").arg(JERR_IMAGE_TOO_BIG));
  EXPECT_LT(ms, 500);
}

// The loader's own limits reject oversized bitmaps, icons, JPEG frames and files larger than 64
// MiB quickly, even with Qt's allocation limit turned off.
TEST(Obrazki, ZbytDuzyPlikOdrzuconyZanimZostanieWczytany) {
  // Qt's own allocation limit set aside: the program's limits alone refuse these.
  struct BezLimituQt {
    // Saves Qt's allocation limit so the destructor can restore it for later tests.
    int stary = QImageReader::allocationLimit();
    // An allocation limit of 0 turns Qt's limit off.
    BezLimituQt() { QImageReader::setAllocationLimit(0); }
    ~BezLimituQt() { QImageReader::setAllocationLimit(stary); }
  } bezLimitu;
  DrzewoTestowe d;
  // One MiB, used to build the 64 MiB file-size limit.
  const qint64 mib = qint64(1) << 20;
  const QByteArray jpeg = KodujJpeg(32, 16);
  QImage bmp(4, 4, QImage::Format_RGB32);
  bmp.fill(Qt::white);
  ASSERT_TRUE(bmp.save(d.Sciezka("maly.bmp"), "BMP"));
  // A valid small bitmap whose header fields are patched below.
  const QByteArray bitmapa = d.Czytaj("maly.bmp");
  // A bitmap header that claims 16000 x 5000 pixels.
  QByteArray olbrzymiaBitmapa = bitmapa;
  // In a BMP file the width is a little-endian 32-bit value at offset 18 and the height is at
  // offset 22.
  qToLittleEndian<qint32>(16000, olbrzymiaBitmapa.data() + 18);
  qToLittleEndian<qint32>(5000, olbrzymiaBitmapa.data() + 22);
  d.Zapisz("olbrzymia.bmp", olbrzymiaBitmapa);
  // Rows stored top down: a negative height, whose size counts all the same.
  auto odwrocona = [&](qint32 szerokosc, qint32 wysokosc) {
    QByteArray b = bitmapa;
    qToLittleEndian<qint32>(szerokosc, b.data() + 18);
    qToLittleEndian<qint32>(wysokosc, b.data() + 22);
    return b;
  };
  // 10000 × 6000 is 60 megapixels even though the height is negative.
  d.Zapisz("odwrocona.bmp", odwrocona(10000, -6000));
  // The lowest 32-bit height, which cannot be negated within 32 bits.
  d.Zapisz("najnizsza.bmp", odwrocona(1, std::numeric_limits<qint32>::min()));
  // An icon's directory says 256 x 256 at most; its PNG image says 8000 x 8000.
  d.Zapisz("png.ico", IkonaPng(8000, 8000));
  // A frame header that claims 16000 × 5000, as in the frame test.
  d.Zapisz("ramka.jpg", ZFalszywymRozmiarem(16000, 5000));
  // Files of a valid header followed by a hole; nothing may read them whole.
  ASSERT_TRUE(ZapiszRozdety(d.Sciezka("sto.jpg"), jpeg, 100 * mib));
  // A valid small bitmap padded to 100 MiB must be refused before it is read in full.
  ASSERT_TRUE(ZapiszRozdety(d.Sciezka("sto.bmp"), bitmapa, 100 * mib));
  // One byte over 64 MiB is already refused.
  ASSERT_TRUE(ZapiszRozdety(d.Sciezka("ponad.jpg"), jpeg, 64 * mib + 1));
  // Files of every kind that are too large share the JPEG size error text.
  const QString jpegZaDuzy = QStringLiteral("JPEG error #%1").arg(JERR_IMAGE_TOO_BIG);
  const QMap<QString, QString> oczekiwane = {
      {"ramka.jpg", jpegZaDuzy},
      {"sto.jpg", jpegZaDuzy},
      {"ponad.jpg", jpegZaDuzy},
      {"sto.bmp", "Bitmap image is not valid"},
      {"olbrzymia.bmp", "Bitmap image is not valid"},
      {"odwrocona.bmp", "Bitmap image is not valid"},
      {"najnizsza.bmp", "Bitmap image is not valid"},
      {"png.ico", "Icon image is not valid"},
  };
  // Each case must fail with its exact message and within one second.
  for (auto it = oczekiwane.begin(); it != oczekiwane.end(); ++it) {
    SCOPED_TRACE(it.key().toStdString());
    QElapsedTimer czas;
    czas.start();
    try {
      obrazki::Wczytaj(d.Sciezka(it.key()));
      ADD_FAILURE();
    } catch (const Blad& b) {
      EXPECT_EQ(b.komunikat(), it.value());
    }
    // The one-second limit shows the file was refused without reading the padding.
    EXPECT_LT(czas.elapsed(), 1000);
  }

  // Exactly 64 MiB is still a picture: the pixels end before the padding.
  ASSERT_TRUE(ZapiszRozdety(d.Sciezka("rowno.jpg"), jpeg, 64 * mib));
  // Exactly 64 MiB still loads: the check refuses only sizes greater than 64 MiB.
  EXPECT_EQ(obrazki::Wczytaj(d.Sciezka("rowno.jpg")).size(), QSize(32, 16));
  // The same size limit holds for bitmaps.
  ASSERT_TRUE(ZapiszRozdety(d.Sciezka("rowno.bmp"), bitmapa, 64 * mib));
  EXPECT_EQ(obrazki::Wczytaj(d.Sciezka("rowno.bmp")).size(), QSize(4, 4));
  // Small pictures of the same kinds still load.
  d.Zapisz("mala_odwrocona.bmp", odwrocona(4, -4));
  // A small top-down bitmap still loads, so negative heights are not refused in general.
  EXPECT_EQ(obrazki::Wczytaj(d.Sciezka("mala_odwrocona.bmp")).size(), QSize(4, 4));
  // A PNG inside an icon that is larger than the 256 × 256 an icon directory can state, but small
  // in pixels, still loads.
  d.Zapisz("png_300.ico", IkonaPng(300, 200));
  EXPECT_EQ(obrazki::Wczytaj(d.Sciezka("png_300.ico")).size(), QSize(300, 200));
}

// Opening the panel with a crafted logo reports the decoder's error within one second. The panel
// still opens and there is no preview.
TEST_F(PanelKontrolny, SpreparowaneLogoNieBlokujePanelu) {
  drzewo->Zapisz("Admini/skany.jpg", JpegWieluSkanow(64, 48));
  drzewo->Zapisz("Admini/olbrzym.jpg", ZFalszywymRozmiarem(20000, 20000, false));
  drzewo->Zapisz("Admini/ramka.jpg", ZFalszywymRozmiarem(16000, 5000));
  ASSERT_TRUE(ZapiszRozdety(drzewo->Sciezka("Admini/sto.jpg"), KodujJpeg(32, 16), qint64(100) << 20));
  const QString potok = drzewo->Sciezka("Admini/potok.jpg");
  // A named pipe has no data until a writer opens it, so a loader that read it would wait.
  ASSERT_EQ(::mkfifo(QFile::encodeName(potok).constData(), 0666), 0);
  // Each logo path paired with the one error its opening must give.
  const QString przypadki[][2] = {
      {drzewo->Sciezka("Admini/skany.jpg"), QStringLiteral("JPEG error #%1").arg(JERR_BAD_PROGRESSION)},
      {drzewo->Sciezka("Admini/olbrzym.jpg"), QStringLiteral("JPEG error #%1").arg(JERR_IMAGE_TOO_BIG)},
      {drzewo->Sciezka("Admini/ramka.jpg"), QStringLiteral("JPEG error #%1").arg(JERR_IMAGE_TOO_BIG)},
      {drzewo->Sciezka("Admini/sto.jpg"), QStringLiteral("JPEG error #%1").arg(JERR_IMAGE_TOO_BIG)},
      {potok, "Cannot open file \"" + potok + "\". File access denied"},
  };
  ::alarm(20);  // a read that waits ends the test program instead of hanging it
  // The logo record is rewritten for each case, and each opening is closed again by cancelling.
  for (const auto& [plik, blad] : przypadki) {
    SCOPED_TRACE(plik.toStdString());
    drzewo->Zapisz("Admini/logo.dat", Logo(plik));
    dialogi.bledy.clear();
    QElapsedTimer czas;
    czas.start();
    Otworz();
    // One second bounds the whole opening, reading of every record included.
    EXPECT_LT(czas.elapsed(), 1000);
    EXPECT_EQ(dialogi.bledy, QStringList{blad});
    EXPECT_TRUE(okno->Panel2->isVisibleTo(okno.get()));
    EXPECT_TRUE(okno->Image8->pixmap().isNull());
    // Closes the panel so the next case opens it from scratch.
    Wykonaj(*okno, &Tbaza_f::SpeedButton11Click);
  }
  ::alarm(0);
}

// ---------------------------------------------------------------- protected settings, exact footer

TEST_F(PanelKontrolny, ChronionePlikiZostajaBezZmian) {
  // When a settings file is read-only, accepting stops at the first write it cannot make and
  // leaves that file unchanged. It also leaves no hidden files behind in `Admini`.
  drzewo->Zapisz("Admini/stopka.txt", "stopka");
  Otworz();
  okno->Memo5->setPlainText("nowa");
  okno->mg->setText("44");
  // Snapshot taken after the edits but before accepting; the read-only margins must still match it
  // afterwards.
  const auto przed = StanPlikow();
  // Both files become read-only (0444); the footer is written first, so it fails first.
  for (const char* p : {"Admini/stopka.txt", "Admini/margines.dat"})
    ::chmod(QFile::encodeName(drzewo->Sciezka(p)).constData(), 0444);
  // The first accept fails on the footer, with the file-creation message naming it.
  Akceptuj();
  EXPECT_EQ(dialogi.bledy,
            QStringList{"Cannot create file \"" + drzewo->Sciezka("Admini/stopka.txt") + "\". File access denied"});
  EXPECT_EQ(drzewo->Czytaj("Admini/stopka.txt"), QByteArray("stopka"));
  ::chmod(QFile::encodeName(drzewo->Sciezka("Admini/stopka.txt")).constData(), 0644);
  // With the footer writable again, the second accept gets as far as the margins and fails there.
  dialogi.bledy.clear();
  Akceptuj();
  // The record write gives only the bare library text.
  EXPECT_EQ(dialogi.bledy, QStringList{"File access denied"});
  EXPECT_EQ(drzewo->Czytaj("Admini/margines.dat"), przed["Admini/margines.dat"]);
  // Lists files whose names start with a dot, including hidden ones, so a write that fails must
  // not leave a temporary file behind.
  EXPECT_EQ(QDir(drzewo->Sciezka("Admini")).entryList(QDir::Hidden | QDir::Files).filter(QRegularExpression("^\\.")),
            QStringList());
  // Reading a protected record agrees with writing it.
  Wykonaj(*okno, &Tbaza_f::SpeedButton11Click);
  // Reopening while the margins file is still read-only gives the same message, and the panel
  // stays closed.
  dialogi.bledy.clear();
  Otworz();
  EXPECT_EQ(dialogi.bledy, QStringList{"File access denied"});
  EXPECT_FALSE(okno->Panel2->isVisibleTo(okno.get()));
}

// A CP1250 footer with hard-space bytes comes back byte for byte after a load and save, and a hard
// space typed into the box is stored as the same single byte.
TEST_F(PanelKontrolny, StopkaZTwardymiSpacjamiWracaBajtWBajt) {
  // 30 bytes, with the length given so the whole literal is taken.
  const QByteArray stopka("mgr\xA0in\xBF.\xA0J\xF3zef\xA0\xA0Nowak\r\nul.\xA0\xA3\xB9kowa\xA0" "5", 30);
  drzewo->Zapisz("Admini/stopka.txt", stopka);
  Otworz();
  // The hard-space byte is loaded as U+00A0, not as an ordinary space.
  EXPECT_TRUE(TekstMemo(okno->Memo5).contains(QChar(0x00A0)));
  Akceptuj();
  ASSERT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join(',').toStdString();
  // Every byte, including the CRLF and the hard spaces, comes back unchanged.
  EXPECT_EQ(drzewo->Czytaj("Admini/stopka.txt"), stopka);
  // Typed into the box, too.
  Otworz();
  // U+00A0 typed into the box is stored as one CP1250 byte.
  okno->Memo5->setPlainText(QStringLiteral("a\u00A0b"));
  Akceptuj();
  EXPECT_EQ(drzewo->Czytaj("Admini/stopka.txt"), QByteArray("a\xA0" "b"));
}

// A path "logo.dat" could keep only cut is refused: the preview and the path
// stay, and nothing reaches the file.
TEST_F(PanelKontrolny, WyborLogoDluzszegoNizPoleOdrzucony) {
  // Starts from a stored short path and its 40×20 preview, which each refused pick must leave in
  // place.
  const QString stary = drzewo->Sciezka("Admini/stary.jpg");
  ZapiszJpeg(stary, Qt::blue);
  drzewo->Zapisz("Admini/logo.dat", Logo(stary));
  Otworz();
  ASSERT_EQ(okno->Image8->pixmap().size(), QSize(40, 20));
  // The exact notice shown after the open dialog when the chosen path is too long.
  const QString uwaga = QStringLiteral(
      "informacja: Ścieżka do obrazka jest dłuższa niż 250 znaków, które mieszczą ustawienia. Wybierz obrazek o "
      "krótszej ścieżce.");
  // 300 is far over the field and 251 is one over; 250 is accepted further down.
  for (const int dlugosc : {300, 251}) {
    SCOPED_TRACE(dlugosc);
    // Builds a path of exactly the given total length inside `Admini`.
    const QString dluga = drzewo->SciezkaDlugosci("Admini", dlugosc, ".jpg");
    ASSERT_EQ(dluga.size(), dlugosc);
    ZapiszJpeg(dluga, Qt::green, 80, 30);
    // Changes the current folder away from `KatalogDanych` before each pick, so the check below
    // shows a refused pick still returns to it.
    QDir::setCurrent(drzewo->Sciezka("Admini"));
    dialogi.zapis.clear();
    dialogi.Plik(dluga);
    Wykonaj(*okno, &Tbaza_f::SpeedButton37Click);
    // The recorded log shows the open dialog followed by the notice, and nothing more.
    EXPECT_EQ(dialogi.zapis, (QStringList{"otworz", uwaga}));
    EXPECT_EQ(okno->sciezka->text(), stary);
    EXPECT_EQ(okno->Image8->pixmap().size(), QSize(40, 20));
    // Even a refused pick returns the process to the data folder.
    EXPECT_EQ(QDir::currentPath(), okno->KatalogDanych);
  }
  // Accepting after the refusals stores the old path, so nothing from the long picks reached the
  // file.
  Akceptuj();
  EXPECT_EQ(cp1250::czytajString(drzewo->Czytaj("Admini/logo.dat"), 44, 250), stary);

  // As long as the field: taken and stored whole.
  const QString pelna = drzewo->SciezkaDlugosci("Admini", 250, ".jpg");
  // A path exactly as long as the field: no notice, the preview updates, and accept stores it
  // whole.
  ASSERT_EQ(pelna.size(), 250);
  ZapiszJpeg(pelna, Qt::green, 80, 30);
  dialogi.zapis.clear();
  dialogi.Plik(pelna);
  Wykonaj(*okno, &Tbaza_f::SpeedButton37Click);
  // Only the open dialog; no notice for a path of exactly 250 characters.
  EXPECT_EQ(dialogi.zapis, QStringList{"otworz"});
  EXPECT_EQ(okno->sciezka->text(), pelna);
  EXPECT_EQ(okno->Image8->pixmap().size(), QSize(80, 30));
  Akceptuj();
  EXPECT_EQ(cp1250::czytajString(drzewo->Czytaj("Admini/logo.dat"), 44, 250), pelna);
}

// In a data root named in Windows-1250 bytes the logo path is kept as it
// reads, so "logo.dat" holds the folder's own bytes, and found again from it.
TEST(PanelKontrolnyWindows1250, LogoWKorzeniuNazwanymWWindows1250) {
  // Uses its own dialogs, tree and window on the stack, because this tree needs a root name given
  // as raw bytes.
  DialogiSkryptowe dialogi;
  DrzewoTestowe drzewo({"Admini", "Szkolenia"}, "Kursy \xB3\xF3" "d\x9F");
  drzewo.Zapisz("Admini/logo.jpg", KodujJpeg(80, 30));
  const QString logo = drzewo.Sciezka("Admini/logo.jpg");

  Tbaza_f okno;
  Wykonaj(okno, &Tbaza_f::SpeedButton9Click);
  dialogi.Plik(logo);
  Wykonaj(okno, &Tbaza_f::SpeedButton37Click);
  ASSERT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join("|").toStdString();
  // The control shows the path in the form `pliki::DoPokazania` gives.
  EXPECT_EQ(okno.sciezka->text(), pliki::DoPokazania(logo));
  EXPECT_TRUE(okno.sciezka->text().contains(QString::fromUtf8("/Kursy łódź/Admini/")));
  EXPECT_EQ(okno.Image8->pixmap().size(), QSize(80, 30));
  Wykonaj(okno, &Tbaza_f::SpeedButton10Click);
  // Skips the 44 bytes of short fields and keeps the length byte and the path.
  const QByteArray zapisany = drzewo.Czytaj("Admini/logo.dat").mid(44);
  // The stored bytes equal `pliki::Bajty(logo)`, the path's own bytes, read over the length the
  // record states.
  EXPECT_EQ(zapisany.mid(1, static_cast<unsigned char>(zapisany[0])), pliki::Bajty(logo));

  // Reopening must find the picture again from those stored bytes, with no error and the same
  // preview.
  Wykonaj(okno, &Tbaza_f::SpeedButton9Click);
  EXPECT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join("|").toStdString();
  EXPECT_EQ(okno.sciezka->text(), pliki::DoPokazania(logo));
  EXPECT_EQ(okno.Image8->pixmap().size(), QSize(80, 30));
}

// If returning to `KatalogDanych` fails after a pick, the pick is dropped: the path stays empty
// and there is no preview.
TEST_F(PanelKontrolny, WyborLogoPrzyNieudanymPowrocieDoKatalogu) {
  const QString nowy = drzewo->Sciezka("Admini/nowy.jpg");
  ZapiszJpeg(nowy, Qt::green, 80, 30);
  Otworz();
  // Keeps the real data folder so it can be restored right after the handler runs.
  const QString katalog = okno->KatalogDanych;
  // A folder that does not exist, so changing back to it fails.
  okno->KatalogDanych = drzewo->Sciezka("nie_ma");
  dialogi.Plik(nowy);
  Wykonaj(*okno, &Tbaza_f::SpeedButton37Click);
  // Restored before the checks, so the rest of the test and the teardown see the real data folder.
  okno->KatalogDanych = katalog;
  // The failed folder change is reported with this exact text.
  EXPECT_EQ(dialogi.bledy, QStringList{"Invalid filename"});
  EXPECT_EQ(okno->sciezka->text(), "");
  EXPECT_TRUE(okno->Image8->pixmap().isNull());
}

// The footer is read as a list of lines: its failure carries the class
// library's file error text, and a pipe in its place is refused at once.
TEST_F(PanelKontrolny, StopkaNieDoOdczytu) {
  // A pipe in place of the footer is refused when the panel opens. The error carries the file-open
  // text, and the box stays empty.
  const QString stopka = drzewo->Sciezka("Admini/stopka.txt");
  // The footer file is removed first, because `mkfifo` fails when the name already exists.
  QFile::remove(stopka);
  ASSERT_EQ(::mkfifo(QFile::encodeName(stopka).constData(), 0666), 0);
  ::alarm(20);  // a read that waits ends the test program instead of hanging it
  // With the alarm set, a read that blocks on the pipe ends the test program instead of hanging
  // the run; `alarm(0)` then cancels it.
  Otworz();
  ::alarm(0);
  // The message names the pipe's path and gives the access-denied reason.
  EXPECT_EQ(dialogi.bledy, QStringList{"Cannot open file \"" + stopka + "\". File access denied"});
  EXPECT_TRUE(okno->Memo5->toPlainText().isEmpty());
}
