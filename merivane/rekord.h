#pragma once
// A record file of merivane held as its bytes. A working copy is read into
// and updated field by field, so bytes past a text's length keep what they
// held; a fresh record is all zeros.
#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <cstdint>

#include "cp1250.h"
#include "pliki.h"

// A string[n] field of a record.
struct PoleTekstu {
  int offset;
  int n;
};

template <int N>
class Rekord {
 public:
  static constexpr int Rozmiar = N;

  Rekord() : bajty_(N, '\0') {}
  explicit Rekord(const QByteArray& bajty) : bajty_(bajty.left(N)) {
    if (bajty_.size() < N) bajty_.append(N - bajty_.size(), '\0');
  }

  const QByteArray& Bajty() const { return bajty_; }

  QString Tekst(PoleTekstu p) const { return cp1250::czytajString(bajty_, p.offset, p.n); }
  void UstawTekst(PoleTekstu p, const QString& t) { cp1250::zapiszString(bajty_, p.offset, p.n, t); }
  int Bajt(int offset) const { return static_cast<unsigned char>(bajty_.at(offset)); }
  void UstawBajt(int offset, int wartosc) { bajty_[offset] = static_cast<char>(wartosc); }
  std::int32_t Liczba32(int offset) const { return qFromLittleEndian<std::int32_t>(bajty_.constData() + offset); }
  void UstawLiczbe32(int offset, std::int32_t v) { qToLittleEndian(v, bajty_.data() + offset); }

  // The whole record; a failed read leaves this copy as it was. Both throw BladWeWy.
  void Czytaj(const QString& sciezka) { bajty_ = pliki::CzytajRekord(sciezka, N); }
  void Zapisz(const QString& sciezka) const { pliki::ZapiszRekord(sciezka, bajty_); }

 protected:
  QByteArray bajty_;
};
