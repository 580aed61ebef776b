// The attendance list: title, company, dates and a ruled table of the
// participants on screen, 42 rows on the first page and 43 on later ones.
#include "daty.h"
#include "dialogi.h"
#include "drukarka.h"
#include "listy.h"
#include "wydruk.h"

namespace {
struct Kolumna {
  int x, szerokosc;
  const char* naglowek;
  int kolumnaSiatki;  // 0: the grid row number
};
constexpr Kolumna kKolumny[] = {
    {10, 10, "Lp", 0},
    {20, 20, "Imię", 1},
    {40, 40, "Nazwisko", 2},
    {80, 20, "Data ur.", 3},
    {100, 30, "Miejscowość ur.", 4},
    {130, 40, "Zaświadczenie", 8},
    {170, 20, "Uwagi", 5},
};
constexpr int kWysokoscWiersza = 5;
constexpr int kWierszeNaPierwszejStronie = 42;

// Cells are drawn first: they are filled white and would cover their text.
void Wiersz(int y, const QStringList& teksty) {
  for (const Kolumna& k : kKolumny) RysujProstokat(k.x, y, k.szerokosc, kWysokoscWiersza);
  for (int i = 0; i < teksty.size(); ++i) PiszTekst(kKolumny[i].x + 1, y + 1, teksty[i]);
}
}  // namespace

void Tbaza_f::SpeedButton5Click() {
  Drukarka& d = drukarka();
  if (!dialogi().drukowanie(d)) return;  // PrintDialog1
  Dokument dokument(d);
  int y = 10;
  int wierszeNaStronie = 0;
  UstawDrukarke();

  UstawCzcionke(QStringLiteral("Arial"), 14);
  PiszTekst(10, y, QStringLiteral("Lista uczestników"));
  y = 15;
  RysujProstokat(10, y, 180, 2);

  y = 20;
  Pogrubienie(1);
  UstawCzcionke(QStringLiteral("Arial"), 10);
  PiszTekst(10, y, zaklad1->text());
  y = 24;
  PiszTekst(10, y, zaklad2->text());
  y = 28;
  PiszTekst(10, y, zaklad3->text());
  y = 33;
  Pogrubienie(0);

  y = 38;
  PiszTekst(10, y, QStringLiteral("Data szkolenia od ") + daty::TekstDaty(data_szkolenia->date()) +
                       QStringLiteral(" do ") + daty::TekstDaty(data_szkolenia_do->date()));
  y = 43;
  PiszTekst(10, y, QStringLiteral("Data ważności szkolenia ") + daty::TekstDaty(data_waznosci->date()));

  y = 53;
  Pogrubienie(1);
  QStringList naglowki;
  for (const Kolumna& k : kKolumny) naglowki << QString::fromUtf8(k.naglowek);
  Wiersz(y, naglowki);

  y = 58;
  Pogrubienie(0);
  UstawCzcionke(QStringLiteral("Arial"), 8);
  wierszeNaStronie = 0;
  for (int r = 1; r <= 101; ++r) {
    if (lista->Cells(1, r).isEmpty()) continue;
    // The row that opens a new page counts as 0 there, so later pages hold one row more.
    if (++wierszeNaStronie > kWierszeNaPierwszejStronie) {
      wierszeNaStronie = 0;
      d.NowaStrona();
      y = 10;
    }
    QStringList teksty;
    for (const Kolumna& k : kKolumny) teksty << (k.kolumnaSiatki == 0 ? QString::number(r) : lista->Cells(k.kolumnaSiatki, r));
    Wiersz(y, teksty);
    y += kWysokoscWiersza;
  }
  dokument.Zakoncz();
}
