#pragma once
// The printer as the print routines see it: resolution, documents and pages,
// and a canvas addressed in printer dots whose origin is the top-left corner
// of the printable area. The font belongs to the printer and stays as the
// last print left it; the pen (solid black, one dot) and the brush (solid
// white) never change.
#include <QColor>
#include <QString>

class QImage;
class QPaintDevice;
class QPainter;
class QWidget;

// Font style flags of the printer font.
enum StylCzcionki : unsigned {
  StylZwykly = 0,
  StylPogrubiony = 1,
  StylPochylony = 2,
  StylPodkreslony = 4,
  StylPrzekreslony = 8,
};

struct CzcionkaDrukarki {
  QString nazwa = QStringLiteral("Arial");
  // In printer dots. Negative: the character (em) height; positive: the
  // height of the character cell; 0: the printer's default height.
  int wysokosc = 0;
  unsigned styl = StylZwykly;
  QColor kolor = Qt::black;

  bool operator==(const CzcionkaDrukarki&) const = default;
};

enum class Orientacja { Pionowa, Pozioma };

class Drukarka {
 public:
  virtual ~Drukarka() = default;

  // Shows the print dialog for this printer; false when cancelled.
  virtual bool OknoDrukowania(QWidget* rodzic) = 0;

  // Dots per inch of the chosen printer.
  virtual int DpiX() const = 0;
  virtual int DpiY() const = 0;
  // Width of the printable area, in dots.
  virtual int SzerokoscObszaru() const = 0;
  // Width in dots of `tekst` written in the printer font.
  virtual int SzerokoscTekstu(const QString& tekst) const = 0;

  void RozpocznijDokument();
  void NowaStrona();
  void ZakonczDokument();
  // Drops a document that failed half-way; nothing of it is kept.
  // Does nothing when no document is open; never throws.
  void PrzerwijDokument() noexcept;
  bool Drukuje() const { return drukuje_; }

  // The canvas, in printer dots; only while a document is open.
  // Text: the top-left corner of its character cells at (x, y), on an
  // opaque white background the size of those cells.
  void Tekst(int x, int y, const QString& tekst);
  // The rectangle covers dots x1..x2-1 and y1..y2-1: a one-dot black
  // outline, filled white.
  void Prostokat(int x1, int y1, int x2, int y2);
  // The picture stretched over dots x1..x2-1, y1..y2-1.
  void RozciagnijObraz(int x1, int y1, int x2, int y2, const QImage& obraz);

  Orientacja orientacja() const;
  // Refused while a document is open.
  void UstawOrientacje(Orientacja o);

  CzcionkaDrukarki Czcionka;

 protected:
  virtual void rozpocznij() = 0;
  virtual void nowaStrona() = 0;
  virtual void zakoncz() = 0;
  virtual void przerwij() = 0;
  virtual void tekst(int x, int y, const QString& tekst) = 0;
  virtual void prostokat(int x1, int y1, int x2, int y2) = 0;
  virtual void obraz(int x1, int y1, int x2, int y2, const QImage& obraz) = 0;
  virtual Orientacja orientacjaUrzadzenia() const = 0;
  virtual void ustawOrientacjeUrzadzenia(Orientacja o) = 0;

 private:
  void WymagajDokumentu() const;
  bool drukuje_ = false;
};

// One document of a print handler: begun on construction; unless Zakoncz
// has run, it is aborted on destruction (an error half-way through).
class Dokument {
 public:
  explicit Dokument(Drukarka& drukarka) : drukarka_(drukarka) { drukarka_.RozpocznijDokument(); }
  ~Dokument() { drukarka_.PrzerwijDokument(); }
  Dokument(const Dokument&) = delete;
  Dokument& operator=(const Dokument&) = delete;
  void Zakoncz() { drukarka_.ZakonczDokument(); }

 private:
  Drukarka& drukarka_;
};

// The program's printer, kept for the whole run.
Drukarka& drukarka();
// Replaces the printer (tests); nullptr restores the real one.
void ZastapDrukarke(Drukarka* zastepstwo);

// Draws the canvas operations with a QPainter on any paint device whose
// pixels are printer dots; the real printer and test images share it.
namespace plotno {
int SzerokoscTekstu(QPaintDevice* urzadzenie, const CzcionkaDrukarki& czcionka, int dpiY, const QString& tekst);
void Tekst(QPainter& p, const CzcionkaDrukarki& czcionka, int dpiY, int x, int y, const QString& tekst);
void Prostokat(QPainter& p, int x1, int y1, int x2, int y2);
void Obraz(QPainter& p, int x1, int y1, int x2, int y2, const QImage& obraz);
}  // namespace plotno
