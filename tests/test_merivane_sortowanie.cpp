// Sorting a client list by its first name line and closing the gaps.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

#include "okno_klientow.h"

namespace {
using Z = TZbiorKlientow;

struct Sortowanie : OknoKlientow {
  void SetUp() override {
    OknoKlientow::SetUp();
    NowaLista("k.dat");
  }
  void Sortuj(bool malejaco) {
    dialogi.Tak();
    Uruchom(malejaco ? &Tdokumenty::SpeedButton2Click : &Tdokumenty::SpeedButton3Click);
  }
  // Writes `z` as the open list and reads it into the window.
  void Otworz(const Z& z) {
    Zapisz("k.dat", z);
    CzytajListe("k.dat");
  }
  QStringList Kolumna(Z::Kolumna k, int ile) const {
    const Z z = Zbior("k.dat");
    QStringList w;
    for (int i = 0; i < ile; ++i) w << z.Tekst(k, i);
    return w;
  }
  int Nazwanych() const {
    const Z z = Zbior("k.dat");
    int n = 0;
    for (int i = 0; i < LiczbaPozycji; ++i) n += !z.Wolna(i);
    return n;
  }
};

TEST_F(Sortowanie, PoBajtachWindows1250WObieStrony) {
  const QStringList nazwy = {"Zeta", "abc", "Abc", "Ąbc", "Abcd"};
  const int miejsca[] = {500, 3, 250, 10, 100};
  Z z = Z::Pusty();
  for (int i = 0; i < 5; ++i) {
    z.UstawTekst(Z::nazwa1, miejsca[i], nazwy[i]);
    z.UstawTekst(Z::nip, miejsca[i], "nip " + nazwy[i]);
    z.UstawTekst(Z::info6, miejsca[i], "info " + nazwy[i]);
  }
  Otworz(z);
  const QStringList rosnaco = {"Abc", "Abcd", "Zeta", "abc", "Ąbc"};
  QStringList malejaco = rosnaco;
  std::reverse(malejaco.begin(), malejaco.end());
  for (const bool wDol : {false, true}) {
    SCOPED_TRACE(wDol ? "malejąco" : "rosnąco");
    dialogi.zapis.clear();
    Wybierz(7);
    Sortuj(wDol);
    EXPECT_EQ(dialogi.zapis, QStringList{"pytanie: Sortować listę usług ?"});
    const QStringList oczekiwane = wDol ? malejaco : rosnaco;
    EXPECT_EQ(Kolumna(Z::nazwa1, 5), oczekiwane);
    QStringList nipy;
    for (const QString& n : oczekiwane) nipy << "nip " + n;
    EXPECT_EQ(Kolumna(Z::nip, 5), nipy);  // the fields move with their entry
    EXPECT_EQ(Kolumna(Z::info6, 1), QStringList{"info " + oczekiwane[0]});
    EXPECT_EQ(Nazwanych(), 5);
    EXPECT_EQ(Zbior("k.dat").Bajty(), okno->ZbiorKlientow.Bajty());
    EXPECT_EQ(Linia(0), "01 " + oczekiwane[0] + " ");
    EXPECT_EQ(Linia(4), "05 " + oczekiwane[4] + " ");
    EXPECT_EQ(Linia(5), "06  ");
    EXPECT_EQ(okno->lista->ItemIndex(), 0);
    EXPECT_EQ(okno->lp->text(), "01");
    EXPECT_EQ(okno->nazwa1->text(), oczekiwane[0]);
  }
}

TEST_F(Sortowanie, LukiZnikajaAWpisyBezNazwyOdpadaja) {
  Z z = ListaZ({{10, "Jedenasta"}, {20, "Dwudziesta pierwsza"}});
  z.UstawTekst(Z::nip, 5, "123");      // no nazwa1: dropped
  z.UstawTekst(Z::opis, 300, "opis");  // likewise
  for (const bool wDol : {false, true}) {
    SCOPED_TRACE(wDol);
    Otworz(z);
    Sortuj(wDol);
    EXPECT_EQ(Kolumna(Z::nazwa1, 2),
              wDol ? QStringList({"Jedenasta", "Dwudziesta pierwsza"}) : QStringList({"Dwudziesta pierwsza", "Jedenasta"}));
    Z oczekiwany = Z::Pusty();
    for (int i = 0; i < 2; ++i) oczekiwany.UstawTekst(Z::nazwa1, i, Kolumna(Z::nazwa1, 2)[i]);
    EXPECT_EQ(Zbior("k.dat").Bajty(), oczekiwany.Bajty());
  }
  // A list with no named entry becomes a new empty list.
  Z bezNazw = Z::Pusty();
  bezNazw.UstawTekst(Z::nip, 0, "1");
  Otworz(bezNazw);
  Sortuj(false);
  EXPECT_EQ(Zbior("k.dat").Bajty(), Z::Pusty().Bajty());
}

TEST_F(Sortowanie, RowneNazwyZachowujaKolejnoscIPowtorkaDajeTeSameBajty) {
  Z z = Z::Pusty();
  const std::pair<int, const char*> wpisy[] = {{9, "B"}, {2, "Ten sam"}, {5, "Ten sam"}, {7, "A"}, {400, "Ten sam"}};
  for (const auto& [i, n] : wpisy) {
    z.UstawTekst(Z::nazwa1, i, n);
    z.UstawTekst(Z::nip, i, QString::number(i));
  }
  // Bytes past the lengths, as another program may leave them.
  z.UstawPole(Z::ulica, 9, QByteArray("\x02xyśmieci", 10));
  for (const bool wDol : {false, true}) {
    SCOPED_TRACE(wDol);
    Otworz(z);
    Sortuj(wDol);
    EXPECT_EQ(Kolumna(Z::nip, 5), wDol ? QStringList({"2", "5", "400", "9", "7"}) : QStringList({"7", "9", "2", "5", "400"}));
    const QByteArray raz = drzewo->Czytaj("Firmy/k.dat");
    Sortuj(wDol);
    EXPECT_EQ(drzewo->Czytaj("Firmy/k.dat"), raz);
    EXPECT_EQ(Zbior("k.dat").Pole(Z::ulica, wDol ? 3 : 1), QByteArray("\x02xy", 3) + QByteArray(78, '\0'));
  }
}

TEST_F(Sortowanie, OdmowaINieudanyZapisNiczegoNieZmieniaja) {
  Otworz(ListaZ({{0, "Zeta"}, {1, "Alfa"}}));
  Wybierz(1);
  const QByteArray przed = drzewo->Czytaj("Firmy/k.dat");
  dialogi.Nie();
  Uruchom(&Tdokumenty::SpeedButton3Click);
  EXPECT_EQ(drzewo->Czytaj("Firmy/k.dat"), przed);
  EXPECT_EQ(okno->lista->ItemIndex(), 1);

  // The list file turned into something that cannot be written.
  QFile::remove(Plik("k.dat"));
  QDir().mkpath(Plik("k.dat"));
  Sortuj(false);
  EXPECT_EQ(dialogi.bledy, QStringList{"File access denied"});
  EXPECT_EQ(okno->ZbiorKlientow.Bajty(), przed);
  EXPECT_EQ(Linia(0), "01 Zeta ");
  EXPECT_EQ(okno->lp->text(), "02");
  // Storing what the edits show changes the entry they show, nothing else.
  QDir().rmdir(Plik("k.dat"));
  okno->nazwa2->setText("poprawiona");
  Uruchom(&Tdokumenty::SpeedButton6Click);
  EXPECT_EQ(Kolumna(Z::nazwa1, 2), QStringList({"Zeta", "Alfa"}));
  EXPECT_EQ(Kolumna(Z::nazwa2, 2), QStringList({"", "poprawiona"}));
}

// The list file was deleted meanwhile and comes back without a write bit (a
// umask that removes them), so the write succeeds and the read back, which
// opens the file for writing too, fails for every user, root included: the
// window then shows the order that was written.
TEST_F(Sortowanie, NieudanyOdczytPoZapisiePokazujeZapisanaKolejnosc) {
  Otworz(ListaZ({{0, "Zeta"}, {1, "Alfa"}}));
  Wybierz(1);
  QFile::remove(Plik("k.dat"));
  const mode_t maska = ::umask(0222);
  Sortuj(false);
  ::umask(maska);
  EXPECT_EQ(dialogi.bledy, QStringList{"File access denied"});
  EXPECT_EQ(QFileInfo(Plik("k.dat")).permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther), 0);
  EXPECT_EQ(Kolumna(Z::nazwa1, 2), QStringList({"Alfa", "Zeta"}));
  EXPECT_EQ(okno->ZbiorKlientow.Bajty(), drzewo->Czytaj("Firmy/k.dat"));
  EXPECT_EQ(Linia(0), "01 Alfa ");
  EXPECT_EQ(Linia(1), "02 Zeta ");
  EXPECT_EQ(okno->lista->ItemIndex(), 0);
  EXPECT_EQ(okno->lp->text(), "01");
  EXPECT_EQ(okno->nazwa1->text(), "Alfa");
}
}  // namespace
