/*
 * Builds the default envelope settings: a zeroed record with the size positions, spacing and
 * sender position filled in as decimal text.
 */
#include "koperta_ustawienia.h"

TUstawieniaKoperty TUstawieniaKoperty::Domyslny() {
  TUstawieniaKoperty u;
  const QString pozycje[4] = {QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("150"), QStringLiteral("200")};
  for (int i = 0; i < 4; ++i) {
    // Index i gets one text in both its l and g field, e.g. index 2 gets "150" twice.
    u.UstawTekst(l[i], pozycje[i]);
    u.UstawTekst(g[i], pozycje[i]);
  }
  u.UstawTekst(od, QStringLiteral("5"));
  u.UstawTekst(l_n, QStringLiteral("5"));
  u.UstawTekst(g_n, QStringLiteral("5"));
  return u;
}
