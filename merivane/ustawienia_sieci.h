#pragma once
// The data-root setting "siec.dat" and the info captions "info.dat".
#include <QByteArray>
#include <QString>

// "\Admini\siec.dat" below the start folder: which folder is the data root.
class TUstawieniaSieci {
 public:
  static constexpr int Rozmiar = 403;
  static constexpr const char* Plik = "\\Admini\\siec.dat";
  static constexpr int OfTryb = 0, OfSciezka1 = 1, OfSciezka2 = 202;
  static constexpr int DlugoscSciezki = 200;

  TUstawieniaSieci() : bajty_(Rozmiar, '\0') {}
  explicit TUstawieniaSieci(const QByteArray& bajty) : bajty_(bajty.left(Rozmiar)) {}
  // The record a missing file gets for start folder `katalog`.
  static TUstawieniaSieci Domyslne(const QString& katalog);

  const QByteArray& Bajty() const { return bajty_; }
  int Tryb() const { return static_cast<unsigned char>(bajty_.at(OfTryb)); }
  void UstawTryb(int tryb) { bajty_[OfTryb] = static_cast<char>(tryb); }
  QString Sciezka1() const;
  QString Sciezka2() const;
  void UstawSciezke1(const QString& s);
  void UstawSciezke2(const QString& s);

  static TUstawieniaSieci Czytaj(const QString& sciezka);
  void Zapisz(const QString& sciezka) const;

 private:
  QByteArray bajty_;
};

// "\ADMINI\info.dat" below the data root: the captions beside info1 to info6.
class TEtykietyInfo {
 public:
  static constexpr int Rozmiar = 66;
  static constexpr const char* Plik = "\\ADMINI\\info.dat";
  static constexpr int DlugoscEtykiety = 10;
  static constexpr int Offset(int i) { return (i - 1) * (DlugoscEtykiety + 1); }  // i = 1..6

  TEtykietyInfo() : bajty_(Rozmiar, '\0') {}
  explicit TEtykietyInfo(const QByteArray& bajty) : bajty_(bajty.left(Rozmiar)) {}

  const QByteArray& Bajty() const { return bajty_; }
  QString Etykieta(int i) const;
  void UstawEtykiete(int i, const QString& tekst);

  static TEtykietyInfo Czytaj(const QString& sciezka);
  void Zapisz(const QString& sciezka) const;

 private:
  QByteArray bajty_;
};

// The data root of a window: the start folder or the path "siec.dat" selects.
// Creates a missing "siec.dat"; throws BladWeWy.
QString UstalKatalogDanych();
