#pragma once
// Dates as the course files store them: OLE Automation dates, 8-byte
// little-endian doubles counting days since 30 December 1899.
#include <QByteArray>
#include <QDate>
#include <QTime>

namespace daty {

// The range the platform's pickers can show; stored values outside it
// (and NaN or infinities in a damaged file) are clamped into it.
QDate najwczesniejsza();
QDate najpozniejsza();

double DoOle(const QDate& data, const QTime& czas);
// Date part of a stored value, clamped into the pickers' range.
QDate ZOle(double wartosc);

double CzytajDouble(const QByteArray& rekord, int offset);
void ZapiszDouble(QByteArray& rekord, int offset, double wartosc);

// A stored value as days on one straight time line, so that values compare
// as moments (before the epoch the fraction counts forward too); clamped
// into the pickers' range as ZOle clamps the date, NaN giving the epoch.
double NaOsiCzasu(double wartosc);

// DD-MM-YYYY: 5 March 2011 gives 05-03-2011.
QString TekstDaty(const QDate& data);
// Year-month-day, the year without leading zeros: 5 March 2012 gives 2012-03-05.
QString TekstDatyRaportu(const QDate& data);

}  // namespace daty
