/*
 * Converts between QDate/QTime and OLE day counts, reads and writes them as little-endian doubles
 * in a record, and formats dates as text.
 */
#include "daty.h"

#include <QString>
#include <QtEndian>
#include <cmath>
#include <cstring>

namespace daty {
namespace {
// Day zero of the scale: 1.0 is 31 December 1899, -1.0 is 29 December.
const QDate kPoczatek(1899, 12, 30);
}

QDate najwczesniejsza() { return QDate(100, 1, 1); }
QDate najpozniejsza() { return QDate(9999, 12, 31); }

double DoOle(const QDate& data, const QTime& czas) {
  const double dni = static_cast<double>(kPoczatek.daysTo(data));
  const double ulamek = czas.msecsSinceStartOfDay() / 86400000.0;
  // Before the epoch the fraction still counts forward in time, away from zero.
  return dni >= 0 ? dni + ulamek : dni - ulamek;
}

QDate ZOle(double wartosc) {
  const qint64 min = kPoczatek.daysTo(najwczesniejsza());
  const qint64 max = kPoczatek.daysTo(najpozniejsza());
  if (std::isnan(wartosc)) return kPoczatek;
  // trunc goes toward zero, so -1.25 gives day -1, as DoOle wrote it; infinities are clamped by
  // the comparisons below.
  double dni = std::trunc(wartosc);
  if (dni < static_cast<double>(min)) dni = static_cast<double>(min);
  if (dni > static_cast<double>(max)) dni = static_cast<double>(max);
  return kPoczatek.addDays(static_cast<qint64>(dni));
}

double NaOsiCzasu(double wartosc) {
  const double min = static_cast<double>(kPoczatek.daysTo(najwczesniejsza()));
  const double max = static_cast<double>(kPoczatek.daysTo(najpozniejsza()));
  if (std::isnan(wartosc)) return 0.0;
  if (wartosc < min) return min;
  if (wartosc >= max + 1.0) return max;
  const double dni = std::trunc(wartosc);
  // -1.25 becomes -1 + 0.25 = -0.75, which lies after -1.0 just as 06:00 lies after midnight.
  return dni + std::fabs(wartosc - dni);
}

double CzytajDouble(const QByteArray& rekord, int offset) {
  // The record must hold 8 bytes from offset; the bits are copied unchanged, NaN included.
  const quint64 bity = qFromLittleEndian<quint64>(rekord.constData() + offset);
  double d;
  std::memcpy(&d, &bity, sizeof d);
  return d;
}

void ZapiszDouble(QByteArray& rekord, int offset, double wartosc) {
  quint64 bity;
  std::memcpy(&bity, &wartosc, sizeof bity);
  qToLittleEndian<quint64>(bity, rekord.data() + offset);
}

QString TekstDaty(const QDate& data) {
  return QStringLiteral("%1-%2-%3")
      .arg(data.day(), 2, 10, QLatin1Char('0'))
      .arg(data.month(), 2, 10, QLatin1Char('0'))
      .arg(data.year());
}

QString TekstDatyRaportu(const QDate& data) {
  return QStringLiteral("%1-%2-%3")
      .arg(data.year())
      .arg(data.month(), 2, 10, QLatin1Char('0'))
      .arg(data.day(), 2, 10, QLatin1Char('0'));
}

}  // namespace daty
