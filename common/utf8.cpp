/*
 * Holds the UTF-8 checks used to tell UTF-8 text from Windows-1250. DlugoscZnaku validates one
 * sequence from its lead byte and the allowed range of each following byte. Poprawne walks a
 * buffer by those lengths, and Znak decodes a sequence that DlugoscZnaku has already measured.
 */
#include "utf8.h"

#include <algorithm>

namespace utf8 {

qsizetype DlugoscZnaku(std::string_view b) {
  if (b.empty()) return 0;
  // A byte counts only if it exists and lies in [od, d], by default the continuation range 80..BF;
  // a sequence cut off at the end therefore yields 0.
  auto dalszy = [&](std::size_t i, unsigned char od = 0x80, unsigned char d = 0xBF) {
    return i < b.size() && static_cast<unsigned char>(b[i]) >= od && static_cast<unsigned char>(b[i]) <= d;
  };
  const unsigned char c = b[0];
  if (c < 0x80) return 1;
  // C0 and C1 are left out because they could only encode overlong forms of ASCII.
  if (c >= 0xC2 && c <= 0xDF) return dalszy(1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    // The second byte's range rules out overlong forms (E0) and surrogates (ED).
    const bool drugi = c == 0xE0 ? dalszy(1, 0xA0) : c == 0xED ? dalszy(1, 0x80, 0x9F) : dalszy(1);
    return drugi && dalszy(2) ? 3 : 0;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    // Overlong forms (F0) and code points beyond U+10FFFF (F4).
    const bool drugi = c == 0xF0 ? dalszy(1, 0x90) : c == 0xF4 ? dalszy(1, 0x80, 0x8F) : dalszy(1);
    return drugi && dalszy(2) && dalszy(3) ? 4 : 0;
  }
  return 0;
}

char32_t Znak(std::string_view b, qsizetype dlugosc) {
  static constexpr unsigned char kMaskaPierwszego[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  // The mask keeps the payload bits of the lead byte, so dlugosc must be 1 to 4. For example, C3
  // A9 gives C3 & 1F = 3, then (3 << 6) | 29 = 0xE9.
  char32_t z = static_cast<unsigned char>(b[0]) & kMaskaPierwszego[dlugosc];
  for (qsizetype i = 1; i < dlugosc; ++i) z = (z << 6) | (static_cast<unsigned char>(b[i]) & 0x3F);
  return z;
}

bool TylkoAscii(std::string_view b) {
  return std::all_of(b.begin(), b.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool Poprawne(std::string_view b) {
  for (std::size_t i = 0; i < b.size();) {
    const qsizetype n = DlugoscZnaku(b.substr(i));
    // One bad position makes the whole buffer invalid; an empty buffer is valid.
    if (n == 0) return false;
    i += std::size_t(n);
  }
  return true;
}

}  // namespace utf8
