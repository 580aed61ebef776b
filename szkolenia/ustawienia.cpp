#include "ustawienia.h"

#include "cp1250.h"

using cp1250::czytajString;
using cp1250::zapiszString;

QByteArray TNumerator::Bajty() const {
  QByteArray b(Rozmiar, '\0');
  zapiszString(b, 0, 20, nr_wspolny);
  b[21] = static_cast<char>(rodzaj_numeratora);
  return b;
}

TNumerator TNumerator::Z(const QByteArray& b) {
  TNumerator n;
  n.nr_wspolny = czytajString(b, 0, 20);
  n.rodzaj_numeratora = static_cast<unsigned char>(b.at(21));
  return n;
}

namespace {
QString* PolaPanelu(TParametryPanelu& p, int i) {
  QString* pola[] = {&p.bhp_admin,     &p.bhp_rob,     &p.bhp_kier,     &p.ppomoc,     &p.ppoz,
                     &p.bhp_admin_roz, &p.bhp_rob_roz, &p.bhp_kier_roz, &p.ppomoc_roz, &p.ppoz_roz};
  return pola[i];
}
}  // namespace

QByteArray TParametryPanelu::Bajty() const {
  QByteArray b(Rozmiar, '\0');
  auto& p = const_cast<TParametryPanelu&>(*this);
  for (int i = 0; i < 10; ++i) zapiszString(b, i * 21, 20, *PolaPanelu(p, i));
  zapiszString(b, 210, 30, podpis_wystawcy);
  zapiszString(b, 241, 30, miejscowosc_wystawcy);
  return b;
}

TParametryPanelu TParametryPanelu::Z(const QByteArray& b) {
  TParametryPanelu p;
  for (int i = 0; i < 10; ++i) *PolaPanelu(p, i) = czytajString(b, i * 21, 20);
  p.podpis_wystawcy = czytajString(b, 210, 30);
  p.miejscowosc_wystawcy = czytajString(b, 241, 30);
  return p;
}

QByteArray TParametryLogo::Bajty() const {
  QByteArray b(Rozmiar, '\0');
  zapiszString(b, 0, 10, x);
  zapiszString(b, 11, 10, y);
  zapiszString(b, 22, 10, dx);
  zapiszString(b, 33, 10, dy);
  zapiszString(b, 44, 250, sciezka);
  return b;
}

TParametryLogo TParametryLogo::Z(const QByteArray& b) {
  TParametryLogo l;
  l.x = czytajString(b, 0, 10);
  l.y = czytajString(b, 11, 10);
  l.dx = czytajString(b, 22, 10);
  l.dy = czytajString(b, 33, 10);
  l.sciezka = czytajString(b, 44, 250);
  return l;
}

QByteArray TMarginesy::Bajty() const {
  QByteArray b(Rozmiar, '\0');
  zapiszString(b, 0, 10, mg);
  zapiszString(b, 11, 10, ml);
  zapiszString(b, 22, 10, mg2);
  zapiszString(b, 33, 10, ml2);
  return b;
}

TMarginesy TMarginesy::Z(const QByteArray& b) {
  TMarginesy m;
  m.mg = czytajString(b, 0, 10);
  m.ml = czytajString(b, 11, 10);
  m.mg2 = czytajString(b, 22, 10);
  m.ml2 = czytajString(b, 33, 10);
  return m;
}

QByteArray TFormySzkolen::Bajty() const {
  QByteArray b(Rozmiar, '\0');
  for (int i = 0; i < 5; ++i) zapiszString(b, (DlugoscFormy + 1) * i, DlugoscFormy, forma[i]);
  return b;
}

TFormySzkolen TFormySzkolen::Z(const QByteArray& b) {
  TFormySzkolen f;
  for (int i = 0; i < 5; ++i) f.forma[i] = czytajString(b, (DlugoscFormy + 1) * i, DlugoscFormy);
  return f;
}
