#include "czcionki.h"

#include <cmath>
#include <iterator>

#include "bledy.h"
#include "dialogi.h"
#include "drukarka.h"

Tfont_f* font_f = nullptr;
TCzcionkaDruku CzcionkaDruku;
QString NazwaCzcionkiDruku;
std::int32_t RozmiarCzcionkiDruku = 0;

namespace {
QString SciezkaFontu(const QString& nazwa_pliku) {
  return pliki::Sciezka(pliki::KatalogBiezacy(), QStringLiteral("\\FONT\\") + nazwa_pliku);
}

unsigned StylZCzcionki(const QFont& f) {
  unsigned s = StylZwykly;
  if (f.bold()) s |= StylPogrubiony;
  if (f.italic()) s |= StylPochylony;
  if (f.underline()) s |= StylPodkreslony;
  if (f.strikeOut()) s |= StylPrzekreslony;
  return s;
}

std::int32_t Punkty(const QFont& f) {
  if (f.pointSizeF() > 0) return std::int32_t(std::lround(f.pointSizeF()));
  // A font given in pixels, at the screen's 96 dots per inch.
  return std::int32_t(std::lround(f.pixelSize() * 72.0 / 96.0));
}

// The system colours of the standard light scheme, by their index. The
// screen's own theme must not reach the paper: under a dark theme the window
// text is white.
QColor KolorSystemowy(unsigned indeks) {
  static constexpr std::uint8_t kSchemat[][3] = {
      {200, 200, 200},  // 0 scroll bar
      {0, 0, 0},        // 1 desktop
      {153, 180, 209},  // 2 active caption
      {191, 205, 219},  // 3 inactive caption
      {240, 240, 240},  // 4 menu
      {255, 255, 255},  // 5 window
      {100, 100, 100},  // 6 window frame
      {0, 0, 0},        // 7 menu text
      {0, 0, 0},        // 8 window text
      {0, 0, 0},        // 9 caption text
      {180, 180, 180},  // 10 active border
      {244, 247, 252},  // 11 inactive border
      {171, 171, 171},  // 12 application workspace
      {0, 120, 215},    // 13 highlight
      {255, 255, 255},  // 14 highlighted text
      {240, 240, 240},  // 15 button face
      {160, 160, 160},  // 16 button shadow
      {109, 109, 109},  // 17 grey text
      {0, 0, 0},        // 18 button text
      {0, 0, 0},        // 19 inactive caption text
      {255, 255, 255},  // 20 button highlight
      {105, 105, 105},  // 21 3-D dark shadow
      {227, 227, 227},  // 22 3-D light
      {0, 0, 0},        // 23 tooltip text
      {255, 255, 225},  // 24 tooltip background
      {0, 0, 0},        // 25 alternate button face
      {0, 102, 204},    // 26 hot-tracked item
      {185, 209, 234},  // 27 active caption gradient
      {215, 228, 242},  // 28 inactive caption gradient
      {0, 120, 215},    // 29 highlighted menu item
      {240, 240, 240},  // 30 menu bar
  };
  // An index the scheme does not have gives black, as the system does.
  if (indeks >= std::size(kSchemat)) return QColor(0, 0, 0);
  return QColor(kSchemat[indeks][0], kSchemat[indeks][1], kSchemat[indeks][2]);
}
}  // namespace

QColor KolorZKodu(std::int32_t kod) {
  const auto k = static_cast<std::uint32_t>(kod);
  if ((k >> 24) == 0xFF) return KolorSystemowy(k & 0xFF);
  return QColor(int(k & 0xFF), int((k >> 8) & 0xFF), int((k >> 16) & 0xFF));
}

std::int32_t KodKoloru(const QColor& kolor) {
  const QColor c = kolor.toRgb();
  return std::int32_t(std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) | (std::uint32_t(c.blue()) << 16));
}

TFontDialog::TFontDialog() : Font(QStringLiteral("Tahoma")) { Font.setPointSize(8); }

bool TFontDialog::Execute() {
  const QColor pokazany = KolorZKodu(Kolor);
  const std::optional<WyborCzcionki> w = dialogi().czcionkaZKolorem({Font, pokazany});
  if (!w) return false;
  Font = w->czcionka;
  // A colour the user kept stays what it was, a system colour included.
  if (w->kolor.toRgb().rgb() != pokazany.rgb()) Kolor = KodKoloru(w->kolor);
  return true;
}

Tfont_f::Tfont_f(QWidget* rodzic) : QWidget(rodzic) {
  setObjectName(QStringLiteral("font_f"));
  setWindowTitle(QStringLiteral("Fonty"));
  font_f = this;
}

Tfont_f::~Tfont_f() {
  if (font_f == this) font_f = nullptr;
}

void Tfont_f::CzytajFonty(const QString& nazwa_pliku) {
  const QString sciezka = SciezkaFontu(nazwa_pliku);
  if (!pliki::PlikIstnieje(sciezka)) return;
  CzcionkaDruku.Czytaj(sciezka);
  NazwaCzcionkiDruku = CzcionkaDruku.Nazwa();
  RozmiarCzcionkiDruku = CzcionkaDruku.RozmiarPunkty();
}

void Tfont_f::UstawDialog(const TCzcionkaDruku& c) {
  FontDialog1.Kolor = c.Kolor();
  FontDialog1.Font.setFamily(c.Nazwa());
  if (c.RozmiarPunkty() > 0) FontDialog1.Font.setPointSize(c.RozmiarPunkty());
  const unsigned styl = c.Styl();
  // A style name left from an earlier choice ("Bold") would outweigh the file's style bits.
  FontDialog1.Font.setStyleName(QString());
  FontDialog1.Font.setBold(styl & StylPogrubiony);
  FontDialog1.Font.setItalic(styl & StylPochylony);
  FontDialog1.Font.setUnderline(styl & StylPodkreslony);
  FontDialog1.Font.setStrikeOut(styl & StylPrzekreslony);
}

void Tfont_f::ZapiszFonty(const QString& nazwa_pliku) {
  const QString sciezka = SciezkaFontu(nazwa_pliku);
  if (pliki::PlikIstnieje(sciezka)) {
    // A damaged file must not keep the user from choosing a new font: its
    // error is shown and the dialog opens with the font it holds.
    bool wczytany = false;
    WykonajZObsluga([&] {
      CzcionkaDruku.Czytaj(sciezka);
      wczytany = true;
    });
    if (wczytany) UstawDialog(CzcionkaDruku);
  }
  if (!FontDialog1.Execute()) return;
  TCzcionkaDruku nowa = CzcionkaDruku;
  nowa.UstawKolor(FontDialog1.Kolor);
  nowa.UstawNazwe(FontDialog1.Font.family());
  nowa.UstawRozmiar(Punkty(FontDialog1.Font));
  nowa.UstawStyl(StylZCzcionki(FontDialog1.Font));
  nowa.Zapisz(sciezka);
  CzcionkaDruku = nowa;
  NazwaCzcionkiDruku = CzcionkaDruku.Nazwa();
  RozmiarCzcionkiDruku = CzcionkaDruku.RozmiarPunkty();
}
