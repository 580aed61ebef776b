#pragma once
// Text brought into single-line edits as the user brings it, typed key by key
// or pasted from the clipboard with Ctrl+V, and checked against the string[n]
// fields of the record files that keep it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <vector>

#include "cp1250.h"
#include "drzewo.h"

// "1.2.3.4.…" of at least `dlugosc` characters: no two of its prefixes look
// alike, so a cut one character early or late shows. Digits and points only,
// which every edit takes from the keyboard (the NIP edit filters the rest).
inline QString TekstDoWpisania(int dlugosc) {
  QString t;
  for (int i = 1; t.size() < dlugosc; ++i) t += QString::number(i) + QLatin1Char('.');
  return t;
}

// A text to paste: Polish letters and a character outside the BMP (two UTF-16
// units, stored as two '?') at its start, so that every width cuts it after them.
inline QString TekstDoWklejenia(int dlugosc) { return QStringLiteral("Ż\U0001F600łó ") + TekstDoWpisania(dlugosc); }

inline void Wpisz(QLineEdit* e, const QString& tekst) {
  e->clear();
  QTest::keyClicks(e, tekst);  // QTest types Latin-1 characters only
}

inline void Wklej(QLineEdit* e, const QString& tekst) {
  e->clear();
  QApplication::clipboard()->setText(tekst);
  QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
}

// An edit and where its field lies: the file below the tree, the offset and
// the width n of its string[n], taken from the files' layouts.
struct PoleRekordu {
  QLineEdit* edycja;
  const char* plik;
  int offset;
  int n;
  // How text is pasted into it.
  std::function<void(QLineEdit*, const QString&)> wklej = Wklej;
};

// Typing and pasting past each width keep the first n characters. The pasted
// texts stay in the edits, to be stored; the result is what each edit holds.
inline QStringList WpiszIWklejPonadSzerokosc(const std::vector<PoleRekordu>& pola) {
  QStringList teksty;
  for (const PoleRekordu& p : pola) {
    const std::string nazwa = p.edycja->objectName().toStdString();
    const QString wpisany = TekstDoWpisania(p.n + 10);
    Wpisz(p.edycja, wpisany);
    EXPECT_EQ(p.edycja->text(), wpisany.left(p.n)) << nazwa << " typed";
    const QString wklejony = TekstDoWklejenia(p.n + 10);
    p.wklej(p.edycja, wklejony);
    EXPECT_EQ(p.edycja->text(), wklejony.left(p.n)) << nazwa << " pasted";
    teksty << wklejony.left(p.n);
  }
  return teksty;
}

// A string[n] field as it must hold `tekst`: its length, then one byte a character.
inline QByteArray PoleZapisane(const QString& tekst) {
  const QByteArray bajty = cp1250::koduj(tekst);
  return static_cast<char>(bajty.size()) + bajty;
}

inline void SprawdzZapisane(const DrzewoTestowe& drzewo, const std::vector<PoleRekordu>& pola,
                            const QStringList& teksty) {
  for (size_t i = 0; i < pola.size(); ++i) {
    const PoleRekordu& p = pola[i];
    EXPECT_EQ(drzewo.Czytaj(QString::fromLatin1(p.plik)).mid(p.offset, p.n + 1), PoleZapisane(teksty[i]))
        << p.edycja->objectName().toStdString();
  }
}

// The edits emptied, then `czytaj` run: each edit shows its text as stored,
// a character outside the code page as '?'.
inline void SprawdzPrzeczytane(const std::vector<PoleRekordu>& pola, const QStringList& teksty,
                               const std::function<void()>& czytaj) {
  for (const PoleRekordu& p : pola) p.edycja->clear();
  czytaj();
  for (size_t i = 0; i < pola.size(); ++i)
    EXPECT_EQ(pola[i].edycja->text(), cp1250::dekoduj(cp1250::koduj(teksty[i])))
        << pola[i].edycja->objectName().toStdString();
}
