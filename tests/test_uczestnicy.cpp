/*
 * Tests for the participant base Admini/uczestnik.txt: splitting and matching a stored line, the
 * "+" button that appends a person, the chooser panel that lists stored lines and fills the grid's
 * current row, the button that opens the file through the desktop, and the information window. The
 * Uczestnicy fixture sets the file bytes straight through the test tree and drives the window's
 * handlers. Outcomes are read back from the file bytes, the grid cells and the messages recorded
 * in dialogi.zapis and dialogi.bledy. The encoding tests expect the base to keep whichever
 * encoding it was read in, UTF-8 or Windows-1250, when a line is appended.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "cp1250.h"
#include "info.h"
#include "okno_testowe.h"
#include "pliki.h"
#include "uczestnicy.h"

namespace {
// The two header lines a fresh base holds, as Windows-1250 bytes with CRLF ends; whole-file checks
// compare against this plus the appended lines.
const QByteArray kNaglowek = cp1250::koduj(" Baza uczestników szkoleń.\r\n _________________________\r\n");
// Recorded when the row matches a stored line, so nothing is appended; kZapisano is recorded when
// a line is appended.
const QString kJuzJest = "informacja: Dane personalne tego uczestnika szkolenia są już zapisane w bazie.";
const QString kZapisano = "informacja: Dane personalne uczestnika szkolenia zostały zapisane w bazie.";

// Installs itself through UstawUruchamianie for its lifetime and only records what it is asked to
// run or open; the destructor passes nullptr so the registration does not outlive the object.
struct OtwieranieZapisujace : Uruchamianie {
  OtwieranieZapisujace() { UstawUruchamianie(this); }
  ~OtwieranieZapisujace() override { UstawUruchamianie(nullptr); }
  void UruchomProgram(const QString& program, const QStringList&) override { programy << program; }
  void OtworzAdres(const QUrl& adres) override { adresy << adres; }
  QStringList programy;
  QList<QUrl> adresy;
};

struct Uczestnicy : OknoTestowe {
  // Column comes first, then row, which defaults to 1.
  QString C(int kolumna, int wiersz = 1) const { return okno->lista->Cells(kolumna, wiersz); }
  QByteArray Baza() const { return drzewo->Czytaj("Admini/uczestnik.txt"); }
  void UstawBaze(const QByteArray& b) const { drzewo->Zapisz("Admini/uczestnik.txt", b); }
  // Current row `r` with its four personal cells, then "+".
  void Dodaj(const QString& imie, const QString& nazwisko, const QString& data, const QString& miejscowosc,
             int r = 1) {
    // The row is made current before its cells are filled; callers pass r = 2 when row 1 already
    // holds someone, so each call adds a row of its own.
    okno->lista->UstawBiezaca(1, r);
    okno->lista->UstawKomorke(1, r, imie);
    okno->lista->UstawKomorke(2, r, nazwisko);
    okno->lista->UstawKomorke(3, r, data);
    okno->lista->UstawKomorke(4, r, miejscowosc);
    Wykonaj(*okno, &Tbaza_f::SpeedButton45Click);
  }
  void Wybierz() { Wykonaj(*okno, &Tbaza_f::SpeedButton46Click); }
  // Reads the chooser's lines in display order, which is the sorted order the chooser builds.
  QStringList Linie() const {
    QStringList w;
    for (int i = 0; i < okno->lista_uczestnikow->count(); ++i) w << okno->lista_uczestnikow->Linia(i);
    return w;
  }
};

// ------------------------------------------------------------ the line of a person

TEST(LiniaUczestnika, RozbiorPoPierwszychTrzechSrednikach) {
  // A field is taken only when a semicolon ends it, and the birthplace gets the rest after the
  // third one. With fewer semicolons the birthplace gets the whole line: "Kowalski;Jan" has one,
  // so only the surname is taken and the name, ending in no semicolon, stays empty.
  struct {
    const char* linia;
    Osoba osoba;
  } przypadki[] = {
      {"Kowalski;Jan;01-02-1980;Kraków", {"Kowalski", "Jan", "01-02-1980", "Kraków"}},
      {"Kowalski;Jan;01-02-1980;Nowy;Targ;x", {"Kowalski", "Jan", "01-02-1980", "Nowy;Targ;x"}},
      {"Kowalski;Jan;01-02-1980", {"Kowalski", "Jan", "", "Kowalski;Jan;01-02-1980"}},
      {"Kowalski;Jan", {"Kowalski", "", "", "Kowalski;Jan"}},
      {"Jan Kowalski z Krakowa", {"", "", "", "Jan Kowalski z Krakowa"}},
      {";;;", {"", "", "", ""}},
      {"", {"", "", "", ""}},
  };
  for (const auto& p : przypadki) {
    const Osoba o = RozbierzLinie(QString::fromUtf8(p.linia));
    EXPECT_EQ(o.nazwisko, p.osoba.nazwisko) << p.linia;
    EXPECT_EQ(o.imie, p.osoba.imie) << p.linia;
    EXPECT_EQ(o.dataUrodzenia, p.osoba.dataUrodzenia) << p.linia;
    EXPECT_EQ(o.miejscowosc, p.osoba.miejscowosc) << p.linia;
  }
}

// Each of the four values must occur in the line as a case-sensitive substring; any empty value
// makes the match fail, so all-empty input matches nothing.
TEST(LiniaUczestnika, DopasowanieToPodciagiZWielkoscaLiterIBezPustych) {
  const QString linia = "Kowalski;Jan;01-02-1980;Kraków";
  EXPECT_TRUE(ZawieraOsobe(linia, {"Kowalski", "Jan", "01-02-1980", "Kraków"}));
  EXPECT_TRUE(ZawieraOsobe(linia, {"Kowal", "Ja", "1980", "Kra"}));  // parts of longer words
  EXPECT_FALSE(ZawieraOsobe(linia, {"kowalski", "Jan", "01-02-1980", "Kraków"}));
  EXPECT_FALSE(ZawieraOsobe(linia, {"Kowalski", "Jan", "01-02-1980", ""}));
  EXPECT_FALSE(ZawieraOsobe(linia, {"", "", "", ""}));
}

// ------------------------------------------------------------ adding

TEST_F(Uczestnicy, DodanieDopisujeLinieAPowtorkaNicNiePisze) {
  // A fresh test tree holds only the header.
  ASSERT_EQ(Baza(), kNaglowek);
  Dodaj("Jan", "Kowalski", "01-02-1980", "Kraków");
  const QByteArray poDodaniu = kNaglowek + cp1250::koduj("Kowalski;Jan;01-02-1980;Kraków\r\n");
  EXPECT_EQ(Baza(), poDodaniu);
  EXPECT_EQ(dialogi.zapis, QStringList{kZapisano});
  // The same person, and one whose surname begins a stored one: already there.
  Dodaj("Jan", "Kowalski", "01-02-1980", "Kraków");
  // "Kowal" is a substring of the stored "Kowalski" and the other three values match, so this
  // counts as already stored.
  Dodaj("Jan", "Kowal", "01-02-1980", "Kraków");
  EXPECT_EQ(dialogi.zapis, (QStringList{kZapisano, kJuzJest, kJuzJest}));
  EXPECT_EQ(Baza(), poDodaniu);
  // Other case is another person.
  Dodaj("jan", "Kowalski", "01-02-1980", "Kraków");
  EXPECT_EQ(dialogi.zapis.last(), kZapisano);
  EXPECT_TRUE(dialogi.bledy.isEmpty());
}

// Since an empty value never matches, the same person with one empty value is appended twice. The
// stored order is surname;name;date;place, unlike Dodaj's argument order.
TEST_F(Uczestnicy, PustaWartoscZawszeDopisujeNowaLinie) {
  struct {
    const char *imie, *nazwisko, *data, *miejscowosc, *linia;
  } przypadki[] = {
      {"Anna", "", "03-04-1990", "Gdańsk", ";Anna;03-04-1990;Gdańsk"},
      {"Anna", "Nowak", "", "Gdańsk", "Nowak;Anna;;Gdańsk"},
      {"Anna", "Nowak", "03-04-1990", "", "Nowak;Anna;03-04-1990;"},
  };
  for (const auto& p : przypadki) {
    UstawBaze(kNaglowek);
    Dodaj(p.imie, p.nazwisko, p.data, p.miejscowosc);
    Dodaj(p.imie, p.nazwisko, p.data, p.miejscowosc);
    const QByteArray linia = cp1250::koduj(QString::fromUtf8(p.linia)) + "\r\n";
    EXPECT_EQ(Baza(), kNaglowek + linia + linia) << p.linia;
  }
  EXPECT_FALSE(dialogi.zapis.contains(kJuzJest));
}

TEST_F(Uczestnicy, OstatniaLiniaBezKoncaDostajeGoPrzedNowa) {
  // An existing lone CR or LF is kept and counts as the line end, so the new line follows it
  // directly; only a missing end gets CRLF inserted.
  for (const QByteArray koniec : {"", "\r", "\n", "\r\n"}) {
    UstawBaze(kNaglowek + "Nowak;Anna;03-04-1990;Gdynia" + koniec);
    Dodaj("Jan", "Kowalski", "01-02-1980", "Kraków");
    const QByteArray wstawiony = koniec.isEmpty() ? QByteArray("\r\n") : koniec;
    EXPECT_EQ(Baza(), kNaglowek + "Nowak;Anna;03-04-1990;Gdynia" + wstawiony + cp1250::koduj("Kowalski;Jan;01-02-1980;Kraków\r\n"))
        << koniec.toHex().toStdString();
  }
}

// Read as UTF-8, the stored line shows correctly and the same person is found. The new line is
// written in UTF-8 with CRLF, while the LF lines already in the file stay as they are.
TEST_F(Uczestnicy, BazaZapisanaWUtf8CzytanaIDopisywanaWUtf8) {
  // As a desktop editor saves it: UTF-8, LF line ends.
  UstawBaze(QString(" Baza uczestników szkoleń.\n _________________________\nŻółkiewska;Łucja;05-06-1970;Łódź\n").toUtf8());
  Wybierz();
  EXPECT_EQ(Linie(), QStringList{"Żółkiewska;Łucja;05-06-1970;Łódź"});
  Dodaj("Łucja", "Żółkiewska", "05-06-1970", "Łódź");
  EXPECT_EQ(dialogi.zapis.last(), kJuzJest);
  // Row 2, since row 1 still holds the person just matched.
  Dodaj("Grzegorz", "Brzęczyszczykiewicz", "07-08-1960", "Chrząszczyżewoszyce", 2);
  EXPECT_EQ(Baza(), QString(" Baza uczestników szkoleń.\n _________________________\nŻółkiewska;Łucja;05-06-1970;Łódź\n"
                            "Brzęczyszczykiewicz;Grzegorz;07-08-1960;Chrząszczyżewoszyce\r\n")
                        .toUtf8());
}

// Both files are read as Windows-1250: Utf8() is false for bytes that are not valid UTF-8, and the
// appended bytes show that a pure ASCII file is written in Windows-1250 too.
TEST_F(Uczestnicy, BazaWWindows1250ZostajeWWindows1250) {
  // Bytes of Windows-1250 that happen to be no valid UTF-8, and a pure ASCII file.
  UstawBaze(kNaglowek + cp1250::koduj("Żółkiewska;Łucja;05-06-1970;Łódź\r\n"));
  TBazaUczestnikow b = TBazaUczestnikow::Czytaj(drzewo->Sciezka("Admini/uczestnik.txt"));
  EXPECT_FALSE(b.Utf8());
  EXPECT_EQ(b.Linie().value(2), "Żółkiewska;Łucja;05-06-1970;Łódź");
  UstawBaze("Baza\r\n----\r\n");
  Dodaj("Łucja", "Żółkiewska", "05-06-1970", "Łódź");
  EXPECT_EQ(Baza(), "Baza\r\n----\r\n" + cp1250::koduj("Żółkiewska;Łucja;05-06-1970;Łódź\r\n"));
}

TEST_F(Uczestnicy, OstatniaLiteraUcietaJakUtf8ToWindows1250) {
  // Headings edited down to ASCII, no line end after the last line: the only
  // bytes above 0x7F end the file and start a UTF-8 sequence that never ends.
  struct Przypadek {
    const char* miejscowosc;
    bool utf8;
  };
  const Przypadek przypadki[] = {
      {"Poznań", false},  // 0xF1 opens four bytes
      {"POZNAŃ", false},  // 0xD1 opens two
      {"Gęś", false},     // 0xEA 0x9C: three opened, two given
      {"Poznań", true},   // the same letter written whole in UTF-8
  };
  // Each encoded line ends the file without a line end, so the expected bytes add CRLF before the
  // new line; only the whole UTF-8 sequence makes Utf8() true.
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.miejscowosc) + (p.utf8 ? " utf8" : " cp1250"));
    const QString linia = QString::fromUtf8("Nowak;Anna;01-02-1980;") + QString::fromUtf8(p.miejscowosc);
    const QByteArray bajty = "Baza\r\n----\r\n" + (p.utf8 ? linia.toUtf8() : cp1250::koduj(linia));
    UstawBaze(bajty);
    EXPECT_EQ(TBazaUczestnikow::Czytaj(drzewo->Sciezka("Admini/uczestnik.txt")).Utf8(), p.utf8);
    Wybierz();
    EXPECT_EQ(Linie(), QStringList{linia});
    Dodaj("Łucja", "Żółkiewska", "05-06-1970", "Łódź");
    const QString nowa = "\r\nŻółkiewska;Łucja;05-06-1970;Łódź\r\n";
    EXPECT_EQ(Baza(), bajty + (p.utf8 ? nowa.toUtf8() : cp1250::koduj(nowa)));
  }
}

// Both the add and the chooser report the missing file, the file is not created, the chooser stays
// hidden and no information message is recorded.
TEST_F(Uczestnicy, BrakBazyToBladPlikuINicNieZapisane) {
  QFile::remove(drzewo->Sciezka("Admini/uczestnik.txt"));
  Dodaj("Jan", "Kowalski", "01-02-1980", "Kraków");
  Wybierz();
  EXPECT_EQ(dialogi.bledy, (QStringList{"File not found", "File not found"}));
  EXPECT_FALSE(QFile::exists(drzewo->Sciezka("Admini/uczestnik.txt")));
  EXPECT_TRUE(okno->Panel11->isHidden());
  EXPECT_EQ(dialogi.zapis.filter("informacja").size(), 0);
}

// ------------------------------------------------------------ the chooser

TEST_F(Uczestnicy, SwiezaBazaDajePustaListe) {
  // The chooser opens even on a base with no people, at a fixed geometry, with no line chosen
  // (index -1).
  Wybierz();
  EXPECT_FALSE(okno->Panel11->isHidden());
  EXPECT_EQ(okno->Panel11->geometry(), QRect(20, 225, 688, 400));
  EXPECT_EQ(okno->lista_uczestnikow->count(), 0);
  EXPECT_EQ(okno->lista_uczestnikow->ItemIndex(), -1);
  // A double click with no line: the list's index error, nothing changes.
  okno->lista->UstawKomorke(1, 1, "Jan");
  // With index -1 the handler reports the list's index error and changes no cell, and the panel
  // stays open.
  Wykonaj(*okno, &Tbaza_f::lista_uczestnikowDblClick);
  EXPECT_EQ(dialogi.bledy, QStringList{"List index out of bounds (-1)"});
  EXPECT_FALSE(okno->Panel11->isHidden());
  EXPECT_EQ(C(1), "Jan");
}

// Order is case-insensitive in the Polish alphabet (Łukasik after Lis). The empty line sorts first
// and is the one chosen at index 0. "Nowak;Anna;;" and "nowak;Anna;;" stay in file order.
TEST_F(Uczestnicy, ListaPosortowanaBezWzgleduNaWielkoscLiterPolskimAlfabetem) {
  // Lines that differ only in case keep the order of the file.
  UstawBaze(kNaglowek + cp1250::koduj("Nowak;Anna;;\r\nŁukasik;Ewa;;\r\nadamski;Piotr;;\r\n\r\nLis;Olga;;\r\n"
                                       "Zieliński;Jan;;\r\nAdamski;Adam;;\r\nKowal;Jan;;\r\nKowalski;Jan;;\r\nnowak;Anna;;"));
  Wybierz();
  EXPECT_EQ(Linie(), (QStringList{"", "Adamski;Adam;;", "adamski;Piotr;;", "Kowal;Jan;;", "Kowalski;Jan;;",
                                  "Lis;Olga;;", "Łukasik;Ewa;;", "Nowak;Anna;;", "nowak;Anna;;",
                                  "Zieliński;Jan;;"}));
  EXPECT_EQ(okno->lista_uczestnikow->ItemIndex(), 0);
}

// Surnames are compared first, up to the first ';', so every "Nowak" line precedes
// "Nowak-Kowalska" and "Nowakowski". The line with no ';' has an empty rest and leads.
// "Nowak;anna;;" and "NOWAK;Anna;;" tie and keep file order, and the birthplace orders Opole
// before Radom.
TEST_F(Uczestnicy, ListaPoNazwiskuPotemResztaLinii) {
  // The surname decides before the collation sees the ";" after it.
  UstawBaze(kNaglowek + cp1250::koduj("Nowak-Kowalska;Anna;;\r\nNowakowski;Jan;;\r\nNowak;Zofia;;Radom\r\n"
                                       "Nowak;anna;;\r\nNowak;Zofia;;Opole\r\nNOWAK;Anna;;\r\nNowak\r\n"));
  Wybierz();
  EXPECT_EQ(Linie(), (QStringList{"Nowak", "Nowak;anna;;", "NOWAK;Anna;;", "Nowak;Zofia;;Opole", "Nowak;Zofia;;Radom",
                                  "Nowak-Kowalska;Anna;;", "Nowakowski;Jan;;"}));
}

// Added in rows 1 and 2, the two lines come out ordered by surname, not by when they were added.
TEST_F(Uczestnicy, DwieDodaneOsobyWKolejnosciNazwisk) {
  Dodaj("Zofia", "Wróbel", "01-01-1970", "Opole", 1);
  Dodaj("Adam", "Bąk", "02-02-1980", "Nysa", 2);
  Wybierz();
  EXPECT_EQ(Linie(), (QStringList{"Bąk;Adam;02-02-1980;Nysa", "Wróbel;Zofia;01-01-1970;Opole"}));
}

// Row 5 is current and its column 8 holds a value, so the test can see what the choice fills and
// what it leaves alone.
TEST_F(Uczestnicy, WybranaOsobaWypelniaCzteryKomorkiANastepnyTikReszte) {
  UstawBaze(kNaglowek + cp1250::koduj("Kowalski;Jan;01-02-1980;Kraków\r\nBezśrednika\r\n"));
  okno->typ_szkolenia->UstawIndeks(4);
  okno->lista->UstawBiezaca(2, 5);
  okno->lista->UstawKomorke(8, 5, "12/2026");
  Wybierz();
  okno->lista_uczestnikow->UstawIndeks(1);  // "Kowalski;..." sorts after "Bezśrednika"
  Wykonaj(*okno, &Tbaza_f::lista_uczestnikowDblClick);
  EXPECT_TRUE(okno->Panel11->isHidden());
  EXPECT_EQ((QStringList{C(1, 5), C(2, 5), C(3, 5), C(4, 5), C(5, 5)}),
            (QStringList{"Jan", "Kowalski", "01-02-1980", "Kraków", ""}));
  // The next tick fills columns 5 to 7 from the training type at index 4 and the window's two date
  // texts, and keeps column 8.
  Tik();
  EXPECT_EQ((QStringList{C(5, 5), C(6, 5), C(7, 5), C(8, 5)}),
            (QStringList{"PPOMOC", okno->DataOdTekst, okno->DataDoTekst, "12/2026"}));
  // A hand-typed line without ";" empties three cells and fills the birthplace.
  Wybierz();
  okno->lista_uczestnikow->UstawIndeks(0);
  Wykonaj(*okno, &Tbaza_f::lista_uczestnikowDblClick);
  // As RozbierzLinie gives for a line without ';': three empty cells and the whole line as
  // birthplace.
  EXPECT_EQ((QStringList{C(1, 5), C(2, 5), C(3, 5), C(4, 5)}), (QStringList{"", "", "", "Bezśrednika"}));
  EXPECT_TRUE(dialogi.bledy.isEmpty());
}

// The semicolon inside the name is written as is, so reading splits at the first three semicolons:
// "Maria" lands in the date cell and the birthplace gets "01-02-1980;Kraków".
TEST_F(Uczestnicy, SrednikWWartosciZapisanyBezZmianDzieliSieInaczej) {
  Dodaj("Jan;Maria", "Kowalski", "01-02-1980", "Kraków");
  EXPECT_EQ(Baza(), kNaglowek + cp1250::koduj("Kowalski;Jan;Maria;01-02-1980;Kraków\r\n"));
  Wybierz();
  Wykonaj(*okno, &Tbaza_f::lista_uczestnikowDblClick);
  EXPECT_EQ((QStringList{C(1), C(2), C(3), C(4)}), (QStringList{"Jan", "Kowalski", "Maria", "01-02-1980;Kraków"}));
}

TEST_F(Uczestnicy, PodwojneKlikniecieMyszaWybieraLinie) {
  UstawBaze(kNaglowek + "Nowak;Anna;03-04-1990;Gdynia\r\n");
  Wybierz();
  okno->show();
  QWidget* v = okno->lista_uczestnikow->viewport();
  const QPoint p = okno->lista_uczestnikow->visualItemRect(okno->lista_uczestnikow->item(0)).center();
  // A real double click at the item's centre on the viewport, not a direct call to the handler.
  QTest::mouseDClick(v, Qt::LeftButton, {}, p);
  EXPECT_TRUE(okno->Panel11->isHidden());
  EXPECT_EQ(C(2), "Nowak");
  // "Zamknij" only hides the chooser.
  Wybierz();
  okno->SpeedButton48->click();
  EXPECT_TRUE(okno->Panel11->isHidden());
  EXPECT_EQ(C(2), "Nowak");
}

// Ctrl with a click or the space bar chooses a line but never takes the chosen
// one away: a double click below the last line then takes that line.
TEST_F(Uczestnicy, WybranaLiniaZostajePoCtrl) {
  UstawBaze(kNaglowek + "Nowak;Anna;03-04-1990;Gdynia\r\nAdamski;Jan;;\r\n");
  Wybierz();
  okno->show();
  ListBox* l = okno->lista_uczestnikow;
  QWidget* v = l->viewport();
  const QPoint nowak = l->visualItemRect(l->item(1)).center();
  QTest::mouseClick(v, Qt::LeftButton, Qt::ControlModifier, nowak);
  ASSERT_EQ(l->ItemIndex(), 1);
  // A second Ctrl click on the chosen line leaves it chosen, and so does Ctrl+Space below.
  QTest::mouseClick(v, Qt::LeftButton, Qt::ControlModifier, nowak);
  EXPECT_EQ(l->ItemIndex(), 1);
  QTest::keyClick(l, Qt::Key_Space, Qt::ControlModifier);
  EXPECT_EQ(l->ItemIndex(), 1);
  EXPECT_EQ(l->selectedItems().size(), 1);
  // The point lies in the empty area under the two lines, yet the double click takes the chosen
  // Nowak line.
  QTest::mouseDClick(v, Qt::LeftButton, {}, QPoint(5, v->height() - 5));
  EXPECT_TRUE(okno->Panel11->isHidden());
  EXPECT_EQ(C(2), "Nowak");
  EXPECT_TRUE(dialogi.bledy.isEmpty());
}

// Opened again after its view was moved down: the first person, chosen, at the top.
TEST_F(Uczestnicy, ListaOtwartaPonownieOdPierwszejOsobyWybranej) {
  QByteArray osoby;
  // Eighty lines with two-digit numbers, so text order matches number order and the list is long
  // enough to scroll.
  for (int i = 0; i < 80; ++i) osoby += QStringLiteral("Nazwisko%1;Imię;;\r\n").arg(i, 2, 10, QLatin1Char('0')).toUtf8();
  UstawBaze(kNaglowek + osoby);
  okno->show();
  ListBox* l = okno->lista_uczestnikow;
  Wybierz();
  // Lets the shown list lay out its items before it is scrolled and probed with indexAt.
  QTest::qWait(0);
  l->scrollToItem(l->item(40), QAbstractItemView::PositionAtTop);
  ASSERT_EQ(l->indexAt(QPoint(2, 2)).row(), 40);
  okno->SpeedButton48->click();
  Wybierz();
  QTest::qWait(0);
  // Reopening scrolls back to the first line and chooses it, whatever view was left before
  // closing.
  EXPECT_EQ(l->indexAt(QPoint(2, 2)).row(), 0);
  EXPECT_EQ(l->ItemIndex(), 0);
  Wykonaj(*okno, &Tbaza_f::lista_uczestnikowDblClick);
  EXPECT_EQ(C(2), "Nazwisko00");
}

// The base goes to the desktop as a local file address, with no program started.
TEST_F(Uczestnicy, BazaUczestnikowOtwieraPlikWEdytorzePulpitu) {
  OtwieranieZapisujace otwieranie;
  okno->SpeedButton47->click();
  ASSERT_EQ(otwieranie.adresy.size(), 1);
  EXPECT_EQ(otwieranie.adresy[0], QUrl::fromLocalFile(drzewo->Sciezka("Admini/uczestnik.txt")));
  EXPECT_TRUE(otwieranie.programy.isEmpty());
}

// In a data root named in Windows-1250 bytes the editor is given an address
// that names the base by the folder's own bytes.
TEST(BazaUczestnikowWindows1250, AdresNazywaPlikBajtamiFolderu) {
  DialogiSkryptowe dialogi;
  // The data root's name is given as raw bytes, so the address must be built from the path's bytes
  // rather than from a decoded name.
  DrzewoTestowe drzewo({"Admini", "Szkolenia"}, "Kursy \xB3\xF3" "d\x9F");
  Tbaza_f okno;
  OtwieranieZapisujace otwieranie;
  okno.SpeedButton47->click();
  ASSERT_EQ(otwieranie.adresy.size(), 1);
  const QUrl adres = otwieranie.adresy[0];
  EXPECT_EQ(adres.scheme(), "file");
  // Percent-decoding the encoded path gives back the raw bytes, which are compared with the file
  // path's bytes.
  const QByteArray bajty = QByteArray::fromPercentEncoding(adres.path(QUrl::FullyEncoded).toLatin1());
  EXPECT_EQ(bajty, pliki::Bajty(drzewo.Sciezka("Admini/uczestnik.txt")));
  EXPECT_TRUE(bajty.contains("/Kursy \xB3\xF3" "d\x9F/Admini/"));
  // The base was created under the byte-named folder and holds only the header.
  EXPECT_EQ(drzewo.CzytajPodBajtami("Admini", "uczestnik.txt"), kNaglowek);
  EXPECT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join("|").toStdString();
}

// ------------------------------------------------------------ the information window

TEST_F(Uczestnicy, OknoInformacjiPokazujeMigawkeWiersza) {
  // A hidden window with no close button; it fills only when SpeedButton44 is pressed.
  Tuczestnik_f info;
  EXPECT_TRUE(info.isHidden());
  EXPECT_EQ(info.windowTitle(), "Informacja o uczestniku szkolenia");
  EXPECT_FALSE(info.windowFlags() & Qt::WindowCloseButtonHint);
  const QStringList wiersz = {"Jan", "Kowalski", "01-02-1980", "Kraków", "PPOŻ", "01-12-2026", "02-12-2026", "17/P"};
  for (int c = 1; c <= 8; ++c) okno->lista->UstawKomorke(c, 3, wiersz[c - 1]);
  okno->lista->UstawBiezaca(1, 3);
  okno->SpeedButton44->click();
  EXPECT_TRUE(info.isVisible());
  EXPECT_TRUE(info.isEnabled());
  const QLabel* wartosci[] = {info.Label9,  info.Label10, info.Label11, info.Label12,
                              info.Label13, info.Label14, info.Label15, info.Label16};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(wartosci[i]->text(), wiersz[i]);
    // Each value label's right edge is at 352, except the first at 351, and the labels stand 20
    // pixels apart from y 20.
    EXPECT_EQ(wartosci[i]->geometry().right() + 1, i == 0 ? 351 : 352) << i;
    EXPECT_EQ(wartosci[i]->y(), 20 + 20 * i);
  }
  // A snapshot: later edits show only when the button is pressed again.
  okno->lista->UstawKomorke(2, 3, "Nowak-Kowalska");
  EXPECT_EQ(info.Label10->text(), "Kowalski");
  okno->SpeedButton44->click();
  EXPECT_EQ(info.Label10->text(), "Nowak-Kowalska");
  EXPECT_EQ(info.Label10->geometry().right() + 1, 352);
  // Its own button hides the window and also disables it.
  info.SpeedButton1->click();
  EXPECT_TRUE(info.isHidden());
  EXPECT_FALSE(info.isEnabled());
}

}  // namespace
