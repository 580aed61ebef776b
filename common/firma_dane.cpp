/*
 * Converts the firm's six text lines to and from one fixed 306-byte record in CP1250. Each line
 * takes 50 bytes and is followed by one byte left zero, so line i starts at i * 51.
 */
#include "firma_dane.h"

#include "cp1250.h"
#include "pliki.h"

std::array<QString*, TDaneFirmy::LiczbaLinii> TDaneFirmy::Linie() {
  return {&firma1, &firma2, &firma3, &firma4, &firma5, &firma6};
}

std::array<const QString*, TDaneFirmy::LiczbaLinii> TDaneFirmy::Linie() const {
  return {&firma1, &firma2, &firma3, &firma4, &firma5, &firma6};
}

QByteArray TDaneFirmy::Bajty() const {
  QByteArray b(Rozmiar, '\0');
  const auto linie = Linie();
  // For example, firma4 (i = 3) is written at offset 153, and its separator byte at 203 stays
  // zero.
  for (int i = 0; i < LiczbaLinii; ++i) cp1250::zapiszString(b, i * (DlugoscLinii + 1), DlugoscLinii, *linie[i]);
  return b;
}

TDaneFirmy TDaneFirmy::Z(const QByteArray& rekord) {
  TDaneFirmy d;
  const auto linie = d.Linie();
  for (int i = 0; i < LiczbaLinii; ++i) *linie[i] = cp1250::czytajString(rekord, i * (DlugoscLinii + 1), DlugoscLinii);
  return d;
}

TDaneFirmy TDaneFirmy::Czytaj(const QString& sciezka) { return Z(pliki::CzytajRekord(sciezka, Rozmiar)); }

void TDaneFirmy::Zapisz(const QString& sciezka) const { pliki::ZapiszRekord(sciezka, Bajty()); }
