/*
 * Reads a number from typed text by hand: leading blanks, an optional sign, a hex prefix, then
 * digits up to the first character that is no digit.
 */
#include "liczby.h"

#include <limits>

qint64 LiczbaZTekstu(const QString& tekst) {
  const int n = tekst.size();
  int i = 0;
  while (i < n && tekst[i] == QLatin1Char(' ')) ++i;
  bool ujemna = false;
  if (i < n && (tekst[i] == QLatin1Char('+') || tekst[i] == QLatin1Char('-'))) {
    ujemna = tekst[i] == QLatin1Char('-');
    ++i;
  }
  int podstawa = 10;
  // "$1F", "x1F" and "0x1F" all switch to base 16; a prefix with no hex digit after it reads no
  // digits and gives 0.
  if (i < n && (tekst[i] == QLatin1Char('$') || tekst[i] == QLatin1Char('x') || tekst[i] == QLatin1Char('X'))) {
    podstawa = 16;
    ++i;
  } else if (i + 1 < n && tekst[i] == QLatin1Char('0') &&
             (tekst[i + 1] == QLatin1Char('x') || tekst[i + 1] == QLatin1Char('X'))) {
    podstawa = 16;
    i += 2;
  }
  // Saturate instead of overflowing: counters typed as huge numbers stay huge.
  constexpr quint64 kMax = static_cast<quint64>(std::numeric_limits<qint64>::max());
  quint64 wartosc = 0;
  int cyfry = 0;
  for (; i < n; ++i) {
    const int c = tekst[i].unicode();
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (podstawa == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (podstawa == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (d < 0) break;
    ++cyfry;
    // The test keeps wartosc * podstawa + d at or below kMax; once saturated, the value stays kMax
    // for every further digit.
    if (wartosc > (kMax - d) / podstawa) wartosc = kMax;
    else wartosc = wartosc * podstawa + d;
  }
  if (cyfry == 0) return 0;
  const auto v = static_cast<qint64>(wartosc);
  // "-12/08" gives 12: the sign counts only when the digits run to the end of the text.
  if (i < n) return v;  // trailing garbage: the digits read, without the sign
  return ujemna ? -v : v;
}
