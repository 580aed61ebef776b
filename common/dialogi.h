#pragma once
// Every message box and standard dialog goes through one service, so tests
// can answer them from a script.
#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

class Drukarka;

struct OpcjePliku {
  QString filtr;                // "Szkolenia|*.szk"
  QString domyslneRozszerzenie; // "*.szk"
  QString katalogPoczatkowy;
  QString nazwaPliku;           // proposed name
  bool pytajPrzedZastapieniem = false;  // save dialog: ask before replacing
  int indeksFiltra = 1;         // the filter shown first, from 1
};

// What the font dialog with effects gives: the font (face, size, style,
// underline, strike-out) and the text colour.
struct WyborCzcionki {
  QFont czcionka;
  QColor kolor = Qt::black;
};

class Dialogi {
 public:
  virtual ~Dialogi() = default;
  // "Pytanie", Yes and No, no icon; true only for Yes.
  virtual bool pytanie(const QString& tekst) = 0;
  // "Informacja", OK, no icon.
  virtual void informacja(const QString& tekst) = 0;
  // The application's error box.
  virtual void blad(const QString& tekst) = 0;
  // Open dialog; a typed name that does not exist is accepted. Empty on cancel.
  virtual std::optional<QString> otworzPlik(const OpcjePliku& opcje) = 0;
  virtual std::optional<QString> zapiszPlik(const OpcjePliku& opcje) = 0;
  // Print dialog for `drukarka`; false when cancelled.
  virtual bool drukowanie(Drukarka& drukarka) = 0;
  virtual std::optional<QFont> czcionka(const QFont& poczatkowa) = 0;
  // The font dialog with a colour choice; empty on cancel. Without one of
  // its own, a service offers the plain font dialog and keeps the colour.
  virtual std::optional<WyborCzcionki> czcionkaZKolorem(const WyborCzcionki& poczatkowa);
  // Input query: a caption, a prompt and an edit; empty on cancel.
  virtual std::optional<QString> zapytanie(const QString& tytul, const QString& etykieta, const QString& wartosc) = 0;
};

// A file dialog's settings and the file name it holds between uses: each run
// proposes the last name, and a confirmed name becomes the one held.
struct DialogPliku {
  OpcjePliku opcje;
  QString FileName;
  bool Otworz();  // false when cancelled; FileName then stays
  bool Zapisz();
};

Dialogi& dialogi();
// Replaces the service (tests); nullptr restores the real dialogs.
void UstawDialogi(Dialogi* zastepstwo);

// The real dialogs on Qt widgets.
class DialogiQt : public Dialogi {
 public:
  bool pytanie(const QString& tekst) override;
  void informacja(const QString& tekst) override;
  void blad(const QString& tekst) override;
  std::optional<QString> otworzPlik(const OpcjePliku& opcje) override;
  std::optional<QString> zapiszPlik(const OpcjePliku& opcje) override;
  bool drukowanie(Drukarka& drukarka) override;
  std::optional<QFont> czcionka(const QFont& poczatkowa) override;
  std::optional<WyborCzcionki> czcionkaZKolorem(const WyborCzcionki& poczatkowa) override;
  std::optional<QString> zapytanie(const QString& tytul, const QString& etykieta, const QString& wartosc) override;
};

// Turns "Szkolenia|*.szk" into Qt's "Szkolenia (*.szk)".
QString FiltrQt(const QString& filtr);
