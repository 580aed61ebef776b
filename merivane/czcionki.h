#pragma once
// The print font of the envelopes: the font form, never shown, holds the
// font dialog and reads and writes the font file in "FONT" below the
// current directory.
#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "rekord.h"

// The font file: colour, face name, size in points and style, aligned to 4 bytes.
class TCzcionkaDruku : public Rekord<76> {
 public:
  static constexpr int OfKolor = 0;
  static constexpr PoleTekstu nazwa{4, 60};
  static constexpr int OfRozmiar = 68;
  static constexpr int OfStyl = 72;  // bit 0 bold, 1 italic, 2 underline, 3 strike-out

  using Rekord::Rekord;
  // 0x00BBGGRR, or a system colour with the high byte 0xFF.
  std::int32_t Kolor() const { return Liczba32(OfKolor); }
  void UstawKolor(std::int32_t k) { UstawLiczbe32(OfKolor, k); }
  QString Nazwa() const { return Tekst(nazwa); }
  void UstawNazwe(const QString& n) { UstawTekst(nazwa, n); }
  std::int32_t RozmiarPunkty() const { return Liczba32(OfRozmiar); }
  void UstawRozmiar(std::int32_t r) { UstawLiczbe32(OfRozmiar, r); }
  unsigned Styl() const { return unsigned(Bajt(OfStyl)) & 0x0F; }
  void UstawStyl(unsigned s) { UstawBajt(OfStyl, int(s & 0x0F)); }
};

// The system's window-text colour, the font dialog's start colour.
constexpr std::int32_t KolorTekstuOkna = std::int32_t(0xFF000008u);
// The colour a stored code prints and shows in the font dialog: a system
// colour (high byte 0xFF, low byte its index) as the standard light scheme
// gives it, whatever the screen's theme.
QColor KolorZKodu(std::int32_t kod);
std::int32_t KodKoloru(const QColor& kolor);

// The font file last read or written, and its face name and size.
extern TCzcionkaDruku CzcionkaDruku;
extern QString NazwaCzcionkiDruku;
extern std::int32_t RozmiarCzcionkiDruku;

// The font dialog: it keeps its font and colour between uses.
struct TFontDialog {
  QFont Font;
  std::int32_t Kolor = KolorTekstuOkna;
  TFontDialog();
  bool Execute();  // false when cancelled
};

class Tfont_f : public QWidget {
  Q_OBJECT
 public:
  explicit Tfont_f(QWidget* rodzic = nullptr);
  ~Tfont_f() override;

  // Reads "FONT\" + nazwa_pliku when it exists; throws BladWeWy.
  void CzytajFonty(const QString& nazwa_pliku);
  // Lets the user choose the font, preset from the file, and stores it.
  void ZapiszFonty(const QString& nazwa_pliku);

  TFontDialog FontDialog1;

 private:
  void UstawDialog(const TCzcionkaDruku& c);
};

extern Tfont_f* font_f;
