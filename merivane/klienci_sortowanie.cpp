// Sorting a client list by its first name line, then closing the gaps.
#include <algorithm>
#include <vector>

#include "klienci.h"

namespace {
using Z = TZbiorKlientow;

// A field as a compacted list stores it: the length byte (at most the width)
// and the text, zeros after it.
QByteArray Przyciete(const QByteArray& pole, int n) {
  const int dlugosc = qMin(static_cast<int>(static_cast<unsigned char>(pole.at(0))), n);
  QByteArray wynik = pole.left(1 + dlugosc);
  wynik[0] = static_cast<char>(dlugosc);
  return wynik;
}

// The named entries in order of nazwa1, moved to the front and numbered
// afresh; entries without nazwa1 are dropped. Names compare by their
// Windows-1250 bytes as unsigned values (QByteArray's order); equal names
// keep their order, as the exchange sort of neighbours leaves them.
Z PosortowanyZbior(const Z& zbior, bool malejaco) {
  std::vector<int> nazwane;
  std::vector<QByteArray> klucze(LiczbaPozycji);
  for (int p = 0; p < LiczbaPozycji; ++p) {
    if (zbior.Wolna(p)) continue;
    nazwane.push_back(p);
    klucze[p] = Przyciete(zbior.Pole(Z::nazwa1, p), Z::nazwa1.n).mid(1);
  }
  std::stable_sort(nazwane.begin(), nazwane.end(), [&](int a, int b) {
    return malejaco ? klucze[b] < klucze[a] : klucze[a] < klucze[b];
  });
  Z wynik;
  for (int k = 0; k < static_cast<int>(nazwane.size()); ++k)
    for (int c = 1; c < 13; ++c) {
      const Z::Kolumna kolumna = Z::Kolumny[c];
      wynik.UstawPole(kolumna, k, Przyciete(zbior.Pole(kolumna, nazwane[k]), kolumna.n));
    }
  NumerujPozycje(wynik);
  return wynik;
}
}  // namespace

// The sorted list becomes the open one only once it is in the file: after a
// failed write the window and the list in memory still agree with each other.
void Tdokumenty::Sortuj(bool malejaco) {
  if (!dialogi().pytanie(QStringLiteral("Sortować listę usług ?"))) return;
  const Z posortowany = PosortowanyZbior(ZbiorKlientow, malejaco);
  ZapiszZbior(posortowany);
  ZbiorKlientow = posortowany;
  try {
    CzytajZbior();
  } catch (...) {
    // Show what was written before the error box, so that entry numbers on
    // screen name the entries they show.
    PokazZbior(0);
    throw;
  }
  PokazZbior(0);
}

void Tdokumenty::SpeedButton3Click() { Sortuj(false); }
void Tdokumenty::SpeedButton2Click() { Sortuj(true); }
