#include "wydruk.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "drukarka.h"

std::int32_t PunktyNaMmX = 0;
std::int32_t PunktyNaMmY = 0;
std::int32_t PunktyNaCalY = 0;

namespace {
// Nearest whole number, a value exactly halfway going to the even neighbour.
std::int32_t ZaokraglijDoParzystej(double v) {
  double r = std::round(v);
  if (std::fabs(v - std::trunc(v)) == 0.5) r = 2.0 * std::round(v / 2.0);
  return static_cast<std::int32_t>(
      std::clamp(r, -double(std::numeric_limits<std::int32_t>::max()), double(std::numeric_limits<std::int32_t>::max())));
}

// Units to dots; values typed into settings must not overflow the canvas.
int Punkty(std::int64_t jednostki, std::int32_t naJednostke) {
  const std::int64_t v = jednostki * naJednostke;
  return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

void UstawDrukarke() {
  const Drukarka& d = drukarka();
  const int dpiX = d.DpiX();
  const int dpiY = d.DpiY();
  PunktyNaCalY = dpiY;
  PunktyNaMmX = ZaokraglijDoParzystej(dpiX / 25.0);
  PunktyNaMmY = ZaokraglijDoParzystej(dpiY / 25.0);
}

void RysujProstokat(std::int32_t x, std::int32_t y, std::int32_t szerokosc, std::int32_t wysokosc) {
  drukarka().Prostokat(Punkty(x, PunktyNaMmX), Punkty(y, PunktyNaMmY), Punkty(std::int64_t(x) + szerokosc, PunktyNaMmX),
                       Punkty(std::int64_t(y) + wysokosc, PunktyNaMmY));
}

void UstawCzcionke(const QString& nazwa_czcionki, std::int32_t rozmiar) {
  CzcionkaDrukarki& c = drukarka().Czcionka;
  // A face name holds at most 31 characters.
  if (!nazwa_czcionki.isEmpty()) c.nazwa = nazwa_czcionki.left(31);
  c.wysokosc = -ZaokraglijDoParzystej(double(std::int64_t(rozmiar) * PunktyNaCalY) / 72.0);
}

void PiszTekst(std::int32_t x, std::int32_t y, const QString& tekst) {
  drukarka().Tekst(Punkty(x, PunktyNaMmX), Punkty(y, PunktyNaMmY), tekst);
}

namespace {
bool Odstep(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// The width of the `ile` characters of `tekst` from `od`.
int Szerokosc(const Drukarka& d, const QString& tekst, qsizetype od, qsizetype ile) {
  return d.SzerokoscTekstu(tekst.mid(od, ile));
}

// The most characters of `tekst` from `od` whose width fits `miejsce`; at
// least one character, and never half of a surrogate pair. The halving runs
// over the whole rest, as it always did: a prefix that ends in half of a pair
// can be wider than the whole pair, so other bounds could break such a text
// elsewhere. A prefix of `za_szeroki` characters or more is known not to fit
// and is not measured.
qsizetype Miesci(const Drukarka& d, const QString& tekst, qsizetype od, int miejsce, qsizetype za_szeroki) {
  const qsizetype reszta = tekst.size() - od;
  qsizetype dobre = 0, za_duzo = reszta;
  while (za_duzo - dobre > 1) {
    const qsizetype srodek = (dobre + za_duzo) / 2;
    if (srodek < za_szeroki && Szerokosc(d, tekst, od, srodek) <= miejsce) dobre = srodek;
    else za_duzo = srodek;
  }
  if (dobre > 0 && tekst[od + dobre - 1].isHighSurrogate()) --dobre;
  if (dobre == 0) dobre = tekst[od].isHighSurrogate() && reszta > 1 ? 2 : 1;
  return dobre;
}

// Prefixes measured first, in characters; a prefix that fits doubles.
constexpr qsizetype kPierwszyPrefiks = 64;
}  // namespace

QStringList LinieDoKrawedzi(std::int32_t x, const QString& tekst) {
  const Drukarka& d = drukarka();
  const std::int64_t miejsce = std::int64_t(d.SzerokoscObszaru()) - std::int64_t(x) * PunktyNaMmX;
  if (miejsce <= 0) return {tekst};
  QStringList linie;
  qsizetype od = 0;  // where the rest of the text starts
  qsizetype prefiks = kPierwszyPrefiks;
  for (;;) {
    const qsizetype reszta = tekst.size() - od;
    // Whether the rest passes the edge, from a prefix about twice as long as
    // the last line and never ending in half of a pair: a text grows no
    // narrower as characters are added, so the rest of a long paragraph is
    // not measured whole for every line. Shaping can make a longer text
    // narrower (lam and alef joined into one glyph, lone surrogates); in a
    // room of a few letters such a text may then break a few characters
    // apart from where measuring the whole rest broke it.
    qsizetype za_szeroki = 0;
    for (qsizetype n = std::max<qsizetype>(prefiks, 2);; n *= 2) {
      if (n < reszta && tekst[od + n - 1].isHighSurrogate()) ++n;
      if (n >= reszta) {
        if (Szerokosc(d, tekst, od, reszta) > miejsce) za_szeroki = reszta;
        break;
      }
      if (Szerokosc(d, tekst, od, n) > miejsce) {
        za_szeroki = n;
        break;
      }
    }
    if (za_szeroki == 0) break;  // the rest fits
    const qsizetype n = Miesci(d, tekst, od, int(miejsce), za_szeroki);
    // After the last blank that follows a word within the room, or after the
    // blanks that start right at the room's end.
    qsizetype koniec = n;
    while (koniec < reszta && Odstep(tekst[od + koniec])) ++koniec;
    if (koniec == n) {
      qsizetype i = n;
      while (i > 0 && !Odstep(tekst[od + i - 1])) --i;
      qsizetype slowo = i;
      while (slowo > 0 && Odstep(tekst[od + slowo - 1])) --slowo;
      if (slowo > 0) koniec = i;  // else no word before the blank: broken by characters
    }
    if (koniec >= reszta) break;  // only blanks pass the edge
    linie << tekst.mid(od, koniec);
    od += koniec;
    prefiks = 2 * n;
  }
  linie << tekst.mid(od);
  return linie;
}

void Pogrubienie(std::uint8_t wlacz) {
  if (wlacz == 1) drukarka().Czcionka.styl = StylPogrubiony;
  else if (wlacz == 0) drukarka().Czcionka.styl = StylZwykly;
}

void UstawPoziomo() { drukarka().UstawOrientacje(Orientacja::Pozioma); }

void UstawPionowo() { drukarka().UstawOrientacje(Orientacja::Pionowa); }
