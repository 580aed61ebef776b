#pragma once
// A client list "*.dat" in "Firmy": one record of 349698 bytes, thirteen
// column arrays of 501 entries each. Edited by the client-list program,
// read (and created empty) by the course register.
#include <QByteArray>
#include <QString>

constexpr int LiczbaPozycji = 501;

class TZbiorKlientow {
 public:
  static constexpr int Rozmiar = 349698;

  // A column: offset of its array and the text width n of its string[n].
  struct Kolumna {
    int offset;
    int n;
  };
  static constexpr Kolumna lp{0, 5};
  static constexpr Kolumna nazwa1{3006, 80};
  static constexpr Kolumna nazwa2{43587, 80};
  static constexpr Kolumna ulica{84168, 80};
  static constexpr Kolumna miejscowosc{124749, 80};
  static constexpr Kolumna nip{165330, 20};
  static constexpr Kolumna opis{175851, 100};
  static constexpr Kolumna info1{226452, 40};
  static constexpr Kolumna info2{246993, 40};
  static constexpr Kolumna info3{267534, 40};
  static constexpr Kolumna info4{288075, 40};
  static constexpr Kolumna info5{308616, 40};
  static constexpr Kolumna info6{329157, 40};
  static constexpr Kolumna Kolumny[13] = {lp, nazwa1, nazwa2, ulica, miejscowosc, nip, opis,
                                          info1, info2, info3, info4, info5, info6};

  static constexpr int Offset(Kolumna k, int i) { return k.offset + i * (k.n + 1); }

  // All zero: not yet numbered (see Pusty for an empty list).
  TZbiorKlientow() : bajty_(Rozmiar, '\0') {}
  explicit TZbiorKlientow(const QByteArray& bajty);

  // An empty list: every byte zero, then numbered.
  static TZbiorKlientow Pusty();

  const QByteArray& Bajty() const { return bajty_; }

  // Entry i (0..500) of a column. Out-of-range indexes are the caller's fault.
  QString Tekst(Kolumna k, int i) const;
  void UstawTekst(Kolumna k, int i, const QString& t);
  // The raw field bytes of entry i (length byte and text), for comparisons on stored bytes.
  QByteArray Pole(Kolumna k, int i) const;
  void UstawPole(Kolumna k, int i, const QByteArray& pole);
  bool Wolna(int i) const { return static_cast<unsigned char>(bajty_.at(Offset(nazwa1, i))) == 0; }

  // Whole-record file access; both throw BladWeWy.
  static TZbiorKlientow Czytaj(const QString& sciezka);
  void Zapisz(const QString& sciezka) const;

 private:
  QByteArray bajty_;
};

// lp[i] := "01".."09", "10".."501"; no other column is touched.
void NumerujPozycje(TZbiorKlientow& zbior);
// The list-box line of entry i: lp + " " + nazwa1 + " " + nazwa2.
QString LiniaPozycji(const TZbiorKlientow& zbior, int i);
