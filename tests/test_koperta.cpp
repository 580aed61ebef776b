/*
 * Checks the envelope-addressing window Tkoperta_f against the fixed-size files it keeps under
 * Admini: a 480-byte sender and positions record, a 243-byte picture record, a 21-byte form of
 * address, a 3-byte options record, and 726-byte profiles in Koperty. The fixture tests call
 * Utworz, after which okno holds the window, and run its slots through Klik. dialogi answers
 * questions and file choices as scripted by Tak, Nie, Anuluj and Plik, and records what was asked
 * in zapis and the errors in bledy. Text fields are stored as a length byte followed by the text
 * cut to the field's size, so a field of n characters takes n + 1 bytes. Opening reads the picture
 * record, then the positions, then the form, then the options, and a short file stops that order
 * where it stands.
 */
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <jerror.h>

#include "cp1250.h"
#include "obrazki_testowe.h"
#include "pliki.h"
#include "okno_koperty.h"

namespace {

// Builds the 480-byte default positions record that the first start writes. The 5-character fields
// at 324, 330, 336 and 342 hold 50, 100, 150 and 200 for l1 to l4, and those at 348 to 366 hold
// the same for g1 to g4. Then 5 goes at 372 and into the 50-character fields at 378 and 429. The
// last field ends at 429 + 51 = 480, and the four 81-byte sender lines before 324 stay empty.
QByteArray Domyslny1() {
  QByteArray b(480, '\0');
  const char* pozycje[] = {"50", "100", "150", "200"};
  for (int i = 0; i < 4; ++i) {
    cp1250::zapiszString(b, 324 + 6 * i, 5, pozycje[i]);
    cp1250::zapiszString(b, 348 + 6 * i, 5, pozycje[i]);
  }
  cp1250::zapiszString(b, 372, 5, "5");
  cp1250::zapiszString(b, 378, 50, "5");
  cp1250::zapiszString(b, 429, 50, "5");
  return b;
}

// The 3-byte options record in the order the window reads it: selected size, logo tick, horizontal
// tick. Each is one raw byte, so values such as 7 or 255 can be written as well as the meaningful
// ones.
QByteArray Opcje(int rozmiar, int logo, int poziomo) {
  QByteArray b(3, '\0');
  b[0] = char(rozmiar);
  b[1] = char(logo);
  b[2] = char(poziomo);
  return b;
}

using Koperta = OknoKoperty;

TEST_F(Koperta, PierwszyStartTworzyDomyslnePlikiIPokazujeRozmiar1) {
  Utworz();
  // A first start writes its defaults without asking or reporting anything.
  EXPECT_TRUE(dialogi.zapis.isEmpty()) << dialogi.zapis.join(", ").toStdString();
  EXPECT_EQ(drzewo->Czytaj("Admini/dane_kop_1.dat"), Domyslny1());
  EXPECT_EQ(drzewo->Czytaj("Admini/dane_kop_log_1.dat"), QByteArray(243, '\0'));
  EXPECT_EQ(drzewo->Czytaj("Admini/dane_kop_ori_1.dat"), QByteArray(3, '\0'));
  EXPECT_EQ(drzewo->Czytaj("Admini/dane_kop_for.dat"), QByteArray(21, '\0'));
  // siec.dat is created at 403 bytes; its content is left unchecked here.
  EXPECT_EQ(drzewo->Czytaj("Admini/siec.dat").size(), 403);

  // Creating the window does not show it, and koperta_f is set to that same window.
  EXPECT_FALSE(okno->isVisible());
  EXPECT_EQ(koperta_f, okno.get());
  EXPECT_EQ(okno->windowTitle(), "Adresowanie kopert - profil domyślny");
  EXPECT_EQ(okno->size(), QSize(824, 548));
  // With no close button or system menu, the window is left through the Koniec button
  // (SpeedButton1Click); a close event is refused as well.
  EXPECT_FALSE(okno->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(okno->windowFlags() & Qt::WindowSystemMenuHint);
  EXPECT_TRUE(okno->RadioButton1->isChecked());
  EXPECT_EQ(okno->Label7->text(), "Rozmiar 50X50");
  EXPECT_FALSE(okno->poziomo->isChecked());
  EXPECT_FALSE(okno->logo->isChecked());
  // The logo tick stays disabled while no picture path is set.
  EXPECT_FALSE(okno->logo->isEnabled());
  EXPECT_EQ(okno->nazwa->text(), "");
  EXPECT_EQ(okno->o1->text(), "");
  EXPECT_EQ(okno->l4->text(), "200");
  EXPECT_EQ(okno->g3->text(), "150");
  EXPECT_EQ(okno->od->text(), "5");
  EXPECT_EQ(okno->l_n->text(), "5");
  EXPECT_FALSE(okno->Panel3->isVisibleTo(okno.get()));
  EXPECT_TRUE(okno->nazwa->isReadOnly());
  EXPECT_FALSE(okno->Memo2->isEnabled());
  EXPECT_EQ(okno->Memo2->document()->blockCount(), 3);
  EXPECT_EQ(okno->Memo1->document()->blockCount(), 16);
  EXPECT_EQ(okno->findChild<QToolButton*>("SpeedButton4")->text(), "Drukuj kopertę");
}

TEST_F(Koperta, ZapisaneOpcjeIIchBajtyBezZnaczenia) {
  struct Przypadek {
    int rozmiar, logo, poziomo;
    int wybrany;
    bool zLogo, wPoziomie;
    const char* etykieta;
  };
  // Sizes 1 to 4 select their button, while 0 and 7 leave size 1, which the fresh window already
  // shows. Only a byte of exactly 1 ticks logo or horizontal; 2 and 255 leave them clear. For
  // example, {7, 255, 1} gives size 1, no logo, horizontal ticked.
  const Przypadek przypadki[] = {
      {3, 1, 1, 3, true, true, "Rozmiar 150X150"},
      {4, 0, 0, 4, false, false, "Rozmiar 200X200"},
      {0, 2, 2, 1, false, false, "Rozmiar 50X50"},
      {7, 255, 1, 1, false, true, "Rozmiar 50X50"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.rozmiar);
    drzewo->Zapisz("Admini/dane_kop_ori_1.dat", Opcje(p.rozmiar, p.logo, p.poziomo));
    Utworz();
    EXPECT_EQ(okno->WybranyRozmiar(), p.wybrany);
    EXPECT_EQ(okno->logo->isChecked(), p.zLogo);
    EXPECT_EQ(okno->poziomo->isChecked(), p.wPoziomie);
    EXPECT_EQ(okno->Label7->text(), p.etykieta);
    // The file is taken as it stands: nothing rewrites it.
    EXPECT_EQ(drzewo->Czytaj("Admini/dane_kop_ori_1.dat"), Opcje(p.rozmiar, p.logo, p.poziomo));
  }
}

TEST_F(Koperta, KrotkiPlikUstawienZatrzymujeKrokNaNim) {
  struct Przypadek {
    const char* plik;
    int rozmiar;
    bool logoPokazane, pozycjePokazane, formaPokazana;
  };
  // The four files in the order opening reads them, each case shortening one by a byte. A short
  // picture record stops everything, and a short positions record leaves only the picture step
  // done. A short options record lets picture, positions and form show but applies no options.
  const Przypadek przypadki[] = {
      {"dane_kop_log_1.dat", 243, false, false, false},
      {"dane_kop_1.dat", 480, true, false, false},
      {"dane_kop_for.dat", 21, true, true, false},
      {"dane_kop_ori_1.dat", 3, true, true, true},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.plik);
    // A first opening makes the default files, then the window is dropped so the files can be
    // replaced before the opening under test.
    Utworz();
    okno.reset();
    // Stored values that show whether a step ran.
    QByteArray logo(243, '\0');
    // Marker values: l_log reads 7 from offset 231, right after the 231-byte picture path field.
    // The form is Pan, and the options would select size 2 and tick both boxes.
    cp1250::zapiszString(logo, 231, 5, "7");
    drzewo->Zapisz("Admini/dane_kop_log_1.dat", logo);
    drzewo->Zapisz("Admini/dane_kop_for.dat", QByteArray("\x03Pan", 4) + QByteArray(17, '\0'));
    drzewo->Zapisz("Admini/dane_kop_ori_1.dat", Opcje(2, 1, 1));
    // The file under test is overwritten one byte short, for example 479 bytes for dane_kop_1.dat.
    drzewo->Zapisz(QStringLiteral("Admini/") + p.plik, QByteArray(p.rozmiar - 1, '\0'));
    dialogi.bledy.clear();
    Utworz();
    // One short file gives exactly one error; the steps after it do not run and so report nothing
    // more.
    EXPECT_EQ(dialogi.bledy, QStringList{"Read beyond end of file"});
    EXPECT_EQ(okno->l_log->text(), p.logoPokazane ? "7" : "");
    // l2 shows the default 100 only when the positions step has read its file.
    EXPECT_EQ(okno->l2->text(), p.pozycjePokazane ? "100" : "");
    EXPECT_EQ(okno->o1->text(), p.formaPokazana ? "Pan" : "");
    // The options are never applied, the caption never set.
    EXPECT_TRUE(okno->RadioButton1->isChecked());
    EXPECT_FALSE(okno->poziomo->isChecked());
    // The default-profile caption is set only when all four steps finish.
    EXPECT_EQ(okno->windowTitle(), "Wydruk kopert");
    // The short file stays short: opening does not rewrite a file that exists.
    EXPECT_EQ(drzewo->Czytaj(QStringLiteral("Admini/") + p.plik).size(), p.rozmiar - 1);
    okno.reset();
    // Removing it lets the next case's first opening recreate it at full size.
    QFile::remove(Plik(QStringLiteral("Admini/") + p.plik));
  }
}

// An empty tree has no Admini folder, so opening reports Invalid filename once and never reaches
// the caption.
TEST_F(Koperta, BezFolderuAdminiInvalidFilename) {
  drzewo = std::make_unique<DrzewoTestowe>(QStringList{});
  Utworz();
  EXPECT_EQ(dialogi.bledy, QStringList{"Invalid filename"});
  EXPECT_EQ(okno->windowTitle(), "Wydruk kopert");
}

TEST_F(Koperta, KatalogDanychZSiecDatPrzyKazdymOtwarciu) {
  QDir(drzewo->Korzen()).mkpath("inny/ADMINI");
  const QString inny = Plik("inny");
  // siec.dat with first byte 1 and a path in the 200-character field at offset 1 moves the data
  // directory there. The files are then created under inny/ADMINI, and none under Admini.
  QByteArray siec(403, '\0');
  siec[0] = 1;
  cp1250::zapiszString(siec, 1, 200, inny);
  drzewo->Zapisz("Admini/siec.dat", siec);
  Utworz();
  EXPECT_EQ(okno->KatalogDanych, inny);
  EXPECT_EQ(QFile(inny + "/ADMINI/dane_kop_1.dat").size(), 480);
  EXPECT_FALSE(QFile::exists(Plik("Admini/dane_kop_1.dat")));

  // The next opening takes the current directory of that moment.
  QDir(drzewo->Korzen()).mkpath("drugi/Admini");
  // Another FormCreate with the current directory set to drugi takes that directory as
  // KatalogDanych and writes its defaults under drugi/Admini, so the data directory is settled
  // anew on each opening.
  QDir::setCurrent(Plik("drugi"));
  Klik(&Tkoperta_f::FormCreate);
  EXPECT_EQ(okno->KatalogDanych, QDir::currentPath());
  EXPECT_EQ(QFile(Plik("drugi/Admini/dane_kop_for.dat")).size(), 21);
}

TEST_F(Koperta, ZapiszUstaleniaTniePolaIZapisujeTrzyPliki) {
  Utworz();
  // Ninety characters go into the 80-character n1; the record keeps length 80 followed by 80
  // one-byte characters.
  okno->n1->setText(QString(90, QChar(u'ż')));
  okno->n4->setText("Gdańsk");
  // Six digits in a 5-character field are stored as length 5 and 12345.
  okno->l3->setText("123456");
  // The 60 nines in g_n are cut to the 50 that its field at 429 holds.
  okno->g_n->setText(QString(60, '9'));
  // l_log is saved to the picture record at offset 231, not to dane_kop_1.dat.
  okno->l_log->setText("12");
  okno->RadioButton4->setChecked(true);
  okno->poziomo->setChecked(true);
  okno->logo->setChecked(true);  // disabled: the tick still counts
  okno->o1->setText("Szanowny Pan");
  Klik(&Tkoperta_f::SpeedButton2Click);
  EXPECT_TRUE(dialogi.bledy.isEmpty());

  const QByteArray b = drzewo->Czytaj("Admini/dane_kop_1.dat");
  ASSERT_EQ(b.size(), 480);
  EXPECT_EQ(b.mid(0, 81), QByteArray(1, char(80)) + QByteArray(80, '\xBF'));
  EXPECT_EQ(cp1250::czytajString(b, 243, 80), "Gdańsk");
  EXPECT_EQ(b.mid(336, 6), QByteArray("\x05" "12345"));
  EXPECT_EQ(cp1250::czytajString(b, 429, 50), QString(50, '9'));
  EXPECT_EQ(cp1250::czytajString(drzewo->Czytaj("Admini/dane_kop_log_1.dat"), 231, 5), "12");
  // The options record follows the controls: size 4, logo ticked, horizontal ticked.
  EXPECT_EQ(drzewo->Czytaj("Admini/dane_kop_ori_1.dat"), Opcje(4, 1, 1));
  // The form of address is stored by "Koniec" only.
  EXPECT_EQ(drzewo->Czytaj("Admini/dane_kop_for.dat"), QByteArray(21, '\0'));

  okno.reset();
  // A new window reads back what was saved, already cut: l3 is 12345, and size 4 is selected with
  // its label.
  Utworz();
  EXPECT_EQ(okno->l3->text(), "12345");
  EXPECT_TRUE(okno->RadioButton4->isChecked());
  EXPECT_EQ(okno->Label7->text(), "Rozmiar 200X200");
  EXPECT_TRUE(okno->logo->isChecked());
  EXPECT_FALSE(okno->logo->isEnabled());
  EXPECT_EQ(okno->n1->text(), "");  // stored sender lines come back only on request
}

TEST_F(Koperta, CzytajUstaleniaDomyslne) {
  Utworz();
  // Saving makes Moja firma the stored sender line; the fields are then changed so that the reload
  // can be seen.
  okno->n1->setText("Moja firma");
  Klik(&Tkoperta_f::SpeedButton2Click);
  okno->n1->setText("Z danych firmy");
  okno->o1->setText("Pani");
  okno->o2->setText("Klient");
  okno->l1->setText("77");
  okno->RadioButton2->setChecked(true);

  // Answering no to the question leaves every field as it is.
  dialogi.Nie();
  Klik(&Tkoperta_f::SpeedButton12Click);
  EXPECT_EQ(dialogi.zapis, QStringList{"pytanie: Wczytać ustawienia domyślne ?"});
  EXPECT_EQ(okno->n1->text(), "Z danych firmy");
  EXPECT_TRUE(okno->RadioButton2->isChecked());

  // The current directory and the caption are moved away so the reload visibly puts both back.
  QDir::setCurrent(QDir::tempPath());
  okno->setWindowTitle("Adresowanie kopert /x.pro");
  dialogi.Tak();
  Klik(&Tkoperta_f::SpeedButton12Click);
  EXPECT_TRUE(dialogi.bledy.isEmpty());
  EXPECT_EQ(QDir::currentPath(), QDir(drzewo->Korzen()).canonicalPath());
  // Reloading the defaults brings back the saved sender line, the default positions and size 1,
  // but leaves the form of address in o1 and o2 alone.
  EXPECT_EQ(okno->n1->text(), "Moja firma");
  EXPECT_EQ(okno->l1->text(), "50");
  EXPECT_TRUE(okno->RadioButton1->isChecked());
  EXPECT_EQ(okno->Label7->text(), "Rozmiar 50X50");
  EXPECT_EQ(okno->o1->text(), "Pani");
  EXPECT_EQ(okno->o2->text(), "Klient");
  EXPECT_EQ(okno->windowTitle(), "Adresowanie kopert - profil domyślny");

  // No file is created here: a missing one stops the step after the reset.
  okno->RadioButton3->setChecked(true);
  okno->poziomo->setChecked(true);
  QFile::remove(Plik("Admini/dane_kop_ori_1.dat"));
  dialogi.Tak();
  Klik(&Tkoperta_f::SpeedButton12Click);
  EXPECT_EQ(dialogi.bledy, QStringList{"File not found"});
  EXPECT_TRUE(okno->RadioButton1->isChecked());
  EXPECT_FALSE(okno->poziomo->isChecked());
  EXPECT_FALSE(QFile::exists(Plik("Admini/dane_kop_ori_1.dat")));
}

TEST_F(Koperta, KoniecZapisujeFormeIUkrywaOkno) {
  Utworz();
  okno->setEnabled(true);
  okno->show();
  // Twenty-five characters, cut to the form's 20, give Wielmożny Pan Dyrekt.
  okno->o1->setText(QString("Wielmożny Pan Dyrektor") + "XYZ");
  dialogi.Nie();
  // Answering no keeps the window shown and writes nothing.
  Klik(&Tkoperta_f::SpeedButton1Click);
  EXPECT_TRUE(okno->isVisible());
  EXPECT_EQ(drzewo->Czytaj("Admini/dane_kop_for.dat"), QByteArray(21, '\0'));

  dialogi.Tak();
  Klik(&Tkoperta_f::SpeedButton1Click);
  EXPECT_EQ(dialogi.zapis.last(), "pytanie: Koniec pracy ?");
  // Answering yes hides and disables the window and stores the form in its 21-byte record.
  EXPECT_FALSE(okno->isVisible());
  EXPECT_FALSE(okno->isEnabled());
  const QByteArray b = drzewo->Czytaj("Admini/dane_kop_for.dat");
  ASSERT_EQ(b.size(), 21);
  EXPECT_EQ(cp1250::czytajString(b, 0, 20), "Wielmożny Pan Dyrekt");

  okno->o1->clear();
  // The next opening reads the stored form back into o1.
  Klik(&Tkoperta_f::FormCreate);
  EXPECT_EQ(okno->o1->text(), "Wielmożny Pan Dyrekt");
}

TEST_F(Koperta, ZamkniecieZMenedzeraOkienJestIgnorowane) {
  Utworz();
  okno->show();
  // A close event sent as a window manager would is left unaccepted, so the window stays shown.
  QCloseEvent e;
  QCoreApplication::sendEvent(okno.get(), &e);
  EXPECT_FALSE(e.isAccepted());
  EXPECT_TRUE(okno->isVisible());
}

TEST_F(Koperta, EtykietaRozmiaruTylkoPrzyZmianieWyboru) {
  Utworz();
  okno->RadioButton2->click();
  EXPECT_EQ(okno->Label7->text(), "Rozmiar 100X100");
  // Editing l2 and clicking the already selected button keeps the old label. The label is rebuilt
  // only when the selection changes, here from 3 back to 2, giving 111X100 from l2 and g2.
  okno->l2->setText("111");
  okno->RadioButton2->click();
  EXPECT_EQ(okno->Label7->text(), "Rozmiar 100X100");
  okno->RadioButton3->click();
  okno->RadioButton2->click();
  EXPECT_EQ(okno->Label7->text(), "Rozmiar 111X100");
  EXPECT_EQ(okno->WybranyRozmiar(), 2);
}

TEST_F(Koperta, PomocIZegar) {
  Utworz();
  Klik(&Tkoperta_f::SpeedButton9Click);
  EXPECT_TRUE(okno->Panel3->isVisibleTo(okno.get()));
  // The help panel opens at a fixed place. SpeedButton8 closes it, and a new opening also hides
  // it.
  EXPECT_EQ(okno->Panel3->geometry(), QRect(93, 62, 636, 390));
  Klik(&Tkoperta_f::SpeedButton8Click);
  EXPECT_FALSE(okno->Panel3->isVisibleTo(okno.get()));
  Klik(&Tkoperta_f::SpeedButton9Click);
  Klik(&Tkoperta_f::FormCreate);
  EXPECT_FALSE(okno->Panel3->isVisibleTo(okno.get()));

  // The clock keeps the system's format; its language is set here, not taken from the machine.
  struct JezykZegara {
    // Puts the clock's system-language lookup back when the test ends, so later tests do not
    // inherit the last locale set below.
    ~JezykZegara() { zegar::UstawJezykSystemu(std::nullopt); }
  } przywroc;
  const struct {
    QLocale jezyk;
    const char* tekst;
  } przypadki[] = {
      {QLocale(QLocale::Polish, QLocale::Poland), "13:05:09"},
      {QLocale(QLocale::English, QLocale::UnitedStates), "1:05:09 PM"},
  };
  // At 13:05:09 the long time format gives 13:05:09 in Polish and 1:05:09 PM in US English.
  zegar::Ustaw(QDateTime(QDate(2026, 12, 15), QTime(13, 5, 9)));
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.jezyk.name().toStdString());
    zegar::UstawJezykSystemu(p.jezyk);
    Klik(&Tkoperta_f::Timer1Timer);
    EXPECT_EQ(okno->Label5->text(), p.tekst);
  }
}

// --- pictures

TEST_F(Koperta, DolaczIOdlaczObrazek) {
  Utworz();
  const QString jpg = Plik("Admini/logo.jpg");
  ZapiszJpeg(jpg, Qt::red, 40, 20);
  // The 40 by 20 picture is chosen while the current directory is elsewhere; choosing returns it
  // to the data root.
  QDir::setCurrent(QDir::tempPath());
  dialogi.Plik(jpg);
  Klik(&Tkoperta_f::SpeedButton6Click);
  EXPECT_TRUE(dialogi.bledy.isEmpty());
  // The open dialog is asked for JPEG files only.
  EXPECT_EQ(dialogi.ostatnieOpcje.filtr, "Pliki graficzne|*.jpg");
  EXPECT_EQ(okno->nazwa->text(), jpg);
  EXPECT_EQ(okno->Image2->Picture().size(), QSize(40, 20));
  EXPECT_EQ(okno->Image3->Picture().size(), QSize(40, 20));
  EXPECT_TRUE(okno->logo->isEnabled());
  // Attaching enables the logo tick but does not tick it.
  EXPECT_FALSE(okno->logo->isChecked());
  EXPECT_EQ(QDir::currentPath(), QDir(drzewo->Korzen()).canonicalPath());

  // Detaching keeps both pictures; only the path goes.
  okno->logo->setChecked(true);
  Klik(&Tkoperta_f::SpeedButton7Click);
  EXPECT_EQ(okno->nazwa->text(), "");
  EXPECT_FALSE(okno->logo->isEnabled());
  EXPECT_TRUE(okno->logo->isChecked());
  EXPECT_FALSE(okno->Image3->Picture().isNull());

  Klik(&Tkoperta_f::SpeedButton2Click);
  // Saving after detaching stores an empty path, a zero length byte, so the next opening leaves
  // logo disabled.
  EXPECT_EQ(drzewo->Czytaj("Admini/dane_kop_log_1.dat").at(0), '\0');
  Klik(&Tkoperta_f::FormCreate);
  EXPECT_FALSE(okno->logo->isEnabled());
}

// A path "dane_kop_log_1.dat" could keep only cut is refused: the pictures,
// the path and "drukuj obrazek" stay as they were.
TEST_F(Koperta, ObrazekDluzszyNizPoleOdrzucony) {
  Utworz();
  const QString uwaga = QStringLiteral(
      "informacja: Ścieżka do obrazka jest dłuższa niż 230 znaków, które mieszczą ustawienia. Wybierz obrazek o "
      "krótszej ścieżce.");
  // SciezkaDlugosci gives a path of exactly the requested length under Admini, as the asserts
  // check; 230 is the picture field's size.
  const QString dluga = drzewo->SciezkaDlugosci("Admini", 300, ".jpg");
  const QString oJedenZaDluga = drzewo->SciezkaDlugosci("Admini", 231, ".jpg");
  ASSERT_EQ(dluga.size(), 300);
  ASSERT_EQ(oJedenZaDluga.size(), 231);
  ZapiszJpeg(dluga, Qt::blue, 80, 30);
  ZapiszJpeg(oJedenZaDluga, Qt::blue, 80, 30);
  // Each choice starts with a cleared record and the current directory elsewhere. The directory
  // must be back at the data root even when the choice is refused.
  auto wybierz = [&](const QString& plik) {
    dialogi.zapis.clear();
    QDir::setCurrent(QDir::tempPath());
    dialogi.Plik(plik);
    Klik(&Tkoperta_f::SpeedButton6Click);
    EXPECT_EQ(QDir::currentPath(), QDir(drzewo->Korzen()).canonicalPath());
  };

  // No picture yet: none comes, and the option stays disabled.
  wybierz(dluga);
  // The dialog opens, then the note is shown. No picture loads, and logo stays disabled.
  EXPECT_EQ(dialogi.zapis, (QStringList{"otworz", uwaga}));
  EXPECT_EQ(okno->nazwa->text(), "");
  EXPECT_TRUE(okno->Image2->Picture().isNull());
  EXPECT_TRUE(okno->Image3->Picture().isNull());
  EXPECT_FALSE(okno->logo->isEnabled());

  // A picture chosen before, with the option ticked, stays whole.
  const QString krotka = Plik("Admini/logo.jpg");
  ZapiszJpeg(krotka, Qt::red, 40, 20);
  wybierz(krotka);
  okno->logo->setChecked(true);
  // A path of 231 characters, one over the field, is refused just like 300. The path, both
  // pictures and the tick stay as they were.
  for (const QString& plik : {dluga, oJedenZaDluga}) {
    SCOPED_TRACE(plik.size());
    wybierz(plik);
    EXPECT_EQ(dialogi.zapis, (QStringList{"otworz", uwaga}));
    EXPECT_EQ(okno->nazwa->text(), krotka);
    EXPECT_EQ(okno->Image2->Picture().size(), QSize(40, 20));
    EXPECT_EQ(okno->Image3->Picture().size(), QSize(40, 20));
    EXPECT_TRUE(okno->logo->isEnabled());
    EXPECT_TRUE(okno->logo->isChecked());
  }

  // As long as the field: taken and stored whole.
  const QString pelna = drzewo->SciezkaDlugosci("Admini", 230, ".jpg");
  ASSERT_EQ(pelna.size(), 230);
  ZapiszJpeg(pelna, Qt::blue, 80, 30);
  // A 230-character path gets no note, replaces the picture, and is stored whole at offset 0 of
  // the picture record.
  wybierz(pelna);
  EXPECT_EQ(dialogi.zapis, QStringList{"otworz"});
  EXPECT_EQ(okno->nazwa->text(), pelna);
  EXPECT_EQ(okno->Image3->Picture().size(), QSize(80, 30));
  Klik(&Tkoperta_f::SpeedButton2Click);
  EXPECT_EQ(cp1250::czytajString(drzewo->Czytaj("Admini/dane_kop_log_1.dat"), 0, 230), pelna);
}

// In a data root named in Windows-1250 bytes the picture path is kept as it
// reads, so the settings hold the folder's own bytes, and found again from it.
TEST(KopertaWindows1250, ObrazekWKorzeniuNazwanymWWindows1250) {
  // Runs without the fixture: the window lives on the stack and Wykonaj runs its slots. The data
  // root's name carries bytes given in Windows-1250.
  DialogiSkryptowe dialogi;
  DrzewoTestowe drzewo({"Admini", "Koperty"}, "Koperty \xB3\xF3" "d\x9F");
  drzewo.Zapisz("Admini/logo.jpg", KodujJpeg(40, 20));
  const QString plik = drzewo.Sciezka("Admini/logo.jpg");

  Tkoperta_f okno;
  dialogi.Plik(plik);
  Wykonaj(okno, &Tkoperta_f::SpeedButton6Click);
  ASSERT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join("|").toStdString();
  // The field shows the path as pliki::DoPokazania gives it.
  EXPECT_EQ(okno.nazwa->text(), pliki::DoPokazania(plik));
  EXPECT_EQ(okno.Image3->Picture().size(), QSize(40, 20));
  EXPECT_TRUE(okno.logo->isEnabled());
  Wykonaj(okno, &Tkoperta_f::SpeedButton2Click);
  const QByteArray zapisany = drzewo.Czytaj("Admini/dane_kop_log_1.dat");
  // The record's first byte is the path length, and the bytes after it equal pliki::Bajty of the
  // path.
  EXPECT_EQ(zapisany.mid(1, static_cast<unsigned char>(zapisany[0])), pliki::Bajty(plik));

  // With the preview cleared, the opening must find the picture again from the stored bytes.
  okno.Image3->Wyczysc();
  Wykonaj(okno, &Tkoperta_f::FormCreate);
  EXPECT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join("|").toStdString();
  EXPECT_EQ(okno.Image3->Picture().size(), QSize(40, 20));
  EXPECT_TRUE(okno.logo->isEnabled());
}

TEST_F(Koperta, ObrazekKtoregoNieMaZostawiaPodgladINieJestBledem) {
  const QString jpg = Plik("Admini/logo.jpg");
  ZapiszJpeg(jpg, Qt::blue, 30, 10);
  QByteArray logo(243, '\0');
  // The picture record points at an existing JPEG and the options tick logo, so the opening loads
  // a 30 by 10 preview and enables logo.
  cp1250::zapiszString(logo, 0, 230, jpg);
  drzewo->Zapisz("Admini/dane_kop_log_1.dat", logo);
  drzewo->Zapisz("Admini/dane_kop_ori_1.dat", Opcje(1, 1, 0));
  Utworz();
  EXPECT_EQ(okno->Image2->Picture().size(), QSize(30, 10));
  EXPECT_TRUE(okno->logo->isEnabled());
  EXPECT_TRUE(okno->logo->isChecked());

  QFile::remove(jpg);
  // Once the file is gone, reopening reports nothing and keeps the tick, but disables logo. The
  // previews keep what the same window loaded before.
  Klik(&Tkoperta_f::FormCreate);
  EXPECT_TRUE(dialogi.bledy.isEmpty());
  EXPECT_TRUE(okno->logo->isChecked());
  EXPECT_FALSE(okno->logo->isEnabled());
  EXPECT_EQ(okno->Image2->Picture().size(), QSize(30, 10));
  EXPECT_EQ(okno->Image3->Picture().size(), QSize(30, 10));
}

TEST_F(Koperta, ZepsutyObrazekZglaszanyRazNaKrokIPomijany) {
  const QString dobry = Plik("Admini/dobry.jpg");
  ZapiszJpeg(dobry, Qt::green);
  const QString zly = Plik("Admini/zly.jpg");
  // A file holding text, not JPEG data, is named in the picture record below.
  drzewo->Zapisz("Admini/zly.jpg", "to nie jest obrazek");
  QByteArray logo(243, '\0');
  cp1250::zapiszString(logo, 0, 230, zly);
  drzewo->Zapisz("Admini/dane_kop_log_1.dat", logo);
  drzewo->Zapisz("Admini/dane_kop_for.dat", QByteArray("\x03Pan", 4) + QByteArray(17, '\0'));

  // The opening goes on past the picture.
  Utworz();
  // The bad picture gives one JPEG error, and the opening still reads the form and sets the
  // caption.
  ASSERT_EQ(dialogi.bledy.size(), 1);
  EXPECT_TRUE(dialogi.bledy[0].startsWith("JPEG error #")) << dialogi.bledy[0].toStdString();
  EXPECT_EQ(okno->o1->text(), "Pan");
  EXPECT_TRUE(okno->logo->isEnabled());
  EXPECT_EQ(okno->windowTitle(), "Adresowanie kopert - profil domyślny");

  // A good picture, then a bad one: both pictures are cleared.
  dialogi.Plik(dobry);
  Klik(&Tkoperta_f::SpeedButton6Click);
  ASSERT_FALSE(okno->Image3->Picture().isNull());
  dialogi.bledy.clear();
  QDir::setCurrent(QDir::tempPath());
  dialogi.Plik(zly);
  // A bad choice after a good one clears both previews, yet keeps its path in nazwa and restores
  // the current directory.
  Klik(&Tkoperta_f::SpeedButton6Click);
  EXPECT_EQ(dialogi.bledy.size(), 1);
  EXPECT_TRUE(okno->Image2->Picture().isNull());
  EXPECT_TRUE(okno->Image3->Picture().isNull());
  EXPECT_EQ(okno->nazwa->text(), zly);
  EXPECT_EQ(QDir::currentPath(), QDir(drzewo->Korzen()).canonicalPath());

  // Reading the defaults reports it once as well and finishes.
  dialogi.bledy.clear();
  dialogi.Tak();
  // Reloading the defaults meets the same stored path, reports it once, and then finishes.
  Klik(&Tkoperta_f::SpeedButton12Click);
  EXPECT_EQ(dialogi.bledy.size(), 1);
  EXPECT_EQ(okno->windowTitle(), "Adresowanie kopert - profil domyślny");

  // So does reading a profile that names it.
  const QString profil = Plik("Koperty/zly.pro");
  dialogi.Plik(profil);
  // The profile is saved with the bad path in nazwa and then read back: one error, and the caption
  // still takes the profile's path.
  Klik(&Tkoperta_f::SpeedButton11Click);
  dialogi.bledy.clear();
  dialogi.Plik(profil);
  Klik(&Tkoperta_f::SpeedButton10Click);
  EXPECT_EQ(dialogi.bledy.size(), 1);
  EXPECT_EQ(okno->windowTitle(), "Adresowanie kopert " + profil);
}

TEST_F(Koperta, ZbytDuzyObrazekOdrzuconyOdRazuIOknoSieOtwiera) {
  drzewo->Zapisz("Admini/ramka.jpg", ZFalszywymRozmiarem(16000, 5000));
  // Two oversized pictures: one built by ZFalszywymRozmiarem(16000, 5000), one padded by
  // ZapiszRozdety to 100 << 20 = 104857600 bytes.
  ASSERT_TRUE(ZapiszRozdety(Plik("Admini/sto.jpg"), KodujJpeg(32, 16), qint64(100) << 20));
  for (const char* plik : {"Admini/ramka.jpg", "Admini/sto.jpg"}) {
    SCOPED_TRACE(plik);
    QByteArray logo(243, '\0');
    cp1250::zapiszString(logo, 0, 230, Plik(plik));
    drzewo->Zapisz("Admini/dane_kop_log_1.dat", logo);
    dialogi.bledy.clear();
    QElapsedTimer czas;
    czas.start();
    Utworz();
    EXPECT_LT(czas.elapsed(), 1000);
    // Each is refused within a second with the JERR_IMAGE_TOO_BIG code from jerror.h, and the
    // opening goes on to set its caption.
    EXPECT_EQ(dialogi.bledy, QStringList{QStringLiteral("JPEG error #%1").arg(JERR_IMAGE_TOO_BIG)});
    EXPECT_EQ(okno->windowTitle(), "Adresowanie kopert - profil domyślny");
    EXPECT_TRUE(okno->Image2->Picture().isNull());
  }
}

// --- profiles

struct Profil : OknoKoperty {
  void SetUp() override {
    OknoKoperty::SetUp();
    // Each profile test starts from an opened window with its default files written.
    Utworz();
  }
  // SpeedButton11 saves a profile to the file the scripted dialog returns; SpeedButton10, in
  // Czytaj, reads one.
  void Zapisz(const QString& plik) {
    dialogi.Plik(plik);
    Klik(&Tkoperta_f::SpeedButton11Click);
  }
  void Czytaj(const QString& plik) {
    dialogi.Plik(plik);
    Klik(&Tkoperta_f::SpeedButton10Click);
  }
  // The 23 line edits in one fixed order, so that whole states can be compared before and after.
  QStringList Teksty() const {
    QStringList t;
    for (QLineEdit* e : {okno->n1, okno->n2, okno->n3, okno->n4, okno->o1, okno->o2, okno->o3, okno->o4, okno->o5,
                         okno->l1, okno->l2, okno->l3, okno->l4, okno->g1, okno->g2, okno->g3, okno->g4, okno->l_n,
                         okno->g_n, okno->od, okno->nazwa, okno->l_log, okno->g_log})
      t << e->text();
    return t;
  }
};

TEST_F(Profil, ZapisIOdczytWRekordzie726Bajtow) {
  const QString jpg = Plik("Koperty/znak.jpg");
  ZapiszJpeg(jpg, Qt::red, 50, 25);
  okno->n1->setText("Ośrodek Szkoleń");
  // The 85 characters in n3 come back as 80, the size of its field at 162.
  okno->n3->setText(QString(85, 'n'));
  okno->l2->setText("1234567");
  okno->g2->setText("88");
  okno->g_n->setText("20");
  okno->nazwa->setText(jpg);
  okno->l_log->setText("3");
  okno->RadioButton2->setChecked(true);
  okno->logo->setChecked(true);
  const QString plik = Plik("Koperty/duża.pro");
  // The current directory is moved away before saving; the save puts it back at the data root and
  // leaves the caption.
  QDir::setCurrent(QDir::tempPath());
  Zapisz(plik);
  EXPECT_TRUE(dialogi.bledy.isEmpty());
  EXPECT_EQ(dialogi.ostatnieOpcje.katalogPoczatkowy, Plik("Koperty"));
  EXPECT_EQ(dialogi.ostatnieOpcje.filtr, "Pliki profilów|*.pro");
  EXPECT_TRUE(dialogi.ostatnieOpcje.pytajPrzedZastapieniem);
  EXPECT_EQ(QDir::currentPath(), QDir(drzewo->Korzen()).canonicalPath());
  EXPECT_EQ(okno->windowTitle(), "Adresowanie kopert - profil domyślny");

  const QByteArray b = drzewo->Czytaj("Koperty/duża.pro");
  // A profile is the 480-byte positions record, then the 243-byte picture record from 480, then
  // the 3 options bytes from 723: 480 + 243 + 3 = 726. The form of address is not part of it.
  ASSERT_EQ(b.size(), 726);
  EXPECT_EQ(cp1250::czytajString(b, 0, 80), "Ośrodek Szkoleń");
  EXPECT_EQ(cp1250::czytajString(b, 162, 80), QString(80, 'n'));
  EXPECT_EQ(cp1250::czytajString(b, 330, 5), "12345");
  EXPECT_EQ(cp1250::czytajString(b, 354, 5), "88");
  EXPECT_EQ(cp1250::czytajString(b, 429, 50), "20");
  // The picture path sits at 480 and l_log at 711: offsets 0 and 231 of the picture record, moved
  // by 480.
  EXPECT_EQ(cp1250::czytajString(b, 480, 230), jpg);
  EXPECT_EQ(cp1250::czytajString(b, 711, 5), "3");
  EXPECT_EQ(b.mid(723), Opcje(2, 1, 0));

  // Change everything, then read it back.
  for (QLineEdit* e : {okno->n1, okno->n3, okno->l2, okno->g2, okno->g_n, okno->nazwa, okno->l_log}) e->setText("x");
  okno->o1->setText("Pan");
  okno->o2->setText("Odbiorca");
  okno->RadioButton4->setChecked(true);
  okno->logo->setChecked(false);
  okno->poziomo->setChecked(true);
  QDir::setCurrent(QDir::tempPath());
  // Reading restores the record's fields and options and loads the picture. It leaves o1 and o2,
  // and clears horizontal, which was saved unticked.
  Czytaj(plik);
  EXPECT_TRUE(dialogi.bledy.isEmpty());
  EXPECT_EQ(okno->n1->text(), "Ośrodek Szkoleń");
  EXPECT_EQ(okno->n3->text(), QString(80, 'n'));
  EXPECT_EQ(okno->l2->text(), "12345");
  EXPECT_EQ(okno->nazwa->text(), jpg);
  EXPECT_TRUE(okno->RadioButton2->isChecked());
  // The label is rebuilt from l2 and g2 as read: 12345X88.
  EXPECT_EQ(okno->Label7->text(), "Rozmiar 12345X88");
  EXPECT_TRUE(okno->logo->isChecked());
  EXPECT_TRUE(okno->logo->isEnabled());
  EXPECT_FALSE(okno->poziomo->isChecked());
  EXPECT_EQ(okno->Image3->Picture().size(), QSize(50, 25));
  EXPECT_EQ(okno->o1->text(), "Pan");
  EXPECT_EQ(okno->o2->text(), "Odbiorca");
  EXPECT_EQ(okno->windowTitle(), "Adresowanie kopert " + plik);
  EXPECT_EQ(QDir::currentPath(), QDir(drzewo->Korzen()).canonicalPath());

  // The next opening brings back the defaults and their caption.
  Klik(&Tkoperta_f::FormCreate);
  EXPECT_EQ(okno->windowTitle(), "Adresowanie kopert - profil domyślny");
  EXPECT_EQ(okno->l2->text(), "100");
  EXPECT_EQ(okno->n1->text(), "Ośrodek Szkoleń");  // the opening leaves the sender lines
}

TEST_F(Profil, NieudanyOdczytNiczegoNieZmienia) {
  // This file is one byte short of a profile, with a sender line that would show if anything were
  // applied.
  QByteArray krotki(725, '\0');
  cp1250::zapiszString(krotki, 0, 80, "Inna firma");
  drzewo->Zapisz("Koperty/krotki.pro", krotki);
  const QString jpg = Plik("Koperty/znak.jpg");
  ZapiszJpeg(jpg, Qt::red);
  dialogi.Plik(jpg);
  Klik(&Tkoperta_f::SpeedButton6Click);
  okno->n1->setText("Moja");
  okno->RadioButton3->setChecked(true);
  const QStringList przed = Teksty();
  const QString label = okno->Label7->text();
  const QString tytul = okno->windowTitle();

  struct Przypadek {
    QString plik;
    const char* blad;
  };
  for (const Przypadek& p : {Przypadek{Plik("Koperty/krotki.pro"), "Read beyond end of file"},
                             Przypadek{Plik("Koperty/nie_ma.pro"), "File not found"}}) {
    dialogi.bledy.clear();
    QDir::setCurrent(QDir::tempPath());
    Czytaj(p.plik);
    // A failed read reports its error and leaves the fields, selection, label, caption and picture
    // as they were. Unlike a successful read, it leaves the current directory where it was.
    EXPECT_EQ(dialogi.bledy, QStringList{p.blad});
    EXPECT_EQ(Teksty(), przed);
    EXPECT_TRUE(okno->RadioButton3->isChecked());
    EXPECT_EQ(okno->Label7->text(), label);
    EXPECT_EQ(okno->windowTitle(), tytul);
    EXPECT_FALSE(okno->Image2->Picture().isNull());
    EXPECT_EQ(QDir::currentPath(), QDir::tempPath());
  }
  // Puts the directory back for the cancelled dialogs below.
  QDir::setCurrent(drzewo->Korzen());

  // Cancelling either dialog does nothing.
  dialogi.Anuluj();
  Klik(&Tkoperta_f::SpeedButton10Click);
  dialogi.Anuluj();
  Klik(&Tkoperta_f::SpeedButton11Click);
  EXPECT_EQ(Teksty(), przed);
  // Only krotki.pro and znak.jpg are in Koperty, so the cancelled save wrote nothing.
  EXPECT_EQ(QDir(Plik("Koperty")).entryList(QDir::Files).size(), 2);
}

TEST_F(Profil, BajtyBezZnaczeniaZostawiajaOpcjeBezResetu) {
  QByteArray b(726, '\0');
  cp1250::zapiszString(b, 324, 5, "9");
  cp1250::zapiszString(b, 348, 5, "8");
  // Options bytes 9, 2 and 1 close a full record, and the twelve extra bytes after byte 726 are
  // ignored by the read.
  b[723] = 9;
  b[724] = 2;
  b[725] = 1;
  drzewo->Zapisz("Koperty/dziwny.pro", b + QByteArray("reszta pliku"));
  okno->RadioButton3->setChecked(true);
  okno->logo->setChecked(true);
  Czytaj(Plik("Koperty/dziwny.pro"));
  EXPECT_TRUE(dialogi.bledy.isEmpty());
  // Size 9 and logo 2 leave the selection and the tick as they were, with no reset to size 1;
  // horizontal 1 is applied.
  EXPECT_TRUE(okno->RadioButton3->isChecked());
  EXPECT_TRUE(okno->logo->isChecked());
  EXPECT_TRUE(okno->poziomo->isChecked());
  EXPECT_EQ(okno->l1->text(), "9");
  EXPECT_EQ(okno->Label7->text(), "Rozmiar X");  // size 3 of this profile is empty
  // Read with size 1 selected, size 1 of the profile shows.
  okno->RadioButton1->setChecked(true);
  Czytaj(Plik("Koperty/dziwny.pro"));
  EXPECT_EQ(okno->Label7->text(), "Rozmiar 9X8");
}

}  // namespace
