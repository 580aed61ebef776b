// Deleting a row and sorting the participant list.
#include <algorithm>
#include <vector>

#include "cp1250.h"
#include "dialogi.h"
#include "listy.h"

namespace {
using T = TDaneSzkolenia;
constexpr int kDlugoscWiersza = T::Kolumny * (T::DlugoscKomorki + 1);

void ListaDoKursu(const StringGrid* lista, T& kurs) {
  for (int r = 1; r <= T::Wiersze; ++r)
    for (int c = 1; c <= T::Kolumny; ++c) kurs.UstawKomorke(c, r, lista->Cells(c, r));
}

void WyczyscListe(StringGrid* lista) {
  for (int r = 1; r <= T::Wiersze; ++r)
    for (int c = 1; c <= T::Kolumny; ++c) lista->UstawKomorke(c, r, QString());
}

void PrzepiszWiersz(const T& kurs, int zWiersza, StringGrid* lista, int doWiersza) {
  for (int c = 1; c <= T::Kolumny; ++c) lista->UstawKomorke(c, doWiersza, kurs.Komorka(c, zWiersza));
}

// Surnames compare by their stored bytes, as unsigned numbers: no locale,
// no case folding, a text that begins another is the lesser.
bool Mniejsze(const QByteArray& a, const QByteArray& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

// Exchange sort of the 101 rows by surname; rows move as whole 808-byte
// blocks, equal surnames keep their order.
T PosortowanyKurs(const T& kurs, bool malejaco) {
  QByteArray bajty = kurs.Bajty();
  std::vector<QByteArray> nazwiska;
  for (int r = 1; r <= T::Wiersze; ++r) nazwiska.push_back(cp1250::koduj(kurs.Komorka(2, r)));
  bool zamiana;
  do {
    zamiana = false;
    for (int i = 0; i + 1 < T::Wiersze; ++i) {
      const bool zamien = malejaco ? Mniejsze(nazwiska[i], nazwiska[i + 1]) : Mniejsze(nazwiska[i + 1], nazwiska[i]);
      if (!zamien) continue;
      char* gorny = bajty.data() + T::OffsetKomorki(1, i + 1);
      std::swap_ranges(gorny, gorny + kDlugoscWiersza, gorny + kDlugoscWiersza);
      std::swap(nazwiska[i], nazwiska[i + 1]);
      zamiana = true;
    }
  } while (zamiana);
  return T(bajty);
}

void Sortuj(Tbaza_f& okno, bool malejaco) {
  const QString pytanie = malejaco ? QStringLiteral("Sortować listę malejąco ?") : QStringLiteral("Sortować listę rosnąco ?");
  if (!dialogi().pytanie(pytanie + QStringLiteral("\rPo posortowaniu lista zostanie automatycznie zapisana"))) return;
  ListaDoKursu(okno.lista, okno.BiezacyKurs);
  const T posortowany = PosortowanyKurs(okno.BiezacyKurs, malejaco);
  WyczyscListe(okno.lista);
  // Rows with neither a first name nor a surname are left out.
  int k = 0;
  for (int r = 1; r <= T::Wiersze; ++r)
    if (!posortowany.Komorka(1, r).isEmpty() || !posortowany.Komorka(2, r).isEmpty())
      PrzepiszWiersz(posortowany, r, okno.lista, ++k);
  okno.lista->PokazBiezaca();  // the current cell stays where it is, so the view shows it
  okno.BiezacyKurs = posortowany;
  ListaDoKursu(okno.lista, okno.BiezacyKurs);
  // Only a course with a file of its own is saved; after "Nowa lista" there is none.
  if (!okno.SaveDialog1.FileName.isEmpty()) okno.ZapiszBiezacyKurs();
}
}  // namespace

void Tbaza_f::SpeedButton39Click() {
  lista->PokazBiezaca();  // the row asked about is the row the user sees
  if (!dialogi().pytanie(QStringLiteral("Skasować wiersz ?"))) return;
  for (int c = 1; c <= T::Kolumny; ++c) lista->UstawKomorke(c, lista->Row(), QString());
  // The cells are the working area; the header of the course stays as it is.
  QByteArray bajty = BiezacyKurs.Bajty();
  std::fill(bajty.begin() + T::OfKomorki, bajty.begin() + T::OfKomorki + T::Wiersze * kDlugoscWiersza, '\0');
  BiezacyKurs = T(bajty);
  int k = 0;
  for (int r = 1; r <= T::Wiersze; ++r) {
    if (lista->Cells(1, r).isEmpty()) continue;
    ++k;
    for (int c = 1; c <= T::Kolumny; ++c) BiezacyKurs.UstawKomorke(c, k, lista->Cells(c, r));
  }
  WyczyscListe(lista);
  for (int r = 1; r <= T::Wiersze; ++r) PrzepiszWiersz(BiezacyKurs, r, lista, r);
}

void Tbaza_f::SpeedButton42Click() { Sortuj(*this, true); }
void Tbaza_f::SpeedButton43Click() { Sortuj(*this, false); }
