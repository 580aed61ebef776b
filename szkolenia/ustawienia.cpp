/*
 * Converts each settings record to a fixed-size byte block and back, with cp1250 texts at fixed
 * offsets. Each Bajty starts from Rozmiar zero bytes and writes every field at its offset, and the
 * matching Z reads the same offsets, so any layout change must be made in both. Text fields sit
 * one byte further apart than their length, e.g. 20-character fields at 0, 21, 42.
 */
#include "ustawienia.h"

#include "cp1250.h"

using cp1250::czytajString;
using cp1250::zapiszString;

QByteArray TNumerator::Bajty() const {
  QByteArray b(Rozmiar, '\0');
  zapiszString(b, 0, DlugoscNumeru, nr_wspolny);
  // The mode goes in byte 21, after the 20-byte number. It is stored as one char and read back
  // unsigned, so only 0 to 255 come back unchanged.
  b[21] = static_cast<char>(rodzaj_numeratora);
  return b;
}

TNumerator TNumerator::Z(const QByteArray& b) {
  TNumerator n;
  n.nr_wspolny = czytajString(b, 0, DlugoscNumeru);
  n.rodzaj_numeratora = static_cast<unsigned char>(b.at(21));
  return n;
}

namespace {
// The caller must pass i from 0 to 9. Indexes 0 to 4 are the numbers and 5 to 9 their suffixes,
// and field i is stored at 21 × i, so bhp_kier (index 2) sits at 42.
QString* PolaPanelu(TParametryPanelu& p, int i) {
  QString* pola[] = {&p.bhp_admin,     &p.bhp_rob,     &p.bhp_kier,     &p.ppomoc,     &p.ppoz,
                     &p.bhp_admin_roz, &p.bhp_rob_roz, &p.bhp_kier_roz, &p.ppomoc_roz, &p.ppoz_roz};
  return pola[i];
}
}  // namespace

QByteArray TParametryPanelu::Bajty() const {
  QByteArray b(Rozmiar, '\0');
  // PolaPanelu needs a non-const record, but here its fields are only read.
  auto& p = const_cast<TParametryPanelu&>(*this);
  for (int i = 0; i < 10; ++i) zapiszString(b, i * 21, DlugoscNumeru, *PolaPanelu(p, i));
  // The issuer texts follow the ten slots, which fill bytes 0 to 209.
  zapiszString(b, 210, DlugoscWystawcy, podpis_wystawcy);
  zapiszString(b, 241, DlugoscWystawcy, miejscowosc_wystawcy);
  return b;
}

TParametryPanelu TParametryPanelu::Z(const QByteArray& b) {
  TParametryPanelu p;
  for (int i = 0; i < 10; ++i) *PolaPanelu(p, i) = czytajString(b, i * 21, DlugoscNumeru);
  p.podpis_wystawcy = czytajString(b, 210, DlugoscWystawcy);
  p.miejscowosc_wystawcy = czytajString(b, 241, DlugoscWystawcy);
  return p;
}

QByteArray TParametryLogo::Bajty() const {
  QByteArray b(Rozmiar, '\0');
  zapiszString(b, 0, DlugoscWymiaru, x);
  zapiszString(b, 11, DlugoscWymiaru, y);
  zapiszString(b, 22, DlugoscWymiaru, dx);
  zapiszString(b, 33, DlugoscWymiaru, dy);
  zapiszString(b, 44, DlugoscSciezki, sciezka);
  return b;
}

TParametryLogo TParametryLogo::Z(const QByteArray& b) {
  TParametryLogo l;
  l.x = czytajString(b, 0, DlugoscWymiaru);
  l.y = czytajString(b, 11, DlugoscWymiaru);
  l.dx = czytajString(b, 22, DlugoscWymiaru);
  l.dy = czytajString(b, 33, DlugoscWymiaru);
  l.sciezka = czytajString(b, 44, DlugoscSciezki);
  return l;
}

QByteArray TMarginesy::Bajty() const {
  QByteArray b(Rozmiar, '\0');
  zapiszString(b, 0, DlugoscMarginesu, mg);
  zapiszString(b, 11, DlugoscMarginesu, ml);
  zapiszString(b, 22, DlugoscMarginesu, mg2);
  zapiszString(b, 33, DlugoscMarginesu, ml2);
  return b;
}

TMarginesy TMarginesy::Z(const QByteArray& b) {
  TMarginesy m;
  m.mg = czytajString(b, 0, DlugoscMarginesu);
  m.ml = czytajString(b, 11, DlugoscMarginesu);
  m.mg2 = czytajString(b, 22, DlugoscMarginesu);
  m.ml2 = czytajString(b, 33, DlugoscMarginesu);
  return m;
}

QByteArray TFormySzkolen::Bajty() const {
  QByteArray b(Rozmiar, '\0');
  // Form i starts at 101 × i, so the forms begin at 0, 101, 202, 303 and 404.
  for (int i = 0; i < 5; ++i) zapiszString(b, (DlugoscFormy + 1) * i, DlugoscFormy, forma[i]);
  return b;
}

TFormySzkolen TFormySzkolen::Z(const QByteArray& b) {
  TFormySzkolen f;
  for (int i = 0; i < 5; ++i) f.forma[i] = czytajString(b, (DlugoscFormy + 1) * i, DlugoscFormy);
  return f;
}
