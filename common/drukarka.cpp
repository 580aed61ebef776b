#include "drukarka.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "bledy.h"

namespace {
const char* const kNieDrukuje = "Printer is not currently printing";
const char* const kDrukuje = "Printing in progress";
}  // namespace

void Drukarka::WymagajDokumentu() const {
  if (!drukuje_) throw Blad(QString::fromLatin1(kNieDrukuje));
}

void Drukarka::RozpocznijDokument() {
  if (drukuje_) throw Blad(QString::fromLatin1(kDrukuje));
  rozpocznij();
  drukuje_ = true;
}

void Drukarka::NowaStrona() {
  WymagajDokumentu();
  nowaStrona();
}

void Drukarka::ZakonczDokument() {
  WymagajDokumentu();
  // The document is over whatever the device says; a failure is reported once.
  drukuje_ = false;
  zakoncz();
}

void Drukarka::PrzerwijDokument() noexcept {
  if (!drukuje_) return;
  drukuje_ = false;
  try {
    przerwij();
  } catch (...) {
    // Nothing more can be done with a job that is being dropped.
  }
}

void Drukarka::Tekst(int x, int y, const QString& t) {
  WymagajDokumentu();
  tekst(x, y, t);
}

void Drukarka::Prostokat(int x1, int y1, int x2, int y2) {
  WymagajDokumentu();
  prostokat(x1, y1, x2, y2);
}

void Drukarka::RozciagnijObraz(int x1, int y1, int x2, int y2, const QImage& o) {
  WymagajDokumentu();
  obraz(x1, y1, x2, y2, o);
}

Orientacja Drukarka::orientacja() const { return orientacjaUrzadzenia(); }

void Drukarka::UstawOrientacje(Orientacja o) {
  if (drukuje_) throw Blad(QString::fromLatin1(kDrukuje));
  ustawOrientacjeUrzadzenia(o);
}

namespace plotno {

namespace {
// Both corners in any order, as the rectangle a caller means.
QRect Obszar(int x1, int y1, int x2, int y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  return QRect(x1, y1, x2 - x1, y2 - y1);
}

QFont CzcionkaQt(const CzcionkaDrukarki& c, int dpiY, QPaintDevice* urzadzenie) {
  QFont f(c.nazwa);
  f.setBold(c.styl & StylPogrubiony);
  f.setItalic(c.styl & StylPochylony);
  f.setUnderline(c.styl & StylPodkreslony);
  f.setStrikeOut(c.styl & StylPrzekreslony);
  // Text is placed glyph by glyph at the font's own advances, as a printer driver does.
  f.setKerning(false);
  f.setHintingPreference(QFont::PreferNoHinting);
  int wysokosc = c.wysokosc;
  // The printer's default character height.
  if (wysokosc == 0) wysokosc = -static_cast<int>(std::lround(12.0 * dpiY / 72.0));
  if (wysokosc < 0) {
    f.setPixelSize(std::max(1, -wysokosc));
  } else {
    // A positive height is the whole character cell: scale the em to fit it.
    QFont wzor(f);
    wzor.setPixelSize(1000);
    const QFontMetricsF m(wzor, urzadzenie);
    const double komorka = m.ascent() + m.descent();
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(wysokosc * 1000.0 / komorka))));
  }
  return f;
}
}  // namespace

int SzerokoscTekstu(QPaintDevice* urzadzenie, const CzcionkaDrukarki& czcionka, int dpiY, const QString& tekst) {
  return QFontMetrics(CzcionkaQt(czcionka, dpiY, urzadzenie), urzadzenie).horizontalAdvance(tekst);
}

void Tekst(QPainter& p, const CzcionkaDrukarki& czcionka, int dpiY, int x, int y, const QString& tekst) {
  p.setFont(CzcionkaQt(czcionka, dpiY, p.device()));
  const QFontMetrics m = p.fontMetrics();
  p.fillRect(QRect(x, y, m.horizontalAdvance(tekst), m.ascent() + m.descent()), Qt::white);
  p.setPen(czcionka.kolor);
  p.drawText(QPoint(x, y + m.ascent()), tekst);
}

void Prostokat(QPainter& p, int x1, int y1, int x2, int y2) {
  const QRect r = Obszar(x1, y1, x2, y2);
  if (r.isEmpty()) return;
  // The outline lies on the rectangle's own outer dots; the right and bottom
  // corner coordinates are the first dots outside it.
  if (r.width() <= 2 || r.height() <= 2) {
    p.fillRect(r, Qt::black);
    return;
  }
  p.fillRect(r, Qt::white);
  // Stroked, not filled: viewers that scale a page down keep a stroke visible.
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
  p.restore();
}

void Obraz(QPainter& p, int x1, int y1, int x2, int y2, const QImage& obraz) {
  const QRect r = Obszar(x1, y1, x2, y2);
  if (r.isEmpty() || obraz.isNull()) return;
  p.save();
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.drawImage(r, obraz);
  p.restore();
}

}  // namespace plotno
