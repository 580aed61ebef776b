#pragma once
// One error type for every failure the user sees in the error box.
#include <QString>
#include <functional>
#include <stdexcept>

// A failure of a file, picture or other platform step. The message is the
// text the error box shows.
class Blad : public std::runtime_error {
 public:
  explicit Blad(const QString& komunikat);
  QString komunikat() const;
};

// Input/output error of a record or text file, by the runtime's error code.
class BladWeWy : public Blad {
 public:
  enum Kod {
    PlikNieZnaleziony = 2,
    ZlaNazwaPliku = 3,
    ZaDuzoOtwartych = 4,
    OdmowaDostepu = 5,
    OdczytZaKoncem = 100,
    DyskPelny = 101,
  };
  explicit BladWeWy(int kod);
  int kod() const { return kod_; }
  static QString tekst(int kod);

 private:
  int kod_;
};

// Runs one handler step; an error ends it and is shown in the error box.
// Nothing escapes into the event loop.
void WykonajZObsluga(const std::function<void()>& krok);

// A window's handler run as one step: what a click and a test both call.
template <typename Okno>
void Wykonaj(Okno& okno, void (Okno::*obsluga)()) {
  WykonajZObsluga([&] { (okno.*obsluga)(); });
}
