#pragma once
// Today's date and the clock, the starting of other programs, the network
// and the end of the process, each from one place that tests can replace.
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <csignal>
#include <functional>
#include <optional>

namespace zegar {
QDateTime Teraz();
inline QDate Dzis() { return Teraz().date(); }
// Fixes the clock (tests); std::nullopt gives the system clock back.
void Ustaw(std::optional<QDateTime> chwila);
// The system's locale, whose long time format the clocks show; the programs
// speak Polish whatever it is.
QLocale JezykSystemu();
// Replaces it (tests); std::nullopt gives the system's back.
void UstawJezykSystemu(std::optional<QLocale> jezyk);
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

// The folders a program named without a folder is looked for in, in order:
// the running program's folder, the current folder, then the search path.
QStringList FolderyProgramow();
// The first file `nazwa` in `foldery` that can be run, matched without regard
// to case; a name ending in ".exe" is also found without that ending.
// Empty when there is none.
QString ZnajdzProgram(const QString& nazwa, const QStringList& foldery);

class Siec {
 public:
  virtual ~Siec() = default;
  // False only when the system reports that there is no connection; without
  // a way to ask, the machine is taken as connected.
  virtual bool Polaczenie() = 0;
  // Downloads `adres` into the file `plik`, replacing it only on success.
  // The caller waits; the windows keep painting but take no input meanwhile.
  virtual bool Pobierz(const QUrl& adres, const QString& plik) = 0;
};

// The real network: Qt's network access, certificates checked for https,
// a time limit for the whole download and a limit on its size.
class SiecQt : public Siec {
 public:
  static constexpr int DomyslnyLimitCzasuMs = 15000;
  static constexpr qint64 DomyslnyLimitRozmiaru = qint64(1) << 20;
  explicit SiecQt(int limitCzasuMs = DomyslnyLimitCzasuMs, qint64 limitRozmiaru = DomyslnyLimitRozmiaru);
  bool Polaczenie() override;
  bool Pobierz(const QUrl& adres, const QString& plik) override;

 private:
  int limitCzasuMs_;
  qint64 limitRozmiaru_;
};

Siec& siec();
void UstawSiec(Siec* zastepstwo);

namespace proces {
// The signals both programs ignore; a program they start gets them back at
// their defaults.
inline constexpr int kSygnalyPomijane[] = {SIGXFSZ, SIGPIPE};
// Called first thing in main: a write past the process's file-size limit
// fails with "Disk full" and cleans up, as on a full disk, instead of the
// signal ending the program (SIGXFSZ is ignored); a warning written to an
// output whose reader has gone (a closed pipe) is lost instead of ending it
// (SIGPIPE is ignored).
void UstawSygnaly();
// The application's set-up that both mains share, after the signals: its
// name (the error box's caption), Polish (Poland) as the locale of every
// window and Qt's own texts in Polish, so that the calendar, the dialog buttons
// and the file, print and font dialogs speak the program's language whatever
// the system's is. Without Qt's Polish translation the texts stay as Qt gives them.
void PrzygotujAplikacje(const QString& nazwa);
// Ends the program at once, asking no window anything.
void Zakoncz();
// Replaces the ending (tests); an empty function gives the real one back.
void UstawZakonczenie(std::function<void()> zakonczenie);
}  // namespace proces
