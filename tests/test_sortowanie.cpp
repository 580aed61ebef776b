/*
 * These tests drive deletion and sorting of the main window's participant grid through its button
 * handlers. The Lista fixture fills rows so that cells 3 to 8 spell out the row's own names. After
 * any shift or reorder, SprawdzWierszeCale can then tell whether a row stayed whole. Sortuj and
 * Usun set the scripted dialog to answer Yes before calling a handler, because each handler asks
 * first. The tests expect sorting in Windows-1250 byte order of surnames, equal surnames kept in
 * place and rows with neither name dropped; after a save, the sorted cells are written back to
 * that file.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "cp1250.h"
#include "okno_testowe.h"

namespace {
using T = TDaneSzkolenia;

// The exact question the dialog script records for a descending sort; the \r splits it into two
// lines.
const QString kMalejaco = "pytanie: Sortować listę malejąco ?\rPo posortowaniu lista zostanie automatycznie zapisana";
const QString kRosnaco = "pytanie: Sortować listę rosnąco ?\rPo posortowaniu lista zostanie automatycznie zapisana";

struct Lista : OknoTestowe {
  // The column comes first, then the row, as in Cells; column 0 holds the row numbers.
  QString C(int kolumna, int wiersz) const { return okno->lista->Cells(kolumna, wiersz); }
  // A participant row whose other cells tell where they came from.
  void Wiersz(int r, const QString& imie, const QString& nazwisko) {
    okno->lista->UstawKomorke(1, r, imie);
    okno->lista->UstawKomorke(2, r, nazwisko);
    // Each cell reads "first/surname.column", e.g. "Jan/Kowalski.4" in column 4, so a cell that
    // moved without its names no longer matches.
    for (int c = 3; c <= 8; ++c) okno->lista->UstawKomorke(c, r, QString("%1/%2.%3").arg(imie, nazwisko).arg(c));
  }
  // Rows 1..101 as "first name surname", up to the last row with anything in it.
  QStringList Osoby() const {
    QStringList w;
    // Trimming makes a surname-only row read "Bezimienny" and a first-name-only row read "Jan".
    for (int r = 1; r <= 101; ++r) w << (C(1, r) + ' ' + C(2, r)).trimmed();
    while (!w.isEmpty() && w.last().isEmpty()) w.removeLast();
    return w;
  }
  // Every row's cells 3 to 8 still belong to its first name and surname.
  void SprawdzWierszeCale() const {
    for (int r = 1; r <= 101; ++r) {
      // A row with neither name must have all six other cells empty, so no stray data may be left
      // behind.
      if (C(1, r).isEmpty() && C(2, r).isEmpty()) {
        for (int c = 3; c <= 8; ++c) EXPECT_EQ(C(c, r), "") << r;
        continue;
      }
      for (int c = 3; c <= 8; ++c) EXPECT_EQ(C(c, r), QString("%1/%2.%3").arg(C(1, r), C(2, r)).arg(c)) << r;
    }
  }
  void Sortuj(bool malejaco) {
    // The handler asks before acting; Tak sets the scripted answer to Yes for that one question.
    dialogi.Tak();
    // SpeedButton42 sorts descending and SpeedButton43 ascending.
    Wykonaj(*okno, malejaco ? &Tbaza_f::SpeedButton42Click : &Tbaza_f::SpeedButton43Click);
  }
  void Usun(int wiersz, int kolumna = 2) {
    // UstawBiezaca also takes the column first: Usun(3, 4) deletes row 3 with column 4 current.
    okno->lista->UstawBiezaca(kolumna, wiersz);
    dialogi.Tak();
    Wykonaj(*okno, &Tbaza_f::SpeedButton39Click);
  }
};

// ------------------------------------------------------------ deletion

TEST_F(Lista, KasowanieDosuwaWierszePonizej) {
  for (int r = 1; r <= 5; ++r) Wiersz(r, QString("Imie%1").arg(r), QString("Nazwisko%1").arg(r));
  // 120 characters in row 5's last column must come out as 100 once the row moves up to row 4.
  okno->lista->UstawKomorke(8, 5, QString(120, QChar(u'ę')));
  Usun(3, 4);
  EXPECT_EQ(dialogi.zapis, QStringList{"pytanie: Skasować wiersz ?"});
  EXPECT_EQ(Osoby(), (QStringList{"Imie1 Nazwisko1", "Imie2 Nazwisko2", "Imie4 Nazwisko4", "Imie5 Nazwisko5"}));
  EXPECT_EQ(C(3, 3), "Imie4/Nazwisko4.3");
  EXPECT_EQ(C(8, 4), QString(100, QChar(u'ę')));  // a cell holds at most 100 characters
  for (int c = 1; c <= 8; ++c) EXPECT_EQ(C(c, 5), "");
  // The numbers in column 0 stay 1 to 100 and do not travel with the rows.
  for (int r = 1; r <= 100; ++r) EXPECT_EQ(C(0, r), QString::number(r));
  EXPECT_EQ(okno->lista->currentRow(), 3);
  EXPECT_EQ(okno->lista->currentColumn(), 4);
}

// Deleting row 1 also drops row 2, which has no first name, and the empty row 3, so only Anna from
// row 4 is left, now in row 1.
TEST_F(Lista, KasowanieGubiWierszeBezImienia) {
  Wiersz(1, "Jan", "Kowalski");
  Wiersz(2, "", "Bezimienny");
  Wiersz(4, "Anna", "Nowak");
  Usun(1);
  EXPECT_EQ(Osoby(), QStringList{"Anna Nowak"});
  SprawdzWierszeCale();
}

// With all 101 rows filled, deleting row 1 moves row 101 up to row 100 and empties row 101.
TEST_F(Lista, PelnaListaPrzesuwaWiersz101) {
  for (int r = 1; r <= 101; ++r) Wiersz(r, QString("I%1").arg(r), QString("N%1").arg(r));
  Usun(1);
  EXPECT_EQ(C(1, 100), "I101");
  EXPECT_EQ(C(1, 1), "I2");
  EXPECT_EQ(C(1, 101), "");
  SprawdzWierszeCale();
}

// Deleting the last participant changes the working copy but leaves the saved file byte for byte
// as it was.
TEST_F(Lista, KasowanieJedynegoWierszaNieDotykaPliku) {
  okno->zaklad1->setText("Firma");
  Wiersz(1, "Jan", "Kowalski");
  Zapisz("kurs.szk");
  const QByteArray plik = drzewo->Czytaj("Szkolenia/kurs.szk");
  Usun(1);
  EXPECT_TRUE(Osoby().isEmpty());
  EXPECT_EQ(drzewo->Czytaj("Szkolenia/kurs.szk"), plik);
  // The course header stays; the cells of the working copy are all zero.
  const QByteArray b = okno->BiezacyKurs.Bajty();
  EXPECT_EQ(b.left(T::OfKomorki), plik.left(T::OfKomorki));
  // The cell area, 101 rows of 808 bytes from OfKomorki on, must be all zero bytes.
  EXPECT_EQ(b.mid(T::OfKomorki, 101 * 808), QByteArray(101 * 808, '\0'));
}

// Answering No leaves both the grid and the working copy's bytes unchanged.
TEST_F(Lista, KasowanieNaNieNicNieZmienia) {
  Wiersz(1, "Jan", "Kowalski");
  Wiersz(2, "", "Bezimienny");
  const QByteArray kurs = okno->BiezacyKurs.Bajty();
  okno->lista->UstawBiezaca(1, 1);
  dialogi.Nie();
  Wykonaj(*okno, &Tbaza_f::SpeedButton39Click);
  EXPECT_EQ(Osoby(), (QStringList{"Jan Kowalski", "Bezimienny"}));
  EXPECT_EQ(okno->BiezacyKurs.Bajty(), kurs);
}

// ------------------------------------------------------------ sorting

TEST_F(Lista, SortowaniePoBajtachWindows1250) {
  // Each case gives surnames in entry order and their expected ascending order; the descending
  // order is just the reverse.
  struct {
    QStringList nazwiska, rosnaco;
  } const przypadki[] = {
      // Not Unicode order: there Ćwik would come before Łukasik.
      {{"Nowak", "Adamski", "nowak", "Żak", "Ćwik", "Łukasik"}, {"Adamski", "Nowak", "nowak", "Łukasik", "Żak", "Ćwik"}},
      {{"Łoś", "Zenon", "Śliwa", "śmiały", "Ąbek"}, {"Zenon", "Śliwa", "śmiały", "Łoś", "Ąbek"}},
      {{"Kowalska", "Kowal", "Kowalski"}, {"Kowal", "Kowalska", "Kowalski"}},
      {{"ó", "Ó", "Ń", "Ę"}, {"Ę", "Ń", "Ó", "ó"}},
  };
  for (const auto& p : przypadki) {
    for (bool malejaco : {false, true}) {
      SCOPED_TRACE(p.nazwiska.join(',').toStdString() + (malejaco ? " malejąco" : " rosnąco"));
      // CzyscDane empties the grid between cases, so rows from a longer case cannot leak into a
      // shorter one.
      okno->CzyscDane();
      dialogi.zapis.clear();
      for (int i = 0; i < p.nazwiska.size(); ++i) Wiersz(i + 1, QString("Imię%1").arg(i), p.nazwiska[i]);
      Sortuj(malejaco);
      EXPECT_EQ(dialogi.zapis, QStringList{malejaco ? kMalejaco : kRosnaco});
      QStringList oczekiwane = p.rosnaco;
      if (malejaco) std::reverse(oczekiwane.begin(), oczekiwane.end());
      QStringList nazwiska;
      for (int r = 1; r <= oczekiwane.size(); ++r) nazwiska << C(2, r);
      EXPECT_EQ(nazwiska, oczekiwane);
      EXPECT_EQ(Osoby().size(), oczekiwane.size());
      SprawdzWierszeCale();
    }
  }
  EXPECT_TRUE(dialogi.bledy.isEmpty());
}

// Equal surnames keep their entry order in both directions: Jan stays before Anna, so descending
// is not the reverse of ascending here.
TEST_F(Lista, RowneNazwiskaZostajaWKolejnosci) {
  for (bool malejaco : {false, true}) {
    okno->CzyscDane();
    Wiersz(1, "Zbigniew", "Adamski");
    Wiersz(2, "Jan", "Kowalski");
    Wiersz(3, "Anna", "Kowalski");
    Wiersz(4, "Piotr", "Zieliński");
    Sortuj(malejaco);
    const QStringList rosnaco = {"Zbigniew Adamski", "Jan Kowalski", "Anna Kowalski", "Piotr Zieliński"};
    const QStringList malejaco_ = {"Piotr Zieliński", "Jan Kowalski", "Anna Kowalski", "Zbigniew Adamski"};
    EXPECT_EQ(Osoby(), malejaco ? malejaco_ : rosnaco);
  }
}

TEST_F(Lista, OdwrotnaKolejnoscZostajeCalkiemOdwrocona) {
  QStringList rosnaco;
  for (int i = 0; i < 40; ++i) {
    // The two-digit padding makes byte order match numeric order, e.g. Nazwisko05 before
    // Nazwisko10.
    Wiersz(i + 1, "Imię", QString("Nazwisko%1").arg(i, 2, 10, QChar('0')));
    rosnaco << "Imię " + C(2, i + 1);
  }
  Sortuj(true);
  QStringList malejaco = rosnaco;
  std::reverse(malejaco.begin(), malejaco.end());
  EXPECT_EQ(Osoby(), malejaco);
  Sortuj(false);
  EXPECT_EQ(Osoby(), rosnaco);
}

TEST_F(Lista, PusteWierszeZnikajaOsobyBezNazwiskaZostaja) {
  Wiersz(3, "Jan", "");
  Wiersz(10, "Anna", "Nowak");
  Wiersz(50, "", "Bezimienny");
  // A row with a town but neither name is dropped by the sort.
  okno->lista->UstawKomorke(4, 70, "tylko miejscowość");  // neither name: left out
  Wiersz(101, "Ewa", "Adamska");
  // Ascending: the row without a surname comes first.
  Sortuj(false);
  EXPECT_EQ(Osoby(), (QStringList{"Jan", "Ewa Adamska", "Bezimienny", "Anna Nowak"}));
  Sortuj(true);
  EXPECT_EQ(Osoby(), (QStringList{"Anna Nowak", "Bezimienny", "Ewa Adamska", "Jan"}));
  SprawdzWierszeCale();
  for (int r = 1; r <= 101; ++r) EXPECT_NE(C(4, r), "tylko miejscowość");
  // The working copy holds the grid as it now is.
  for (int r = 1; r <= 101; ++r)
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(okno->BiezacyKurs.Komorka(c, r), C(c, r));
}

// After a save, sorting rewrites that file. The cells come from the grid, but the header is the
// one last saved, not the company name edited since. The title, working directory and current cell
// stay as they were.
TEST_F(Lista, ZBiezacymPlikiemSortowanieZapisujeKomorkiINaglowekZOstatniegoZapisu) {
  okno->zaklad1->setText("Firma pierwsza");
  okno->status_szkolenia->UstawIndeks(2);
  Wiersz(1, "Jan", "Zieliński");
  Wiersz(2, "Jan", "");
  Wiersz(3, "Anna", "Adamska");
  Zapisz("kurs.szk");
  const QByteArray przed = drzewo->Czytaj("Szkolenia/kurs.szk");
  okno->zaklad1->setText("Firma zmieniona w oknie");
  // Column 3, row 2: the cell expected to still be current after the sort.
  okno->lista->UstawBiezaca(3, 2);
  const QString tytul = okno->windowTitle();
  const QString katalog = QDir::currentPath();
  Sortuj(true);
  ASSERT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join(',').toStdString();
  EXPECT_EQ(Osoby(), (QStringList{"Jan Zieliński", "Anna Adamska", "Jan"}));
  const T plik(drzewo->Czytaj("Szkolenia/kurs.szk"));
  EXPECT_EQ(plik.Bajty().left(T::OfKomorki), przed.left(T::OfKomorki));
  EXPECT_EQ(plik.Tekst(T::OfZaklad1, T::DlugoscZakladu), "Firma pierwsza");
  for (int r = 1; r <= 101; ++r)
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(plik.Komorka(c, r), C(c, r)) << r << "," << c;
  EXPECT_EQ(okno->windowTitle(), tytul);
  EXPECT_EQ(QDir::currentPath(), katalog);
  EXPECT_EQ(okno->lista->currentRow(), 2);
  EXPECT_EQ(okno->lista->currentColumn(), 3);
}

// The sort buttons stay off until a course was read. After "Nowa lista" they work, but sorting
// writes no file.
TEST_F(Lista, PoNowejLiscieSortowanieNicNieZapisuje) {
  Tik();
  EXPECT_FALSE(okno->SpeedButton42->isEnabled());
  EXPECT_FALSE(okno->SpeedButton43->isEnabled());
  okno->zaklad1->setText("Firma");
  Wiersz(1, "Jan", "Kowalski");
  Zapisz("stary.szk");
  Czytaj("stary.szk");
  dialogi.Tak();
  Wykonaj(*okno, &Tbaza_f::SpeedButton2Click);
  Tik();
  EXPECT_TRUE(okno->SpeedButton42->isEnabled());
  EXPECT_TRUE(okno->SpeedButton43->isEnabled());

  const QByteArray stary = drzewo->Czytaj("Szkolenia/stary.szk");
  Wiersz(1, "Piotr", "Zieliński");
  Wiersz(2, "Anna", "Adamska");
  Sortuj(false);
  EXPECT_EQ(Osoby(), (QStringList{"Anna Adamska", "Piotr Zieliński"}));
  EXPECT_EQ(drzewo->Czytaj("Szkolenia/stary.szk"), stary);
  // No new file may appear in Szkolenia either.
  EXPECT_EQ(QDir(drzewo->Sciezka("Szkolenia")).entryList(QDir::Files), QStringList{"stary.szk"});
  EXPECT_TRUE(dialogi.bledy.isEmpty());
}

TEST_F(Lista, SortowanieNaNieNicNieZmienia) {
  Wiersz(1, "Piotr", "Zieliński");
  Wiersz(3, "Anna", "Adamska");
  Zapisz("kurs.szk");
  const QByteArray plik = drzewo->Czytaj("Szkolenia/kurs.szk");
  const QByteArray kurs = okno->BiezacyKurs.Bajty();
  for (auto obsluga : {&Tbaza_f::SpeedButton42Click, &Tbaza_f::SpeedButton43Click}) {
    dialogi.Nie();
    Wykonaj(*okno, obsluga);
  }
  // With No answered to both sorts, the gap in row 2 stays.
  EXPECT_EQ(Osoby(), (QStringList{"Piotr Zieliński", "", "Anna Adamska"}));
  EXPECT_EQ(okno->BiezacyKurs.Bajty(), kurs);
  EXPECT_EQ(drzewo->Czytaj("Szkolenia/kurs.szk"), plik);
}

// The save target lies in a directory that does not exist: the error is shown, yet the sorted
// order stays in the grid and the working copy.
TEST_F(Lista, NieudanyZapisPoSortowaniuPokazujeBlad) {
  Wiersz(1, "Piotr", "Zieliński");
  Wiersz(2, "Anna", "Adamska");
  okno->SaveDialog1.FileName = drzewo->Sciezka("Brak/kurs.szk");
  Sortuj(false);
  EXPECT_EQ(dialogi.bledy, QStringList{"Invalid filename"});
  EXPECT_EQ(Osoby(), (QStringList{"Anna Adamska", "Piotr Zieliński"}));
  EXPECT_EQ(okno->BiezacyKurs.Komorka(2, 1), "Adamska");
}

TEST_F(Lista, PrzyciskiWywolujaObsluge) {
  Wiersz(1, "Piotr", "Zieliński");
  Wiersz(2, "Anna", "Adamska");
  // A non-empty OpenDialog1.FileName counts as a read course, so the next Tik enables the sort
  // buttons.
  okno->OpenDialog1.FileName = "x";
  Tik();
  dialogi.Tak();
  okno->SpeedButton43->click();
  EXPECT_EQ(Osoby(), (QStringList{"Anna Adamska", "Piotr Zieliński"}));
  dialogi.Tak();
  okno->SpeedButton42->click();
  EXPECT_EQ(Osoby(), (QStringList{"Piotr Zieliński", "Anna Adamska"}));
  okno->lista->UstawBiezaca(1, 1);
  dialogi.Tak();
  okno->SpeedButton39->click();
  EXPECT_EQ(Osoby(), QStringList{"Anna Adamska"});
  EXPECT_EQ(dialogi.zapis, (QStringList{kRosnaco, kMalejaco, "pytanie: Skasować wiersz ?"}));
}
}  // namespace
