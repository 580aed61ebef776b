#pragma once
// Today's date and the clock, and the starting of other programs, each
// from one place that tests can replace.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace zegar {
QDateTime Teraz();
inline QDate Dzis() { return Teraz().date(); }
// Fixes the clock (tests); std::nullopt gives the system clock back.
void Ustaw(std::optional<QDateTime> chwila);
}  // namespace zegar

class Uruchamianie {
 public:
  virtual ~Uruchamianie() = default;
  // Starts a program with an argument list, never through a shell; the result is not awaited.
  virtual void UruchomProgram(const QString& program, const QStringList& argumenty) = 0;
  // Opens a web address or a mail link in the user's program for it.
  virtual void OtworzAdres(const QUrl& adres) = 0;
};

Uruchamianie& uruchamianie();
void UstawUruchamianie(Uruchamianie* zastepstwo);
