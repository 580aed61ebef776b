// Storing and blanking entries, finding a free entry and a text.
#include <gtest/gtest.h>

#include <QFile>

#include "okno_klientow.h"

namespace {
using Z = TZbiorKlientow;

struct Edycja : OknoKlientow {
  void SetUp() override {
    OknoKlientow::SetUp();
    // Every test starts with a new list k.dat open, whose 501 entries are numbered and free.
    NowaLista("k.dat");
  }
  // "Szukaj danych" answered with `tekst`.
  void Szukaj(const QString& tekst) {
    // The answer is queued before the handler runs, because the prompt is shown from inside it.
    dialogi.Odpowiadaj(std::optional<QString>(tekst));
    Uruchom(&Tdokumenty::SpeedButton9Click);
  }
};

TEST_F(Edycja, DodajZapisujeWpisWskazanyPrzezLp) {
  Wybierz(2);
  // "07" names index 6, which is not the entry chosen by Wybierz(2). The store goes where the
  // number says.
  okno->lp->setText("07");
  okno->nazwa1->setText(QString(60, 'A') + QString(40, QChar(u'ł')));
  okno->nazwa2->setText("Druga");
  okno->ulica->setText("Ulica 1");
  okno->miejscowosc->setText("Łódź");
  okno->nip->setText(QString(25, '9'));
  okno->opis->setText(QString(120, 'o'));
  okno->info1->setText("tel");
  okno->info6->setText(QString(45, 'x'));
  dialogi.zapis.clear();
  Uruchom(&Tdokumenty::SpeedButton6Click);
  ASSERT_TRUE(dialogi.zapis.isEmpty()) << dialogi.zapis.join("|").toStdString();
  // Stored fields are cut to their lengths, counted in characters: nazwa1 to 80 (here 60 "A" and
  // 20 "ł"), nip to 20, opis to 100 and info6 to 40.
  const QString nazwa = QString(60, 'A') + QString(20, QChar(u'ł'));
  const Z z = Zbior("k.dat");
  EXPECT_EQ(z.Tekst(Z::nazwa1, 6), nazwa);
  EXPECT_EQ(z.Tekst(Z::miejscowosc, 6), "Łódź");
  EXPECT_EQ(z.Tekst(Z::nip, 6), QString(20, '9'));
  EXPECT_EQ(z.Tekst(Z::opis, 6), QString(100, 'o'));
  EXPECT_EQ(z.Tekst(Z::info6, 6), QString(40, 'x'));
  EXPECT_EQ(z.Tekst(Z::lp, 6), "07");
  // Only entry 7 changed in the file.
  Z oczekiwany = Z::Pusty();
  // Columns 1 to 12 of entry 6 are copied into a blank list, whose number column already reads
  // "07", and then all bytes are compared. This proves that no other entry or field changed.
  for (int k = 1; k < 13; ++k) oczekiwany.UstawPole(Z::Kolumny[k], 6, z.Pole(Z::Kolumny[k], 6));
  EXPECT_EQ(z.Bajty(), oczekiwany.Bajty());
  // The window shows the entry as read back, cut where it was cut.
  EXPECT_EQ(Linia(6), "07 " + nazwa + " Druga");
  EXPECT_EQ(okno->nazwa1->text(), nazwa);
  EXPECT_EQ(okno->opis->text(), QString(100, 'o'));
  // The stored entry becomes the chosen line and the current position, and the in-memory list
  // equals the file byte for byte.
  EXPECT_EQ(okno->lista->ItemIndex(), 6);
  EXPECT_EQ(okno->BiezacaPozycja, 6);
  EXPECT_EQ(okno->ZbiorKlientow.Bajty(), z.Bajty());
}

// The entry number is read leniently; only 1 to 501 names an entry.
TEST_F(Edycja, LpPozaZakresemNieZmieniaNiczego) {
  // "12abc" reads as 12, giving index 11. " 501" gives the last index, 500, and "$1F" is
  // hexadecimal 31, giving index 30. Zero, negatives, 502, text without digits and an overflowing
  // number name no entry.
  struct {
    const char* lp;
    int indeks;  // -1: no entry
  } przypadki[] = {{"12abc", 11}, {" 501", 500}, {"1", 0}, {"$1F", 30}, {"0", -1}, {"-3", -1},
                   {"502", -1},   {"", -1},      {"abc", -1}, {"99999999999", -1}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.lp);
    // Each number is tried both for storing and for blanking, and the blanking prompt is answered
    // Yes.
    for (const bool usun : {false, true}) {
      // Entry 5 is restored each round so that the file has known content before the action.
      Dodaj("05", "Stała");
      dialogi.zapis.clear();
      const QByteArray przed = drzewo->Czytaj("Firmy/k.dat");
      okno->lp->setText(p.lp);
      okno->nazwa1->setText(usun ? "zostaje" : "Nowa");
      if (usun) dialogi.Tak();
      Uruchom(usun ? &Tdokumenty::SpeedButton4Click : &Tdokumenty::SpeedButton6Click);
      if (p.indeks < 0) {
        // A refused number gives exactly one notice and leaves the file, the memory copy and the
        // typed edits unchanged.
        ASSERT_EQ(dialogi.zapis.filter("informacja").size(), 1);
        EXPECT_EQ(drzewo->Czytaj("Firmy/k.dat"), przed);
        EXPECT_EQ(okno->ZbiorKlientow.Bajty(), przed);
        EXPECT_EQ(okno->nazwa1->text(), usun ? "zostaje" : "Nowa");
        EXPECT_EQ(okno->lp->text(), p.lp);
      } else {
        EXPECT_TRUE(dialogi.zapis.filter("informacja").isEmpty());
        // Blanking empties nazwa1 and storing writes the typed name. Either way the entry becomes
        // the chosen line, and the number edit shows its stored number.
        EXPECT_EQ(Zbior("k.dat").Tekst(Z::nazwa1, p.indeks), usun ? "" : "Nowa");
        EXPECT_EQ(okno->lista->ItemIndex(), p.indeks);
        EXPECT_EQ(okno->lp->text(), Zbior("k.dat").Tekst(Z::lp, p.indeks));
      }
      // The delete question comes first even when the number names no entry.
      if (usun) EXPECT_EQ(dialogi.zapis.first(), "pytanie: Usunąć wskazany wpis ?");
    }
  }
}

TEST_F(Edycja, UsunWpisCzysciDaneAZostawiaNumer) {
  for (int i = 1; i <= 5; ++i) Dodaj(QString::number(i), QStringLiteral("Firma %1").arg(i), "druga");
  okno->lp->setText("5");
  okno->opis->setText("opis");
  // Answering No keeps both the entry and the typed edits.
  dialogi.Nie();
  Uruchom(&Tdokumenty::SpeedButton4Click);
  EXPECT_EQ(Zbior("k.dat").Tekst(Z::nazwa1, 4), "Firma 5");
  EXPECT_EQ(okno->opis->text(), "opis");
  dialogi.Tak();
  Uruchom(&Tdokumenty::SpeedButton4Click);
  // Blanking clears columns 1 to 12 but keeps the number, so the line is "05" followed by two
  // empty names.
  EXPECT_EQ(Linia(4), "05  ");
  EXPECT_EQ(okno->lp->text(), "05");
  const Z z = Zbior("k.dat");
  for (int k = 1; k < 13; ++k) EXPECT_EQ(z.Tekst(Z::Kolumny[k], 4), "") << k;
  EXPECT_EQ(z.Tekst(Z::nazwa1, 3), "Firma 4");
  // The blanked entry is the first free one.
  Wybierz(0);
  Uruchom(&Tdokumenty::SpeedButton8Click);
  EXPECT_EQ(okno->lista->ItemIndex(), 4);
  EXPECT_EQ(okno->lp->text(), "05");
}

TEST_F(Edycja, SzukajMiejsca) {
  Z z = ListaZ({{0, "a"}, {1, "b"}});
  z.UstawTekst(Z::nazwa2, 2, "tylko druga linia");  // free: nazwa1 is empty
  Zapisz("k.dat", z);
  Wybierz(0);
  Uruchom(&Tdokumenty::SpeedButton8Click);
  EXPECT_EQ(okno->lista->ItemIndex(), 2);
  EXPECT_EQ(okno->nazwa2->text(), "tylko druga linia");
  // With nazwa1 set on every entry, no entry is free.
  for (int i = 0; i < LiczbaPozycji; ++i) z.UstawTekst(Z::nazwa1, i, "x");
  Zapisz("k.dat", z);
  Wybierz(0);
  Uruchom(&Tdokumenty::SpeedButton8Click);
  EXPECT_EQ(dialogi.zapis.last(), "informacja: Na liście brak wolnego miejsca.");
  EXPECT_EQ(okno->lista->ItemIndex(), 0);
}

TEST_F(Edycja, SzukajDanych) {
  Z z = Z::Pusty();
  z.UstawTekst(Z::nazwa1, 3, "Biuro");
  z.UstawTekst(Z::nazwa2, 3, "Kowalski i syn");
  z.UstawTekst(Z::info1, 5, "Tylko w info");
  z.UstawTekst(Z::opis, 9, "Ząb w opisie");
  z.UstawTekst(Z::nazwa1, 19, "Ząb w nazwie");
  z.UstawTekst(Z::nip, 30, "777.1");
  z.UstawTekst(Z::miejscowosc, 40, "Gdzie? Tu");
  Zapisz("k.dat", z);
  Wybierz(0);
  // The search is case-sensitive and covers nazwa1, nazwa2, opis, nip and miejscowosc, but not the
  // info fields. Empty text finds nothing. The lowest match wins, so "Ząb" finds opis of entry 9
  // before nazwa1 of entry 19.
  struct {
    const char* tekst;
    int wpis;  // -1: the notice
  } przypadki[] = {{"Kowal", 3}, {"kowal", -1}, {"Tylko w info", -1}, {"", -1},    {"Ząb", 9},
                   {"ząb", -1},  {"777", 30},   {"Gdzie?", 40},       {"Gdzie\u0416", -1}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    for (int raz = 0; raz < 2; ++raz) {  // each search starts again at entry 0
      Wybierz(1);
      dialogi.zapis.clear();
      Szukaj(QString::fromUtf8(p.tekst));
      ASSERT_EQ(dialogi.zapis.first(), "zapytanie: Szukaj danych / Podaj ciag znaków");
      if (p.wpis < 0) {
        EXPECT_EQ(dialogi.zapis.last(), "informacja: Na liście brak danych spełniajacych zadany warunek.");
        EXPECT_EQ(okno->lista->ItemIndex(), 1);
      } else {
        // A match adds no notice, only the prompt.
        EXPECT_EQ(dialogi.zapis.size(), 1);
        EXPECT_EQ(okno->lista->ItemIndex(), p.wpis);
        EXPECT_EQ(okno->lp->text(), z.Tekst(Z::lp, p.wpis));
      }
    }
  }
  dialogi.zapis.clear();
  // Cancelling the prompt ends the search with no notice and no change of line.
  dialogi.Anuluj();
  Uruchom(&Tdokumenty::SpeedButton9Click);
  EXPECT_EQ(dialogi.zapis.size(), 1);
  EXPECT_EQ(okno->lista->ItemIndex(), 1);
}

// After the open list was deleted, storing makes it again; the finders'
// display reads the file and reports it missing.
TEST_F(Edycja, PoUsunieciuPlikuListy) {
  Dodaj("01", "Pierwsza");
  QFile::remove(Plik("k.dat"));
  // Finding a free entry reads the file, so it reports the file missing.
  Uruchom(&Tdokumenty::SpeedButton8Click);
  EXPECT_EQ(dialogi.bledy, QStringList{"File not found"});
  // Storing writes the whole list from memory, so entry 0, stored before the file was removed,
  // comes back with it.
  Dodaj("02", "Druga");
  EXPECT_EQ(Zbior("k.dat").Tekst(Z::nazwa1, 0), "Pierwsza");
  EXPECT_EQ(Zbior("k.dat").Tekst(Z::nazwa1, 1), "Druga");
}

// A failed write keeps the change in memory only; the edits show what was typed.
TEST_F(Edycja, NieudanyZapisPokazujeBladIZostawiaPlik) {
  Dodaj("01", "Pierwsza");
  QFile::remove(Plik("k.dat"));
  // A directory in the file's place makes the write fail with access denied.
  QDir().mkpath(Plik("k.dat"));
  Dodaj("02", "Druga");
  EXPECT_EQ(dialogi.bledy, QStringList{"File access denied"});
  EXPECT_EQ(okno->nazwa1->text(), "Druga");
  // The list line and the memory copy hold the new entry even though the file does not.
  EXPECT_EQ(Linia(1), "02  ");
  EXPECT_EQ(okno->ZbiorKlientow.Tekst(Z::nazwa1, 1), "Druga");
}
}  // namespace
