#pragma once
// Windows-1250 text, as every data file of the system stores it.
#include <QByteArray>
#include <QString>

namespace cp1250 {

// Bytes 0x81, 0x83, 0x88, 0x90 and 0x98 have no character in the code page;
// they decode to U+0081 etc. and encode back to the same byte.
QString dekoduj(const QByteArray& bajty);
QByteArray koduj(const QString& tekst);  // characters outside the code page become '?'

// string[n] field: a length byte and n bytes of text.
// A length byte above n is clamped to n; text longer than n is cut.
QString czytajString(const QByteArray& rekord, int offset, int n);
void zapiszString(QByteArray& rekord, int offset, int n, const QString& tekst);

}  // namespace cp1250
