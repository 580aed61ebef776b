/*
 * Implements the printer on QPrinter by recording each drawing call of a document as a step on its
 * current page and replaying all the pages with one QPainter only when the document ends.
 * drukarka() hands out the test substitute set by ZastapDrukarke when there is one, otherwise a
 * single DrukarkaQt that is never destroyed. Its QPrinter is built on first use and keeps its
 * settings, including those set by DrukujDoPdf and the print dialog, for every later document.
 */
#include "drukarka_qt.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>

#include "bledy.h"
#include "fokus.h"

namespace {
Drukarka* g_zastepstwo = nullptr;
}  // namespace

Drukarka& drukarka() {
  // Never destroyed: a printer torn down after the application object can crash at exit.
  static DrukarkaQt* prawdziwa = new DrukarkaQt;
  return g_zastepstwo ? *g_zastepstwo : *prawdziwa;
}

void ZastapDrukarke(Drukarka* zastepstwo) { g_zastepstwo = zastepstwo; }

DrukarkaQt::DrukarkaQt() = default;
DrukarkaQt::~DrukarkaQt() = default;

QPrinter& DrukarkaQt::printer() const {
  // Made on first use: looking up the default printer needs the application.
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

bool DrukarkaQt::OknoDrukowania(QWidget* rodzic) {
  PowrotPoDialogu powrot;
  QPrintDialog okno(&printer(), rodzic);
  okno.setObjectName(QStringLiteral("PrintDialog1"));
  // The prints always print every page.
  okno.setOption(QAbstractPrintDialog::PrintPageRange, false);
  okno.setOption(QAbstractPrintDialog::PrintToFile, true);
  return okno.exec() == QDialog::Accepted;
}

int DrukarkaQt::DpiX() const { return printer().logicalDpiX(); }
int DrukarkaQt::DpiY() const { return printer().logicalDpiY(); }

QSize DrukarkaQt::ObszarDrukowania() const {
  const QPrinter& p = printer();
  // The paint rectangle in pixels at the printer's own resolution is the printable area in dots;
  // only its size is kept, because the canvas origin is that area's top-left corner.
  return p.pageLayout().paintRectPixels(p.resolution()).size();
}

int DrukarkaQt::SzerokoscObszaru() const { return ObszarDrukowania().width(); }

int DrukarkaQt::SzerokoscTekstu(const QString& t) const {
  return plotno::SzerokoscTekstu(&printer(), Czcionka, DpiY(), t);
}

// These settings stay on the printer, so every following document goes to this file at this
// resolution.
void DrukarkaQt::DrukujDoPdf(const QString& plik, int dpi) {
  QPrinter& p = printer();
  p.setOutputFormat(QPrinter::PdfFormat);
  p.setOutputFileName(plik);
  p.setResolution(dpi);
}

// The document starts with one empty page, so drawing done before any NowaStrona lands on page
// one.
void DrukarkaQt::rozpocznij() {
  strony_.clear();
  strony_.emplace_back();
}

void DrukarkaQt::nowaStrona() { strony_.emplace_back(); }

// Steps go to the last page; strony_ is never empty here, because the base class lets drawing
// through only after rozpocznij has run.
void DrukarkaQt::Dodaj(Krok krok) { strony_.back().push_back(std::move(krok)); }

void DrukarkaQt::tekst(int x, int y, const QString& t) {
  // The font and DPI are captured now, so changing Czcionka later does not alter text already
  // placed.
  Dodaj([c = Czcionka, dpiY = DpiY(), x, y, t](QPainter& p) { plotno::Tekst(p, c, dpiY, x, y, t); });
}

void DrukarkaQt::prostokat(int x1, int y1, int x2, int y2) {
  Dodaj([=](QPainter& p) { plotno::Prostokat(p, x1, y1, x2, y2); });
}

void DrukarkaQt::obraz(int x1, int y1, int x2, int y2, const QImage& o) {
  Dodaj([=](QPainter& p) { plotno::Obraz(p, x1, y1, x2, y2, o); });
}

void DrukarkaQt::przerwij() { strony_.clear(); }

void DrukarkaQt::zakoncz() {
  // Moving the pages out and clearing strony_ leaves no recorded document behind, even when
  // painting below throws.
  const auto strony = std::move(strony_);
  strony_.clear();
  QPrinter& p = printer();
  if (p.docName().isEmpty()) p.setDocName(QApplication::applicationName());
  // The painter's origin is the top-left corner of the printable area.
  p.setFullPage(false);
  QPainter malarz;
  if (!malarz.begin(&p)) {
    // For PDF output the error names the file by its absolute path; any other failure to begin is
    // reported as an invalid printer.
    if (p.outputFormat() == QPrinter::PdfFormat && !p.outputFileName().isEmpty())
      throw Blad(QStringLiteral("Cannot create file \"%1\"").arg(QFileInfo(p.outputFileName()).absoluteFilePath()));
    throw Blad(QStringLiteral("Printer selected is not valid"));
  }
  // A printer prints nothing outside its printable area; PDF output would.
  const QRect obszar(QPoint(0, 0), ObszarDrukowania());
  for (std::size_t i = 0; i < strony.size(); ++i) {
    // begin() has already opened the first page, so only each later page needs newPage(); on
    // failure the painter is ended before throwing.
    if (i > 0 && !p.newPage()) {
      malarz.end();
      throw Blad(QStringLiteral("Printer error"));
    }
    // The clip is set again on every page, since a new page does not keep it.
    malarz.setClipRect(obszar);
    for (const Krok& krok : strony[i]) krok(malarz);
  }
  if (!malarz.end()) throw Blad(QStringLiteral("Printer error"));
}

Orientacja DrukarkaQt::orientacjaUrzadzenia() const {
  return printer().pageLayout().orientation() == QPageLayout::Landscape ? Orientacja::Pozioma : Orientacja::Pionowa;
}

void DrukarkaQt::ustawOrientacjeUrzadzenia(Orientacja o) {
  printer().setPageOrientation(o == Orientacja::Pozioma ? QPageLayout::Landscape : QPageLayout::Portrait);
}
