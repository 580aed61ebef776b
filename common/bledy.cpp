/*
 * Error types carry the text the error box shows, and WykonajZObsluga runs a step so that any
 * exception derived from std::exception it throws ends up in that box through dialogi() instead of
 * leaving the handler.
 */
#include "bledy.h"

#include "dialogi.h"

Blad::Blad(const QString& komunikat) : std::runtime_error(komunikat.toStdString()) {}

QString Blad::komunikat() const { return QString::fromStdString(what()); }

// The message comes from tekst(kod) before the code itself is stored, so komunikat() and kod()
// always agree.
BladWeWy::BladWeWy(int kod) : Blad(tekst(kod)), kod_(kod) {}

// Codes with no case of their own get a numbered text: 6 gives "I/O error 6".
QString BladWeWy::tekst(int kod) {
  switch (kod) {
    case PlikNieZnaleziony: return QStringLiteral("File not found");
    case ZlaNazwaPliku: return QStringLiteral("Invalid filename");
    case ZaDuzoOtwartych: return QStringLiteral("Too many open files");
    case OdmowaDostepu: return QStringLiteral("File access denied");
    case OdczytZaKoncem: return QStringLiteral("Read beyond end of file");
    case DyskPelny: return QStringLiteral("Disk full");
    default: return QStringLiteral("I/O error %1").arg(kod);
  }
}

void WykonajZObsluga(const std::function<void()>& krok) {
  try {
    krok();
  } catch (const Blad& b) {
    dialogi().blad(b.komunikat());
  } catch (const std::exception& e) {
    dialogi().blad(QString::fromLocal8Bit(e.what()));
  }
}
