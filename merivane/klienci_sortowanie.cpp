// Sorting a client list by its first name line, then closing the gaps.
#include <algorithm>
#include <vector>

#include "klienci.h"

namespace {
using Z = TZbiorKlientow;

// The stored text of a field, as far as its length byte (at most the width) says.
QByteArrayView Tekst(const QByteArray& bajty, Z::Kolumna k, int i) {
  const char* pole = bajty.constData() + Z::Offset(k, i);
  return {pole + 1, qMin(static_cast<int>(static_cast<unsigned char>(*pole)), k.n)};
}

// The named entries in order of nazwa1, moved to the front and numbered
// afresh; entries without nazwa1 are dropped. Names compare by their
// Windows-1250 bytes as unsigned values (QByteArrayView's order); equal names
// keep their order, as the exchange sort of neighbours leaves them. Fields
// are copied as far as their lengths go, with zeros after them.
Z PosortowanyZbior(const Z& zbior, bool malejaco) {
  const QByteArray& zrodlo = zbior.Bajty();
  std::vector<int> nazwane;
  for (int p = 0; p < LiczbaPozycji; ++p)
    if (!zbior.Wolna(p)) nazwane.push_back(p);
  std::stable_sort(nazwane.begin(), nazwane.end(), [&](int a, int b) {
    const QByteArrayView x = Tekst(zrodlo, Z::nazwa1, a), y = Tekst(zrodlo, Z::nazwa1, b);
    return malejaco ? y < x : x < y;
  });
  QByteArray wynik(Z::Rozmiar, '\0');
  for (int c = 1; c < 13; ++c) {
    const Z::Kolumna k = Z::Kolumny[c];
    for (int n = 0; n < static_cast<int>(nazwane.size()); ++n) {
      const QByteArrayView t = Tekst(zrodlo, k, nazwane[n]);
      char* cel = wynik.data() + Z::Offset(k, n);
      *cel = static_cast<char>(t.size());
      std::copy(t.begin(), t.end(), cel + 1);
    }
  }
  Z posortowany(wynik);
  NumerujPozycje(posortowany);
  return posortowany;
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
