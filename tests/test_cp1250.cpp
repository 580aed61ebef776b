/*
 * Checks Windows-1250 encoding and decoding, fields that store a length byte followed by text, and
 * the UTF-8 check that tells the two encodings apart. The UTF-8 part also decodes single
 * characters. Each test feeds known bytes or text and compares the result both ways.
 */
#include <gtest/gtest.h>

#include "cp1250.h"
#include "utf8.h"

TEST(Cp1250, PolskieLiteryWObieStrony) {
  const QString litery = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
  const QByteArray bajty("\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF");
  EXPECT_EQ(cp1250::koduj(litery), bajty);
  EXPECT_EQ(cp1250::dekoduj(bajty), litery);
}

TEST(Cp1250, WszystkieBajtyWracajaBezStraty) {
  QByteArray wszystkie;
  for (int b = 0; b < 256; ++b) wszystkie.append(static_cast<char>(b));
  // Decoding all 256 bytes and encoding them again must give the same bytes, so no two bytes
  // decode to the same character.
  EXPECT_EQ(cp1250::koduj(cp1250::dekoduj(wszystkie)), wszystkie);
  // The five bytes without a character read as the control code of the same value.
  EXPECT_EQ(cp1250::dekoduj(QByteArray("\x81\x83\x88\x90\x98")), QString::fromUtf16(u"\u0081\u0083\u0088\u0090\u0098"));
  // A character with no byte in the code page is written as '?'.
  EXPECT_EQ(cp1250::koduj(QStringLiteral("€ä→")), QByteArray("\x80\xE4?"));
}

TEST(Cp1250, PoleStringDlugoscObcietaINigdyNieUfana) {
  QByteArray rek(11, 'x');
  // The field starts with one length byte and holds 10 characters, so the 14-character text is cut
  // to its first 10.
  cp1250::zapiszString(rek, 0, 10, QStringLiteral("Łódź i okolice"));
  EXPECT_EQ(static_cast<unsigned char>(rek[0]), 10);
  EXPECT_EQ(cp1250::czytajString(rek, 0, 10), QStringLiteral("Łódź i oko"));
  rek[0] = static_cast<char>(255);  // damaged length byte
  // A length byte above the field size is capped at the field size, here 10.
  EXPECT_EQ(cp1250::czytajString(rek, 0, 10).size(), 10);
  rek[0] = 3;
  EXPECT_EQ(cp1250::czytajString(rek, 0, 10), QStringLiteral("Łód"));
}

// The one rule that tells UTF-8 from Windows-1250, for file names and the participant base alike.
TEST(Utf8, PoprawnoscSekwencji) {
  const struct {
    const char* opis;
    QByteArray bajty;
    bool poprawne;
  } tabela[] = {
      {"empty", "", true},
      {"ASCII", "Nowak;Anna", true},
      {"two bytes", "\xC5\x82", true},
      {"U+FEFF", "\xEF\xBB\xBF" "a", true},
      {"a noncharacter", "\xEF\xBF\xBF", true},
      {"beyond the basic plane", "\xF0\x9F\x98\x80", true},
      {"the last code point", "\xF4\x8F\xBF\xBF", true},
      {"cut off at the end", "Gda\xC5", false},
      {"cut off before another character", "\xE2\x82" "a", false},
      {"a stray continuation byte", "a\x80", false},
      {"overlong, two bytes", "\xC0\xAF", false},
      {"overlong, three bytes", "\xE0\x80\xAF", false},
      {"overlong, four bytes", "\xF0\x8F\xBF\xBF", false},
      {"a surrogate", "\xED\xA0\x80", false},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
      {"no lead byte above F4", "\xF5\x80\x80\x80", false},
      {"Windows-1250 letters", "\xB3\xF3" "d\x9F", false},
  };
  // Each row's description is printed when that row fails.
  for (const auto& p : tabela) EXPECT_EQ(utf8::Poprawne(p.bajty), p.poprawne) << p.opis;
  const std::string_view znaki = "\xC5\x82\xEF\xBB\xBF\xF0\x9F\x98\x80";
  // The offsets 2 and 5 step past the 2-byte and 3-byte sequences that come before them in the
  // string.
  EXPECT_EQ(utf8::Znak(znaki, utf8::DlugoscZnaku(znaki)), U'ł');
  EXPECT_EQ(utf8::Znak(znaki.substr(2), utf8::DlugoscZnaku(znaki.substr(2))), U'\uFEFF');
  EXPECT_EQ(utf8::Znak(znaki.substr(5), utf8::DlugoscZnaku(znaki.substr(5))), U'\U0001F600');
}
