#pragma once
// Test double of the dialog service: answers from a script, records what was asked.
#include <QFont>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <variant>

#include "dialogi.h"

class DialogiSkryptowe : public Dialogi {
 public:
  // One answer per dialog, in order. bool for questions and the print dialog,
  // a file name (or std::nullopt for cancel) for file dialogs and queries,
  // a font (with a colour) for the font dialogs.
  using Odpowiedz = std::variant<bool, std::optional<QString>, std::optional<QFont>, std::optional<WyborCzcionki>>;

  DialogiSkryptowe() { UstawDialogi(this); }
  ~DialogiSkryptowe() override { UstawDialogi(nullptr); }

  void Odpowiadaj(Odpowiedz o) { skrypt.push_back(std::move(o)); }
  void Tak() { Odpowiadaj(true); }
  void Nie() { Odpowiadaj(false); }
  void Plik(const QString& nazwa) { Odpowiadaj(std::optional<QString>(nazwa)); }
  void Anuluj() { Odpowiadaj(std::optional<QString>()); }
  void Czcionka(const WyborCzcionki& w) { Odpowiadaj(std::optional<WyborCzcionki>(w)); }
  void AnulujCzcionke() { Odpowiadaj(std::optional<WyborCzcionki>()); }

  bool pytanie(const QString& tekst) override;
  void informacja(const QString& tekst) override;
  void blad(const QString& tekst) override;
  std::optional<QString> otworzPlik(const OpcjePliku& opcje) override;
  std::optional<QString> zapiszPlik(const OpcjePliku& opcje) override;
  bool drukowanie(Drukarka& drukarka) override;
  std::optional<QFont> czcionka(const QFont& poczatkowa) override;
  // Records "czcionka" and the preset; an answer of std::nullopt cancels.
  std::optional<WyborCzcionki> czcionkaZKolorem(const WyborCzcionki& poczatkowa) override;
  std::optional<QString> zapytanie(const QString& tytul, const QString& etykieta, const QString& wartosc) override;

  // What was shown, as "kind: text" ("pytanie: ...", "blad: File not found", ...).
  QStringList zapis;
  QStringList bledy;          // texts of the error box only
  OpcjePliku ostatnieOpcje;   // of the last file dialog
  WyborCzcionki ostatniaCzcionka;  // the preset of the last font dialog
  std::deque<Odpowiedz> skrypt;
  // Called with each dialog's record as it is shown, before its answer: a test
  // looks there at what the window shows while the user is asked.
  std::function<void(const QString&)> przyPokazaniu;

 private:
  void Pokazany(const QString& co);
  Odpowiedz Nastepna(const QString& co);
};

// File dialog settings compared whole in tests.
inline bool operator==(const OpcjePliku& a, const OpcjePliku& b) {
  return a.filtr == b.filtr && a.domyslneRozszerzenie == b.domyslneRozszerzenie &&
         a.katalogPoczatkowy == b.katalogPoczatkowy && a.nazwaPliku == b.nazwaPliku &&
         a.pytajPrzedZastapieniem == b.pytajPrzedZastapieniem;
}
inline void PrintTo(const OpcjePliku& o, std::ostream* os) {
  *os << "{" << o.filtr.toStdString() << ", " << o.domyslneRozszerzenie.toStdString() << ", "
      << o.katalogPoczatkowy.toStdString() << ", " << o.nazwaPliku.toStdString() << ", "
      << (o.pytajPrzedZastapieniem ? "asks" : "does not ask") << "}";
}
