// Each edit of the client-list program whose text a record keeps in a
// string[n] field takes at most n characters, typed or pasted, and storing
// writes exactly what it shows.

#include "okno_klientow.h"
#include "okno_koperty.h"
#include "wpisywanie.h"

namespace {

// The NIP edit lets no control key through, Ctrl+V included; its text is
// pasted from the context menu, which is the edit's own paste.
void WklejZMenu(QLineEdit* e, const QString& tekst) {
  e->clear();
  QApplication::clipboard()->setText(tekst);
  e->paste();
}

struct SzerokosciKlientow : OknoKlientow {};
struct SzerokosciKoperty : OknoKoperty {};

// Entry 1 of the list: each column's array starts at the entry.
TEST_F(SzerokosciKlientow, PolaWpisu) {
  okno->show();
  NowaLista("a.dat");
  const char* lista = "Firmy/a.dat";
  const std::vector<PoleRekordu> pola = {
      {okno->nazwa1, lista, 3006, 80},   {okno->nazwa2, lista, 43587, 80},  {okno->ulica, lista, 84168, 80},
      {okno->miejscowosc, lista, 124749, 80}, {okno->nip, lista, 165330, 20, WklejZMenu},  {okno->opis, lista, 175851, 100},
      {okno->info1, lista, 226452, 40},  {okno->info2, lista, 246993, 40},  {okno->info3, lista, 267534, 40},
      {okno->info4, lista, 288075, 40},  {okno->info5, lista, 308616, 40},  {okno->info6, lista, 329157, 40},
  };
  const QStringList teksty = WpiszIWklejPonadSzerokosc(pola);
  Uruchom(&Tdokumenty::SpeedButton6Click);
  EXPECT_TRUE(dialogi.bledy.isEmpty());
  SprawdzZapisane(*drzewo, pola, teksty);
  SprawdzPrzeczytane(pola, teksty, [this] { Wybierz(0); });
}

TEST_F(SzerokosciKoperty, PolaUstawienIFormaOdbiorcy) {
  Utworz();
  okno->show();
  const char* ustawienia = "Admini/dane_kop_1.dat";
  const char* logo = "Admini/dane_kop_log_1.dat";
  const std::vector<PoleRekordu> pola = {
      {okno->n1, ustawienia, 0, 80},   {okno->n2, ustawienia, 81, 80},  {okno->n3, ustawienia, 162, 80},
      {okno->n4, ustawienia, 243, 80}, {okno->l1, ustawienia, 324, 5},  {okno->l2, ustawienia, 330, 5},
      {okno->l3, ustawienia, 336, 5},  {okno->l4, ustawienia, 342, 5},  {okno->g1, ustawienia, 348, 5},
      {okno->g2, ustawienia, 354, 5},  {okno->g3, ustawienia, 360, 5},  {okno->g4, ustawienia, 366, 5},
      {okno->od, ustawienia, 372, 5},  {okno->l_n, ustawienia, 378, 50}, {okno->g_n, ustawienia, 429, 50},
      {okno->l_log, logo, 231, 5},     {okno->g_log, logo, 237, 5},     {okno->o1, "Admini/dane_kop_for.dat", 0, 20},
  };
  const QStringList teksty = WpiszIWklejPonadSzerokosc(pola);
  Klik(&Tkoperta_f::SpeedButton2Click);
  dialogi.Tak();
  Klik(&Tkoperta_f::SpeedButton1Click);
  EXPECT_TRUE(dialogi.bledy.isEmpty());
  SprawdzZapisane(*drzewo, pola, teksty);
  SprawdzPrzeczytane(pola, teksty, [this] {
    Klik(&Tkoperta_f::FormCreate);
    dialogi.Tak();
    Klik(&Tkoperta_f::SpeedButton12Click);  // the only step that brings the sender lines back
  });
}

}  // namespace
