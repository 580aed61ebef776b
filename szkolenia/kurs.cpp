/*
 * Reads and writes the fields of a course record held as raw bytes. Texts pass through cp1250 at a
 * fixed offset and byte length, and dates pass through daty as doubles. Whole records, or only
 * their header, go through pliki.
 */
#include "kurs.h"

#include "cp1250.h"
#include "daty.h"
#include "pliki.h"

QString TDaneSzkolenia::Tekst(int offset, int n) const { return cp1250::czytajString(bajty_, offset, n); }

void TDaneSzkolenia::UstawTekst(int offset, int n, const QString& t) { cp1250::zapiszString(bajty_, offset, n, t); }

double TDaneSzkolenia::Data(int offset) const { return daty::CzytajDouble(bajty_, offset); }

void TDaneSzkolenia::UstawData(int offset, double wartosc) { daty::ZapiszDouble(bajty_, offset, wartosc); }

TDaneSzkolenia TDaneSzkolenia::Czytaj(const QString& sciezka) {
  return TDaneSzkolenia(pliki::CzytajRekord(sciezka, Rozmiar));
}

void TDaneSzkolenia::Zapisz(const QString& sciezka) const { pliki::ZapiszRekord(sciezka, bajty_); }

void TDaneSzkolenia::CzytajNaglowek(const QString& sciezka) {
  const QByteArray naglowek = pliki::CzytajPoczatekRekordu(sciezka, Rozmiar, RozmiarNaglowka);
  bajty_.replace(0, RozmiarNaglowka, naglowek);
}
