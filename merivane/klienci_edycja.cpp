// Storing and blanking an entry, finding a free entry and a text.
#include "cp1250.h"
#include "klienci.h"
#include "liczby.h"

namespace {
using Z = TZbiorKlientow;
// The six fields named in the help text; lp and info1 to info6 are not searched.
const Z::Kolumna kPrzeszukiwane[] = {Z::nazwa1, Z::nazwa2, Z::ulica, Z::miejscowosc, Z::nip, Z::opis};

// The stored text of a field, as far as its length byte says.
QByteArray Zawartosc(const Z& zbior, Z::Kolumna k, int i) {
  const QByteArray pole = zbior.Pole(k, i);
  // Byte 0 of the raw field holds the text's length. It is capped at the column width: a length
  // byte of 200 in a 30-byte column gives 30 bytes.
  return pole.mid(1, qMin(static_cast<int>(static_cast<unsigned char>(pole.at(0))), k.n));
}
}  // namespace

int Tdokumenty::PozycjaZLp() {
  const qint64 numer = LiczbaZTekstu(lp->text());
  // Lp is counted from 1: "3" gives index 2, while 0 or a number above LiczbaPozycji gives the
  // notice.
  if (numer < 1 || numer > LiczbaPozycji) {
    dialogi().informacja(QStringLiteral("Pole Lp musi wskazywać pozycję listy od 1 do %1.").arg(LiczbaPozycji));
    return -1;
  }
  return static_cast<int>(numer - 1);
}

void Tdokumenty::ZapiszPozycje(int i) {
  const QList<QLineEdit*> pola = PolaDanych();
  // Kolumny[0] is the lp column, so k + 1 pairs PolaDanych, nazwa1 to info6, with Kolumny[1] to
  // Kolumny[12].
  for (int k = 0; k < pola.size(); ++k) ZbiorKlientow.UstawTekst(Z::Kolumny[k + 1], i, pola[k]->text());
  ZapiszZbior(ZbiorKlientow);
  // The file is read back, so the window shows what the file now holds.
  CzytajZbior();
  PokazZbior(i);
}

void Tdokumenty::SpeedButton6Click() {
  const int i = PozycjaZLp();
  if (i < 0) return;
  ZapiszPozycje(i);
}

void Tdokumenty::SpeedButton4Click() {
  if (!dialogi().pytanie(QStringLiteral("Usunąć wskazany wpis ?"))) return;
  // Lp is checked only after the confirmation, so a bad Lp shows its notice after Yes.
  const int i = PozycjaZLp();
  if (i < 0) return;
  // Clearing the edits before storing blanks every data field of the entry.
  for (QLineEdit* e : PolaDanych()) e->clear();
  ZapiszPozycje(i);
}

void Tdokumenty::SpeedButton8Click() {
  for (int i = 0; i < LiczbaPozycji; ++i) {
    if (!ZbiorKlientow.Wolna(i)) continue;
    lista->UstawIndeks(i);
    // UstawIndeks sends no Click, so the entry is shown here.
    listaClick();
    return;
  }
  dialogi().informacja(QStringLiteral("Na liście brak wolnego miejsca."));
}

void Tdokumenty::SpeedButton9Click() {
  const std::optional<QString> tekst =
      dialogi().zapytanie(QStringLiteral("Szukaj danych"), QStringLiteral("Podaj ciag znaków"), QString());
  if (!tekst) return;
  // Byte for byte in Windows-1250; a character the code page lacks is in no field.
  const QByteArray szukany = cp1250::koduj(*tekst);
  // Empty text, or text that does not come back the same from the code page, goes straight to the
  // notice.
  if (!tekst->isEmpty() && cp1250::dekoduj(szukany) == *tekst) {
    for (int i = 0; i < LiczbaPozycji; ++i) {
      for (const Z::Kolumna k : kPrzeszukiwane) {
        // The first match wins, taken in entry order and then in column order.
        if (!Zawartosc(ZbiorKlientow, k, i).contains(szukany)) continue;
        lista->UstawIndeks(i);
        listaClick();
        return;
      }
    }
  }
  dialogi().informacja(QStringLiteral("Na liście brak danych spełniajacych zadany warunek."));
}
