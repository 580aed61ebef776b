#pragma once
// The firm's own data, "\ADMINI\firma.dat": written by the course register,
// read by the client-list program for the sender block of its envelopes.
#include <QByteArray>
#include <QString>
#include <array>

struct TDaneFirmy {
  static constexpr int Rozmiar = 306;
  static constexpr int DlugoscLinii = 50;
  static constexpr int LiczbaLinii = 6;

  // Three name and address lines, the NIP and two lines of bank and account.
  QString firma1, firma2, firma3, firma4, firma5, firma6;

  // The six lines in file order, for loops over the form's edits.
  std::array<QString*, LiczbaLinii> Linie();
  std::array<const QString*, LiczbaLinii> Linie() const;

  // A zeroed record with each line cut to 50 characters.
  QByteArray Bajty() const;
  static TDaneFirmy Z(const QByteArray& rekord);

  // Whole-record file access; both throw BladWeWy.
  static TDaneFirmy Czytaj(const QString& sciezka);
  void Zapisz(const QString& sciezka) const;
};
