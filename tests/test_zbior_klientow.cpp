/*
 * Checks the fixed-size client list record and the memo file helpers. The client list is one byte
 * block split into columns, each holding LiczbaPozycji entries of a length byte followed by k.n
 * characters. The tests build it empty, set texts by column and entry, write it to a file and read
 * it back. The memo test sends text with hard spaces and Polish letters through a QPlainTextEdit
 * and a file and back.
 */
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "bledy.h"
#include "drzewo.h"
#include "memo_pliki.h"
#include "pliki.h"
#include "zbior_klientow.h"

TEST(ZbiorKlientow, KolumnyLezaJednaZaDrugaIKonczaSieNaRozmiarzeRekordu) {
  int offset = 0;
  for (const auto& k : TZbiorKlientow::Kolumny) {
    EXPECT_EQ(k.offset, offset);
    // Each entry takes k.n+1 bytes, the extra one being its length, so the next column starts
    // LiczbaPozycji times that further on.
    offset += LiczbaPozycji * (k.n + 1);
  }
  EXPECT_EQ(offset, TZbiorKlientow::Rozmiar);
}

TEST(ZbiorKlientow, PustaListaMaTylkoNumeryIPokazujeWolneWpisy) {
  const TZbiorKlientow z = TZbiorKlientow::Pusty();
  // Built by hand from the layout: zeros, then "01".."501" in the lp column.
  QByteArray wzor(TZbiorKlientow::Rozmiar, '\0');
  for (int i = 0; i < LiczbaPozycji; ++i) {
    const QByteArray t = i < 9 ? "0" + QByteArray::number(i + 1) : QByteArray::number(i + 1);
    // The lp column's entries are 6 bytes each: a length byte, then the digits. For example, entry
    // 9 gives "10", with size 2 at byte 54 and the text at bytes 55–56.
    wzor[i * 6] = static_cast<char>(t.size());
    wzor.replace(i * 6 + 1, t.size(), t);
  }
  EXPECT_EQ(z.Bajty(), wzor);
  EXPECT_EQ(LiniaPozycji(z, 0), "01  ");
  EXPECT_EQ(LiniaPozycji(z, 9), "10  ");
  EXPECT_EQ(LiniaPozycji(z, 500), "501  ");
  EXPECT_TRUE(z.Wolna(3));
}

TEST(ZbiorKlientow, WpisZapisanyWracaZPlikuZPolskimiLiterami) {
  DrzewoTestowe drzewo({QStringLiteral("Firmy")});
  TZbiorKlientow z = TZbiorKlientow::Pusty();
  z.UstawTekst(TZbiorKlientow::nazwa1, 137, QStringLiteral("Zakład Łączności"));
  z.UstawTekst(TZbiorKlientow::nazwa2, 137, QStringLiteral("sp. z o.o."));
  // 60 characters go in but only 40 come back, so the column cuts the text to its width.
  z.UstawTekst(TZbiorKlientow::info6, 500, QString(60, QLatin1Char('x')));
  const QString plik = drzewo.Sciezka("Firmy/lista.dat");
  z.Zapisz(plik);
  const TZbiorKlientow w = TZbiorKlientow::Czytaj(plik);
  EXPECT_EQ(w.Bajty().size(), TZbiorKlientow::Rozmiar);
  EXPECT_EQ(LiniaPozycji(w, 137), QStringLiteral("138 Zakład Łączności sp. z o.o."));
  EXPECT_EQ(w.Tekst(TZbiorKlientow::info6, 500), QString(40, QLatin1Char('x')));
  EXPECT_FALSE(w.Wolna(137));
}

TEST(MemoPliki, TwardaSpacjaIPolskieLiteryWracajaBezZmian) {
  DrzewoTestowe drzewo({QStringLiteral("Admini")});
  QPlainTextEdit m;
  const QString tekst = QStringLiteral("Kraków\u00A0ul.\u00A0Długa\nlinia druga");
  m.setPlainText(tekst);
  EXPECT_EQ(TekstMemo(&m), tekst);
  const QString plik = drzewo.Sciezka("Admini/stopka.txt");
  memo::Zapisz(&m, plik);
  // On disk each Polish letter and each hard space takes one byte, and the newline is written as
  // CR LF.
  EXPECT_EQ(drzewo.Czytaj("Admini/stopka.txt"), QByteArray("Krak\xF3w\xA0ul.\xA0" "D\xB3uga\r\nlinia druga"));
  QPlainTextEdit n;
  memo::Czytaj(&n, plik);
  EXPECT_EQ(TekstMemo(&n), tekst);
  EXPECT_THROW(memo::Czytaj(&n, drzewo.Sciezka("Admini/brak.txt")), Blad);
}
