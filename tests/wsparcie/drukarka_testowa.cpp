/*
 * Implements the two test printers and a helper for checking print output. DrukarkaRejestrujaca
 * turns each drawing call into a WywolanieDrukarki stamped with the current page and font, and
 * tests compare that list with PorownajWywolania. DrukarkaObrazowa paints each page into a QImage
 * whose pixels are printer dots. Both install themselves as the program's printer while they live,
 * and text widths come from plotno on a sheet of the same resolution, so measuring matches
 * painting.
 */
#include "drukarka_testowa.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <cmath>

using W = WywolanieDrukarki;

namespace {
// A sheet whose pixels are dots at `dpi`.
QImage Arkusz(QSize rozmiar, int dpi) {
  QImage arkusz(rozmiar, QImage::Format_RGB32);
  // Converts inches to metres: 300 dpi gives 300 / 0.0254 ≈ 11811 dots per metre.
  const int naMetr = qRound(dpi / 0.0254);
  arkusz.setDotsPerMeterX(naMetr);
  arkusz.setDotsPerMeterY(naMetr);
  return arkusz;
}

// Text measured as it would be painted on a sheet of that resolution.
int Szerokosc(const CzcionkaDrukarki& czcionka, int dpiX, int dpiY, const QString& tekst) {
  QImage wzor = Arkusz(QSize(1, 1), dpiX);
  wzor.setDotsPerMeterY(qRound(dpiY / 0.0254));
  return plotno::SzerokoscTekstu(&wzor, czcionka, dpiY, tekst);
}

W Obszar(W::Rodzaj rodzaj, int x1, int y1, int x2, int y2) {
  W w{rodzaj};
  w.x1 = x1;
  w.y1 = y1;
  w.x2 = x2;
  w.y2 = y2;
  return w;
}
}  // namespace

DrukarkaRejestrujaca::DrukarkaRejestrujaca(int x, int y) : dpiX(x), dpiY(y) { ZastapDrukarke(this); }
DrukarkaRejestrujaca::~DrukarkaRejestrujaca() { ZastapDrukarke(nullptr); }

// With the default 7.934 inches at 300 dpi this gives 2380.3, rounded to 2380 dots.
int DrukarkaRejestrujaca::SzerokoscObszaru() const { return int(std::lround(szerokoscObszaruCali * dpiX)); }
int DrukarkaRejestrujaca::SzerokoscTekstu(const QString& t) const { return Szerokosc(Czcionka, dpiX, dpiY, t); }

// `przed` runs before the push, so a throw from it leaves the call unrecorded and reaches the code
// that printed.
void DrukarkaRejestrujaca::Zapisz(W w) {
  w.strona = strona_;
  w.czcionka = Czcionka;
  if (przed) przed(w);
  zapis.push_back(std::move(w));
}

std::vector<W> DrukarkaRejestrujaca::Rodzaju(W::Rodzaj r) const {
  std::vector<W> wynik;
  for (const W& w : zapis)
    if (w.rodzaj == r) wynik.push_back(w);
  return wynik;
}

int DrukarkaRejestrujaca::Strony() const {
  int strony = 0;
  for (const W& w : zapis) {
    // Counting restarts at each document start, so only the last document counts: Poczatek,
    // NowaStrona, NowaStrona gives 3.
    if (w.rodzaj == W::Poczatek) strony = 1;
    if (w.rodzaj == W::NowaStrona) ++strony;
  }
  return strony;
}

void DrukarkaRejestrujaca::rozpocznij() {
  strona_ = 1;
  Zapisz({W::Poczatek});
}
void DrukarkaRejestrujaca::nowaStrona() {
  // Recorded before the increment, so a NowaStrona carries the number of the page it ends.
  Zapisz({W::NowaStrona});
  ++strona_;
}
void DrukarkaRejestrujaca::zakoncz() {
  Zapisz({W::Koniec});
  strona_ = 0;
}
void DrukarkaRejestrujaca::przerwij() {
  // Skips Zapisz and so `przed`; the record keeps strona 0, since the page is reset first.
  strona_ = 0;
  W w{W::Przerwanie};
  w.czcionka = Czcionka;
  zapis.push_back(w);  // recorded even when `przed` would fail
}
void DrukarkaRejestrujaca::tekst(int x, int y, const QString& t) {
  W w{W::Tekst};
  w.x1 = x;
  w.y1 = y;
  w.tekst = t;
  Zapisz(w);
}
void DrukarkaRejestrujaca::prostokat(int x1, int y1, int x2, int y2) { Zapisz(Obszar(W::Prostokat, x1, y1, x2, y2)); }
void DrukarkaRejestrujaca::obraz(int x1, int y1, int x2, int y2, const QImage&) {
  Zapisz(Obszar(W::Obraz, x1, y1, x2, y2));
}
void DrukarkaRejestrujaca::ustawOrientacjeUrzadzenia(::Orientacja o) {
  W w{W::Orientacja};
  w.orientacja = o;
  // The orientation changes only after the record is made, so if `przed` throws, the device keeps
  // the old one.
  Zapisz(w);
  orientacja_ = o;
}

DrukarkaObrazowa::DrukarkaObrazowa(int dpi, QSize strona, QColor papier)
    : dpi_(dpi), rozmiar_(strona), papier_(papier) {
  ZastapDrukarke(this);
}
DrukarkaObrazowa::~DrukarkaObrazowa() {
  PrzerwijDokument();
  ZastapDrukarke(nullptr);
}

int DrukarkaObrazowa::SzerokoscTekstu(const QString& t) const { return Szerokosc(Czcionka, dpi_, dpi_, t); }

void DrukarkaObrazowa::NowyArkusz() {
  // The painter is ended before the push, since adding a sheet can move the earlier images in the
  // vector.
  if (malarz_) malarz_->end();
  QImage arkusz = Arkusz(rozmiar_, dpi_);
  arkusz.fill(papier_);
  strony.push_back(arkusz);
  malarz_ = std::make_unique<QPainter>(&strony.back());
}

void DrukarkaObrazowa::rozpocznij() {
  // The painter goes before the images it paints on are cleared.
  malarz_.reset();
  strony.clear();
  NowyArkusz();
}
void DrukarkaObrazowa::nowaStrona() { NowyArkusz(); }
void DrukarkaObrazowa::zakoncz() { malarz_.reset(); }
void DrukarkaObrazowa::przerwij() { malarz_.reset(); }
// Needs an open document: malarz_ is set from rozpocznij until zakoncz or przerwij.
void DrukarkaObrazowa::tekst(int x, int y, const QString& t) { plotno::Tekst(*malarz_, Czcionka, dpi_, x, y, t); }
void DrukarkaObrazowa::prostokat(int x1, int y1, int x2, int y2) { plotno::Prostokat(*malarz_, x1, y1, x2, y2); }
void DrukarkaObrazowa::obraz(int x1, int y1, int x2, int y2, const QImage& o) {
  plotno::Obraz(*malarz_, x1, y1, x2, y2, o);
}

QString TekstZPdf(const QString& plik, const QStringList& opcje) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), QStringList(opcje) << QStringLiteral("-enc") << QStringLiteral("UTF-8") << plik
                                                          << QStringLiteral("-"));
  // Returns an empty string when pdftotext cannot start, runs over 30 s or exits non-zero; "-"
  // sends the text to standard output.
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

void PorownajWywolania(const std::vector<W>& zapis, const std::vector<OczekiwaneWywolanie>& oczekiwane, int d) {
  // ASSERT rather than EXPECT, because with counts that differ the indexing below would run past
  // the shorter list.
  ASSERT_EQ(zapis.size(), oczekiwane.size());
  for (std::size_t i = 0; i < oczekiwane.size(); ++i) {
    const W& w = zapis[i];
    const OczekiwaneWywolanie& o = oczekiwane[i];
    SCOPED_TRACE(testing::Message() << "call " << i << " " << o.tekst);
    EXPECT_EQ(w.rodzaj, o.rodzaj);
    if (o.rodzaj == W::Tekst || o.rodzaj == W::Prostokat) {
      // Expected layout units are scaled to dots: x1 = 10 with d = 3 must be recorded as 30.
      EXPECT_EQ(w.x1, o.x1 * d);
      EXPECT_EQ(w.y1, o.y1 * d);
      EXPECT_EQ(w.x2, o.x2 * d);
      EXPECT_EQ(w.y2, o.y2 * d);
      EXPECT_EQ(w.tekst.toStdString(), o.tekst);
      EXPECT_EQ(w.czcionka.nazwa.toStdString(), "Arial");
      EXPECT_EQ(w.czcionka.wysokosc, o.wysokosc);
      EXPECT_EQ(w.czcionka.styl, o.styl);
    }
  }
}
