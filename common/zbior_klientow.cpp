/*
 * Keeps a client list as one fixed-size byte image. Every field is addressed by Offset: the
 * column's start plus i times (n + 1). For example, entry 2 of nazwa1 sits at 3006 + 2 * 81 =
 * 3168. Text passes through Windows-1250 conversion, while Pole and UstawPole work on the raw
 * stored bytes.
 */
#include "zbior_klientow.h"

#include "cp1250.h"
#include "pliki.h"

// Longer input is cut and shorter input is zero-padded, so the image is always Rozmiar bytes.
TZbiorKlientow::TZbiorKlientow(const QByteArray& bajty) : bajty_(bajty.left(Rozmiar)) {
  if (bajty_.size() < Rozmiar) bajty_.append(QByteArray(Rozmiar - bajty_.size(), '\0'));
}

TZbiorKlientow TZbiorKlientow::Pusty() {
  TZbiorKlientow z;
  NumerujPozycje(z);
  return z;
}

QString TZbiorKlientow::Tekst(Kolumna k, int i) const { return cp1250::czytajString(bajty_, Offset(k, i), k.n); }

void TZbiorKlientow::UstawTekst(Kolumna k, int i, const QString& t) {
  cp1250::zapiszString(bajty_, Offset(k, i), k.n, t);
}

// n + 1 bytes: the length byte and the text.
QByteArray TZbiorKlientow::Pole(Kolumna k, int i) const { return bajty_.mid(Offset(k, i), k.n + 1); }

void TZbiorKlientow::UstawPole(Kolumna k, int i, const QByteArray& pole) {
  // The new field is cut or zero-padded to exactly n + 1 bytes, so neighbouring entries and the
  // record size stay unchanged.
  bajty_.replace(Offset(k, i), k.n + 1, pole.left(k.n + 1).leftJustified(k.n + 1, '\0'));
}

TZbiorKlientow TZbiorKlientow::Czytaj(const QString& sciezka) {
  return TZbiorKlientow(pliki::CzytajRekord(sciezka, Rozmiar));
}

void TZbiorKlientow::Zapisz(const QString& sciezka) const { pliki::ZapiszRekord(sciezka, bajty_); }

void NumerujPozycje(TZbiorKlientow& zbior) {
  for (int i = 0; i < LiczbaPozycji; ++i) {
    QString t = QString::number(i + 1);
    // One-digit numbers get a leading zero: 1 becomes "01", while 10 and 501 are unchanged.
    if (t.size() == 1) t.prepend(QLatin1Char('0'));
    zbior.UstawTekst(TZbiorKlientow::lp, i, t);
  }
}

QString LiniaPozycji(const TZbiorKlientow& zbior, int i) {
  return zbior.Tekst(TZbiorKlientow::lp, i) + QLatin1Char(' ') + zbior.Tekst(TZbiorKlientow::nazwa1, i) +
         QLatin1Char(' ') + zbior.Tekst(TZbiorKlientow::nazwa2, i);
}
