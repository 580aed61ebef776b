/*
 * Checks the lenient text-to-number conversion and the date helpers: dates as day-month-year text,
 * OLE day numbers both ways with clamping of damaged values, and eight-byte double storage in a
 * byte array.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "daty.h"
#include "liczby.h"

TEST(Liczby, KonwersjaLagodna) {
  // Leading blanks and a sign are accepted, digits end at the first other character, and a "$",
  // "x" or "0x" prefix reads hexadecimal, so "$1F" gives 31. Text without digits gives 0, and an
  // overflowing value clamps to the qint64 maximum.
  const struct { const char* tekst; qint64 wynik; } przypadki[] = {
      {"12", 12},   {"  -7", -7},  {"+3", 3},     {"12/08", 12}, {"-12/08", 12}, {"abc", 0},
      {"", 0},      {"   ", 0},    {"$1F", 31},   {"x1f", 31},   {"0x1F", 31},   {"-$10", -16},
      {"0X", 0},    {"007", 7},    {"12 ", 12},   {"1e3", 1},    {"-", 0},
      {"99999999999999999999999", std::numeric_limits<qint64>::max()},
  };
  for (const auto& p : przypadki) EXPECT_EQ(LiczbaZTekstu(QString::fromLatin1(p.tekst)), p.wynik) << p.tekst;
}

TEST(Daty, TekstDaty) {
  EXPECT_EQ(daty::TekstDaty(QDate(2011, 3, 5)), QStringLiteral("05-03-2011"));
  EXPECT_EQ(daty::TekstDaty(QDate(2011, 12, 25)), QStringLiteral("25-12-2011"));
  EXPECT_EQ(daty::TekstDaty(QDate(987, 1, 2)), QStringLiteral("02-01-987"));
}

TEST(Daty, DatyOle) {
  EXPECT_DOUBLE_EQ(daty::DoOle(QDate(1899, 12, 30), QTime(0, 0)), 0.0);
  // Day 0 is 30 December 1899 at midnight, so midday on 1 January 1900 is two days plus half a
  // day, 2.5.
  EXPECT_DOUBLE_EQ(daty::DoOle(QDate(1900, 1, 1), QTime(12, 0)), 2.5);
  EXPECT_NEAR(daty::DoOle(QDate(2011, 3, 5), QTime(10, 29, 59, 608)), 40607.43749546, 1e-8);
  EXPECT_EQ(daty::ZOle(40607.4375), QDate(2011, 3, 5));
  // Going back to a date drops the time of day, so -1.25 falls on day -1, the day before the
  // epoch.
  EXPECT_EQ(daty::ZOle(-1.25), QDate(1899, 12, 29));
  // Damaged values are clamped into the pickers' range, never a crash.
  EXPECT_EQ(daty::ZOle(std::nan("")), QDate(1899, 12, 30));
  EXPECT_EQ(daty::ZOle(std::numeric_limits<double>::infinity()), daty::najpozniejsza());
  EXPECT_EQ(daty::ZOle(-1e300), daty::najwczesniejsza());
  QByteArray b(8, '\0');
  daty::ZapiszDouble(b, 0, 2.5);
  EXPECT_EQ(b, QByteArray::fromHex("0000000000000440"));
  EXPECT_DOUBLE_EQ(daty::CzytajDouble(b, 0), 2.5);
}
