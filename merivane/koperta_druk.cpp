// "Drukuj kopertę": the logo, the sender block and the recipient block of
// one envelope, in the print font and the chosen orientation.
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <limits>

#include "czcionki.h"
#include "dialogi.h"
#include "drukarka.h"
#include "koperta.h"
#include "liczby.h"
#include "wydruk.h"

namespace {
// Grid positions come from typed numbers: they are kept within the routines' range.
std::int32_t Jednostki(qint64 v) {
  return static_cast<std::int32_t>(std::clamp<qint64>(v, std::numeric_limits<std::int32_t>::min(),
                                                      std::numeric_limits<std::int32_t>::max()));
}

std::int32_t Liczba(const QLineEdit* e) { return Jednostki(LiczbaZTekstu(e->text())); }

int Punkty(double v) {
  return static_cast<int>(std::clamp(v, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

// The printer goes back to portrait however the print ends.
struct PowrotDoPionu {
  bool aktywny = true;
  ~PowrotDoPionu() {
    if (!aktywny) return;
    try {
      UstawPionowo();
    } catch (...) {
      // The error that ended the print is the one the user sees.
    }
  }
};
}  // namespace

void Tkoperta_f::SpeedButton4Click() {
  Drukarka& d = drukarka();
  if (!dialogi().drukowanie(d)) return;  // PrintDialog1

  const std::int32_t odstep = Liczba(od);
  const std::int32_t lewyNadawcy = Liczba(l_n);
  const std::int32_t gornyNadawcy = Liczba(g_n);
  const int rozmiar = WybranyRozmiar();
  const std::int32_t lewy = Liczba(Lewe()[rozmiar - 1]);
  const std::int32_t gorny = Liczba(Gorne()[rozmiar - 1]);

  font_f->CzytajFonty(QStringLiteral("font_tamsel.dat"));
  d.Czcionka.styl = CzcionkaDruku.Styl();
  d.Czcionka.kolor = KolorZKodu(CzcionkaDruku.Kolor());

  PowrotDoPionu pion;
  if (poziomo->isChecked()) UstawPoziomo();
  else UstawPionowo();

  Dokument dokument(d);
  qint64 y = gornyNadawcy;
  UstawDrukarke();

  if (logo->isChecked()) {
    // The logo is placed in printer dots, 2.5 dots per unit, whatever the resolution.
    const qint64 lx = LiczbaZTekstu(l_log->text());
    const qint64 ly = LiczbaZTekstu(g_log->text());
    const QImage& obraz = Image3->Picture();
    const qint64 w = obraz.isNull() ? 0 : obraz.width();
    const qint64 h = obraz.isNull() ? 0 : obraz.height();
    // Halves of the left and top corner go to the even neighbour.
    const int lewo = Punkty(std::nearbyint(2.5 * double(lx)));
    const int gora = Punkty(std::nearbyint(2.5 * double(ly)));
    const int prawo = Punkty(std::trunc(2.5 * double(lx + w)));
    const int dol = Punkty(std::trunc(2.5 * double(ly + h)));
    if (!obraz.isNull()) d.RozciagnijObraz(lewo, gora, prawo, dol, obraz);
  }

  UstawCzcionke(NazwaCzcionkiDruku, RozmiarCzcionkiDruku);
  for (QLineEdit* linia : {n1, n2, n3}) {
    PiszTekst(lewyNadawcy, Jednostki(y + 1), linia->text());
    y += odstep;
  }
  PiszTekst(lewyNadawcy, Jednostki(y + 1), n4->text());

  y = gornyNadawcy;
  UstawCzcionke(NazwaCzcionkiDruku, RozmiarCzcionkiDruku);
  PiszTekst(lewy, gorny, o1->text());
  for (QLineEdit* linia : {o2, o3, o4, o5}) {
    y += odstep;
    PiszTekst(Jednostki(qint64(lewy) + 5), Jednostki(gorny + y), linia->text());
  }

  dokument.Zakoncz();
  pion.aktywny = false;
  UstawPionowo();
}
