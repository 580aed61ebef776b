#pragma once
// A course file "*.szk": one record of 82056 bytes.
#include <QByteArray>
#include <QDate>
#include <QString>

class TDaneSzkolenia {
 public:
  static constexpr int Rozmiar = 82056;
  static constexpr int Wiersze = 101;
  static constexpr int Kolumny = 8;

  // Offsets of the fields.
  static constexpr int OfZaklad1 = 0, OfZaklad2 = 81, OfZaklad3 = 162;
  static constexpr int OfTel = 243, OfFax = 264, OfMail = 285;
  static constexpr int OfDataOd = 312, OfDataDo = 320, OfDataWaznosci = 328;
  static constexpr int OfTypTekst = 397, OfTypIndeks = 418;
  static constexpr int OfStatusTekst = 419, OfStatusIndeks = 440;
  static constexpr int OfKomorki = 441;
  // Company, contacts, dates, type and status: everything before the cells.
  static constexpr int RozmiarNaglowka = OfKomorki;
  static constexpr int DlugoscZakladu = 80, DlugoscKontaktu = 20, DlugoscTypu = 20, DlugoscKomorki = 100;

  TDaneSzkolenia() : bajty_(Rozmiar, '\0') {}
  explicit TDaneSzkolenia(const QByteArray& bajty) : bajty_(bajty.left(Rozmiar)) {}

  const QByteArray& Bajty() const { return bajty_; }
  void Zeruj() { bajty_.fill('\0'); }

  static int OffsetKomorki(int kolumna, int wiersz) { return OfKomorki + (wiersz - 1) * 808 + (kolumna - 1) * 101; }

  QString Tekst(int offset, int n) const;
  void UstawTekst(int offset, int n, const QString& t);
  double Data(int offset) const;
  void UstawData(int offset, double wartosc);
  int Bajt(int offset) const { return static_cast<unsigned char>(bajty_.at(offset)); }
  void UstawBajt(int offset, int wartosc) { bajty_[offset] = static_cast<char>(wartosc); }

  QString Komorka(int kolumna, int wiersz) const { return Tekst(OffsetKomorki(kolumna, wiersz), DlugoscKomorki); }
  void UstawKomorke(int kolumna, int wiersz, const QString& t) { UstawTekst(OffsetKomorki(kolumna, wiersz), DlugoscKomorki, t); }

  int StatusIndeks() const { return Bajt(OfStatusIndeks); }
  int TypIndeks() const { return Bajt(OfTypIndeks); }

  static TDaneSzkolenia Czytaj(const QString& sciezka);
  // Replaces the header with that of a course file, leaving the cells as they
  // were; fails as Czytaj does, a file shorter than a whole record included.
  void CzytajNaglowek(const QString& sciezka);
  void Zapisz(const QString& sciezka) const;

 private:
  QByteArray bajty_;
};
