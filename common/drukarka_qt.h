#pragma once
// The machine's printers (and Qt's PDF output) through QPrinter.
#include <QPrinter>
#include <functional>
#include <memory>
#include <vector>

#include "drukarka.h"

class DrukarkaQt : public Drukarka {
 public:
  DrukarkaQt();
  ~DrukarkaQt() override;

  // The print dialog ("PrintDialog1"): the machine's printers and PDF output.
  bool OknoDrukowania(QWidget* rodzic) override;
  int DpiX() const override;
  int DpiY() const override;
  int SzerokoscObszaru() const override;
  int SzerokoscTekstu(const QString& tekst) const override;

  // Sends the following documents to a PDF file at `dpi` dots per inch,
  // without the dialog (print to file, tests).
  void DrukujDoPdf(const QString& plik, int dpi = 1200);

  QPrinter& printer() const;

 protected:
  void rozpocznij() override;
  void nowaStrona() override;
  void zakoncz() override;
  void przerwij() override;
  void tekst(int x, int y, const QString& tekst) override;
  void prostokat(int x1, int y1, int x2, int y2) override;
  void obraz(int x1, int y1, int x2, int y2, const QImage& obraz) override;
  Orientacja orientacjaUrzadzenia() const override;
  void ustawOrientacjeUrzadzenia(Orientacja o) override;

 private:
  // The printable area in dots, from its top-left corner.
  QSize ObszarDrukowania() const;
  using Krok = std::function<void(QPainter&)>;
  void Dodaj(Krok krok);

  mutable std::unique_ptr<QPrinter> printer_;
  // The document is collected page by page and goes to the printer only when
  // it ends, so a print that fails half-way sends nothing.
  std::vector<std::vector<Krok>> strony_;
};
