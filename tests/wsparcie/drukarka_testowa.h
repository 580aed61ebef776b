#pragma once
// Test printers: one that records every call in printer dots, one that
// paints the pages into images at a chosen resolution.
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "drukarka.h"

struct WywolanieDrukarki {
  enum Rodzaj { Poczatek, NowaStrona, Koniec, Przerwanie, Tekst, Prostokat, Obraz, Orientacja };
  Rodzaj rodzaj;
  int strona = 0;  // page of the document, from 1; 0 outside a document
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // dots; text: its point in x1, y1
  QString tekst;
  CzcionkaDrukarki czcionka;  // in force at the call
  ::Orientacja orientacja = ::Orientacja::Pionowa;
};

// Made the program's printer while it lives.
class DrukarkaRejestrujaca : public Drukarka {
 public:
  explicit DrukarkaRejestrujaca(int dpiX = 300, int dpiY = 300);
  ~DrukarkaRejestrujaca() override;

  bool OknoDrukowania(QWidget*) override { return true; }
  int DpiX() const override { return dpiX; }
  int DpiY() const override { return dpiY; }
  int SzerokoscObszaru() const override;
  int SzerokoscTekstu(const QString& tekst) const override;

  int dpiX, dpiY;
  // The printable width: A4 less a sixth of an inch a side, as a laser printer has it.
  double szerokoscObszaruCali = 210.0 / 25.4 - 2.0 / 6.0;
  std::vector<WywolanieDrukarki> zapis;
  // Runs before each call is recorded; a test throws from it to make the printer fail.
  std::function<void(const WywolanieDrukarki&)> przed;

  std::vector<WywolanieDrukarki> Rodzaju(WywolanieDrukarki::Rodzaj r) const;
  std::vector<WywolanieDrukarki> Teksty() const { return Rodzaju(WywolanieDrukarki::Tekst); }
  std::vector<WywolanieDrukarki> Prostokaty() const { return Rodzaju(WywolanieDrukarki::Prostokat); }
  int Strony() const;  // pages of the last document

 protected:
  void rozpocznij() override;
  void nowaStrona() override;
  void zakoncz() override;
  void przerwij() override;
  void tekst(int x, int y, const QString& tekst) override;
  void prostokat(int x1, int y1, int x2, int y2) override;
  void obraz(int x1, int y1, int x2, int y2, const QImage& obraz) override;
  ::Orientacja orientacjaUrzadzenia() const override { return orientacja_; }
  void ustawOrientacjeUrzadzenia(::Orientacja o) override;

 private:
  void Zapisz(WywolanieDrukarki w);
  int strona_ = 0;
  ::Orientacja orientacja_ = ::Orientacja::Pionowa;
};

// One expected call of a print, in layout units; text: its point in x1, y1.
struct OczekiwaneWywolanie {
  WywolanieDrukarki::Rodzaj rodzaj;
  int x1, y1, x2, y2;
  const char* tekst;  // UTF-8
  int wysokosc;       // font height in dots
  unsigned styl;
};
// Checks the recorded calls one by one against the expected ones (texts and
// rectangles: place, text and font; the rest: kind only).
void PorownajWywolania(const std::vector<WywolanieDrukarki>& zapis, const std::vector<OczekiwaneWywolanie>& oczekiwane,
                       int punktyNaJednostke);

// Paints every page into an image whose pixels are printer dots.
class DrukarkaObrazowa : public Drukarka {
 public:
  // `papier`: the colour of an empty page, so that white cells show.
  DrukarkaObrazowa(int dpi, QSize strona, QColor papier = Qt::white);
  ~DrukarkaObrazowa() override;

  bool OknoDrukowania(QWidget*) override { return true; }
  int DpiX() const override { return dpi_; }
  int DpiY() const override { return dpi_; }
  int SzerokoscObszaru() const override { return rozmiar_.width(); }
  int SzerokoscTekstu(const QString& tekst) const override;

  std::vector<QImage> strony;

 protected:
  void rozpocznij() override;
  void nowaStrona() override;
  void zakoncz() override;
  void przerwij() override;
  void tekst(int x, int y, const QString& tekst) override;
  void prostokat(int x1, int y1, int x2, int y2) override;
  void obraz(int x1, int y1, int x2, int y2, const QImage& obraz) override;
  ::Orientacja orientacjaUrzadzenia() const override { return ::Orientacja::Pionowa; }
  void ustawOrientacjeUrzadzenia(::Orientacja) override {}

 private:
  void NowyArkusz();
  int dpi_;
  QSize rozmiar_;
  QColor papier_;
  std::unique_ptr<QPainter> malarz_;
};

// The text of a PDF file as pdftotext reads it (UTF-8, pages split by form feeds).
QString TekstZPdf(const QString& plik, const QStringList& opcje = {});
