#include <gtest/gtest.h>

#include "cp1250.h"

TEST(Cp1250, PolskieLiteryWObieStrony) {
  const QString litery = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
  const QByteArray bajty("\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF");
  EXPECT_EQ(cp1250::koduj(litery), bajty);
  EXPECT_EQ(cp1250::dekoduj(bajty), litery);
}

TEST(Cp1250, WszystkieBajtyWracajaBezStraty) {
  QByteArray wszystkie;
  for (int b = 0; b < 256; ++b) wszystkie.append(static_cast<char>(b));
  EXPECT_EQ(cp1250::koduj(cp1250::dekoduj(wszystkie)), wszystkie);
  // The five bytes without a character read as the control code of the same value.
  EXPECT_EQ(cp1250::dekoduj(QByteArray("\x81\x83\x88\x90\x98")), QString::fromUtf16(u"\u0081\u0083\u0088\u0090\u0098"));
  EXPECT_EQ(cp1250::koduj(QStringLiteral("€ä→")), QByteArray("\x80\xE4?"));
}

TEST(Cp1250, PoleStringDlugoscObcietaINigdyNieUfana) {
  QByteArray rek(11, 'x');
  cp1250::zapiszString(rek, 0, 10, QStringLiteral("Łódź i okolice"));
  EXPECT_EQ(static_cast<unsigned char>(rek[0]), 10);
  EXPECT_EQ(cp1250::czytajString(rek, 0, 10), QStringLiteral("Łódź i oko"));
  rek[0] = static_cast<char>(255);  // damaged length byte
  EXPECT_EQ(cp1250::czytajString(rek, 0, 10).size(), 10);
  rek[0] = 3;
  EXPECT_EQ(cp1250::czytajString(rek, 0, 10), QStringLiteral("Łód"));
}
