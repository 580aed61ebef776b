#pragma once
// What the certificate panel, its printing and its text libraries share:
// the five course types, counter arithmetic and the lines a memo displays.
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "ustawienia.h"

namespace zaswiadczenia {

struct TypSzkolenia {
  const char* nazwa;   // exactly as the grid's type column holds it
  const char* tytul;   // per-type texts in "Admini"
  const char* opis;
  const char* stopka;
  QString TParametryPanelu::*numer;  // next number in separate numbering
  int offsetNumeru;                  // of that field in "panel.dat"
  QString TParametryPanelu::*rozszerzenie;
  const char* podtytul;  // caption of Panel8
};

// Types 1 to 5.
const TypSzkolenia& Typ(int t);
// The type whose name is exactly `komorka` (case and blanks count); 0 for none.
int TypZNazwy(const QString& komorka);
// Tail below the data root of one of the type's three texts, e.g. "\Admini\opis_2.txt".
QString PlikTypu(const char* nazwa);

// A settings number as printing reads it: leading blanks, an optional sign and
// decimal digits; digits followed by anything else count without the sign;
// no digit gives 0. Texts too long for 64 bits saturate.
qint64 LiczbaUstawienia(const QString& tekst);
// The next counter text: the counter's value as read above, plus one, in
// exact decimal (no width limit, no leading zeros), cut to 20 characters.
QString NastepnyNumer(const QString& licznik);

}  // namespace zaswiadczenia
