#include "czcionki.h"

#include <QDir>
#include <QGuiApplication>
#include <QPalette>
#include <cmath>

#include "bledy.h"
#include "dialogi.h"
#include "drukarka.h"

Tfont_f* font_f = nullptr;
TCzcionkaDruku CzcionkaDruku;
QString NazwaCzcionkiDruku;
std::int32_t RozmiarCzcionkiDruku = 0;

namespace {
QString SciezkaFontu(const QString& nazwa_pliku) {
  return pliki::Sciezka(QDir::currentPath(), QStringLiteral("\\FONT\\") + nazwa_pliku);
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
}  // namespace

QColor KolorZKodu(std::int32_t kod) {
  const auto k = static_cast<std::uint32_t>(kod);
  if ((k >> 24) == 0xFF) return QGuiApplication::palette().color(QPalette::Active, QPalette::WindowText);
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
