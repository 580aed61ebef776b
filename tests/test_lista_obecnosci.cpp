/*
 * Prints the attendance list of a Tbaza_f window to a recording printer at 300 dpi and compares
 * each recorded call with expected positions in units, font heights and styles. The fixture fixes
 * the clock, fills the company lines and training dates, and fills grid rows with names. Drukuj
 * answers the confirmation with Yes, runs the print handler and requires no error. The tests cover
 * the header and table layout, page breaks, numbering taken from the grid, drawing order, a
 * printer failure mid-document and a real PDF whose text is read back.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "bledy.h"
#include "dialogi_skryptowe.h"
#include "drukarka_qt.h"
#include "drukarka_testowa.h"
#include "drzewo.h"
#include "listy.h"
#include "platforma.h"

namespace {
using W = WywolanieDrukarki;
constexpr int D = 12;  // dots a unit at 300 dpi

// TearDown destroys the window before the tree and only then releases the fixed clock.
struct ListaObecnosci : ::testing::Test {
  DialogiSkryptowe dialogi;
  std::unique_ptr<DrzewoTestowe> drzewo;
  std::unique_ptr<Tbaza_f> okno;
  // Records every call at 300 by 300 dpi, so expected unit positions are multiplied by D before
  // they are compared.
  DrukarkaRejestrujaca drukarka{300, 300};

  void SetUp() override {
    zegar::Ustaw(QDateTime(QDate(2026, 12, 15), QTime(8, 0)));
    drzewo = std::make_unique<DrzewoTestowe>();
    okno = std::make_unique<Tbaza_f>();
    okno->zaklad1->setText(QStringLiteral("Zakład Energetyczny"));
    okno->zaklad2->setText(QStringLiteral("ul. Świętokrzyska 12"));
    okno->zaklad3->setText(QStringLiteral("00-916 Warszawa"));
    okno->data_szkolenia->setDate(QDate(2012, 3, 5));
    okno->data_szkolenia_do->setDate(QDate(2012, 3, 7));
    okno->data_waznosci->setDate(QDate(2015, 3, 7));
  }
  void TearDown() override {
    okno.reset();
    drzewo.reset();
    zegar::Ustaw(std::nullopt);
  }
  // Fills only grid column 1, the first name, of rows 1 to `wierszy`. The nameless-row test shows
  // that a row is printed only when this column is filled.
  void Wypelnij(int wierszy) {
    for (int r = 1; r <= wierszy; ++r) okno->lista->UstawKomorke(1, r, QStringLiteral("Imię%1").arg(r));
  }
  void Drukuj() {
    dialogi.Tak();
    Wykonaj(*okno, &Tbaza_f::SpeedButton5Click);
    ASSERT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join(",").toStdString();
  }
  // The "Lp" texts of the participant rows, by page.
  std::vector<std::vector<W>> NumeryWierszy() const {
    // Keeps one bucket per page and only the texts at x 11 units, which is the first column at 10
    // plus its one-unit inset, in the body font of height -33. The header's "Lp" uses -42 and is
    // left out.
    std::vector<std::vector<W>> strony(drukarka.Strony());
    for (const W& w : drukarka.Teksty())
      if (w.x1 == 11 * D && w.czcionka.wysokosc == -33) strony[w.strona - 1].push_back(w);
    return strony;
  }
};

TEST_F(ListaObecnosci, AnulowaneOknoNicNieDrukuje) {
  Wypelnij(3);
  // After a No, the "drukuj" prompt is the only dialog, and the printer gets no call, not even the
  // start of a document.
  dialogi.Nie();
  Wykonaj(*okno, &Tbaza_f::SpeedButton5Click);
  EXPECT_EQ(dialogi.zapis, QStringList{"drukuj"});
  EXPECT_TRUE(drukarka.zapis.empty());
}

TEST_F(ListaObecnosci, NaglowekTabelaICzcionkiWPunktachDrukarki) {
  okno->lista->UstawKomorke(1, 1, QStringLiteral("Józef"));
  okno->lista->UstawKomorke(2, 1, QStringLiteral("Śliwiński"));
  okno->lista->UstawKomorke(3, 1, QStringLiteral("01-02-1970"));
  okno->lista->UstawKomorke(4, 1, QStringLiteral("Łódź"));
  okno->lista->UstawKomorke(5, 1, QStringLiteral("PPOŻ"));
  okno->lista->UstawKomorke(6, 1, QStringLiteral("05-03-2012"));
  okno->lista->UstawKomorke(7, 1, QStringLiteral("07-03-2012"));
  okno->lista->UstawKomorke(8, 1, QStringLiteral("17/2012 P"));
  Drukuj();

  constexpr unsigned B = StylPogrubiony, P = StylZwykly;
  // Each pair is a column's left edge and width in units. For example, column 1 spans x 10 to 20.
  const int kolumny[][2] = {{10, 10}, {20, 20}, {40, 40}, {80, 20}, {100, 30}, {130, 40}, {170, 20}};
  std::vector<OczekiwaneWywolanie> oczekiwane = {
      {W::Poczatek, 0, 0, 0, 0, "", 0, 0},
      {W::Tekst, 10, 10, 0, 0, "Lista uczestników", -58, P},
      {W::Prostokat, 10, 15, 190, 17, "", -58, P},
      {W::Tekst, 10, 20, 0, 0, "Zakład Energetyczny", -42, B},
      {W::Tekst, 10, 24, 0, 0, "ul. Świętokrzyska 12", -42, B},
      {W::Tekst, 10, 28, 0, 0, "00-916 Warszawa", -42, B},
      {W::Tekst, 10, 38, 0, 0, "Data szkolenia od 05-03-2012 do 07-03-2012", -42, P},
      {W::Tekst, 10, 43, 0, 0, "Data ważności szkolenia 07-03-2015", -42, P},
  };
  // The seven cell rectangles of a row, each five units high, come before the row's texts. Each
  // text sits one unit right of and below its cell's corner.
  auto wiersz = [&](int y, const std::vector<const char*>& teksty, int wysokosc, unsigned styl) {
    for (const auto& k : kolumny) oczekiwane.push_back({W::Prostokat, k[0], y, k[0] + k[1], y + 5, "", wysokosc, styl});
    for (std::size_t i = 0; i < teksty.size(); ++i)
      oczekiwane.push_back({W::Tekst, kolumny[i][0] + 1, y + 1, 0, 0, teksty[i], wysokosc, styl});
  };
  wiersz(53, {"Lp", "Imię", "Nazwisko", "Data ur.", "Miejscowość ur.", "Zaświadczenie", "Uwagi"}, -42, B);
  // The printed order differs from the grid. The certificate in grid column 8 goes to the sixth
  // cell and the note in column 5 to the last, and the dates in columns 6 and 7 are not printed.
  wiersz(58, {"1", "Józef", "Śliwiński", "01-02-1970", "Łódź", "17/2012 P", "PPOŻ"}, -33, P);
  // The closing call still carries the body font and plain style of the last row.
  oczekiwane.push_back({W::Koniec, 0, 0, 0, 0, "", -33, P});

  PorownajWywolania(drukarka.zapis, oczekiwane, D);
  // The print leaves the plain style for the prints that do not set one.
  EXPECT_EQ(drukarka.Czcionka.styl, unsigned(StylZwykly));
}

TEST_F(ListaObecnosci, StronyPo42IPotem43Wiersze) {
  struct Przypadek {
    int wierszy;
    std::vector<int> pierwszeNaStronach;
    int ostatni;
  };
  // The first page holds 42 rows and each later page 43. So 85 rows fill two pages, row 86 opens a
  // third, and 101 rows still end on the third.
  const Przypadek tabela[] = {
      {42, {1}, 42}, {43, {1, 43}, 43}, {85, {1, 43}, 85}, {86, {1, 43, 86}, 86}, {101, {1, 43, 86}, 101}};
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.wierszy);
    // The recorder is emptied for each case so that pages and texts come from this print only.
    drukarka.zapis.clear();
    Wypelnij(p.wierszy);
    Drukuj();
    const auto strony = NumeryWierszy();
    ASSERT_EQ(strony.size(), p.pierwszeNaStronach.size());
    for (std::size_t s = 0; s < strony.size(); ++s) {
      ASSERT_FALSE(strony[s].empty());
      EXPECT_EQ(strony[s].front().tekst.toInt(), p.pierwszeNaStronach[s]);
      // Rows step by five units. On the first page the body starts at 59, under the header row at
      // 53, so row 42 is at 59 + 41 × 5 = 264. Later pages start at 11, so their 43rd row is at 11
      // + 42 × 5 = 221.
      EXPECT_EQ(strony[s].front().y1, (s == 0 ? 59 : 11) * D);
      // Full pages end at y 263 on the first page and at y 220 on the others.
      if (s + 1 < strony.size()) EXPECT_EQ(strony[s].back().y1, (s == 0 ? 264 : 221) * D);
    }
    EXPECT_EQ(strony.back().back().tekst.toInt(), p.ostatni);
    EXPECT_EQ(drukarka.zapis.back().rodzaj, W::Koniec);
  }
}

TEST_F(ListaObecnosci, NumeryToWierszeSiatkiAWierszBezImieniaPomija) {
  okno->lista->UstawKomorke(1, 1, QStringLiteral("Anna"));
  // Row 2 has a surname and a certificate but no first name, so nothing of it is printed. Rows 1,
  // 3 and 101 keep their grid numbers as "Lp" instead of being renumbered.
  okno->lista->UstawKomorke(2, 2, QStringLiteral("Bezimienny"));
  okno->lista->UstawKomorke(8, 2, QStringLiteral("9/2012"));
  okno->lista->UstawKomorke(1, 3, QStringLiteral("Celina"));
  // The empty rows between take no space, so row 101 still prints on the first page.
  okno->lista->UstawKomorke(1, 101, QStringLiteral("Ostatni"));
  Drukuj();
  const auto strony = NumeryWierszy();
  ASSERT_EQ(strony.size(), 1u);
  QStringList numery;
  for (const W& w : strony[0]) numery << w.tekst;
  EXPECT_EQ(numery, (QStringList{"1", "3", "101"}));
  for (const W& w : drukarka.Teksty()) EXPECT_NE(w.tekst, "Bezimienny");
}

TEST_F(ListaObecnosci, ProstokatNigdyNieZakrywaTekstuNarysowanegoWczesniej) {
  Wypelnij(101);
  // A 60-letter surname in row 5 runs across the next cells, so a rectangle drawn after it would
  // cover its text.
  okno->lista->UstawKomorke(2, 5, QString(60, QChar(u'Ż')));  // runs past its cell
  Drukuj();
  const auto& z = drukarka.zapis;
  // No rectangle drawn later on the same page may contain a text's origin, and the scan stops at
  // the first call on another page. A QRect built from two points includes both, hence the minus
  // one on the far edges.
  for (std::size_t i = 0; i < z.size(); ++i) {
    if (z[i].rodzaj != W::Tekst) continue;
    for (std::size_t j = i + 1; j < z.size() && z[j].strona == z[i].strona; ++j)
      if (z[j].rodzaj == W::Prostokat)
        EXPECT_FALSE(QRect(QPoint(z[j].x1, z[j].y1), QPoint(z[j].x2 - 1, z[j].y2 - 1)).contains(z[i].x1, z[i].y1))
            << z[i].tekst.toStdString() << " covered by call " << j;
  }
}

TEST_F(ListaObecnosci, PrzyciskDrukujeToCoNaEkranie) {
  EXPECT_EQ(okno->SpeedButton5->hint(), "Lista obecności");
  Wypelnij(1);
  // The company line changed on screen but not stored is what must be printed.
  okno->zaklad1->setText(QStringLiteral("Po zmianie, nie zapisane"));
  okno->SpeedButton5->setEnabled(true);
  dialogi.Tak();
  // Clicks the real button, so the button's connection to the handler is exercised as well.
  okno->SpeedButton5->click();
  const auto t = drukarka.Teksty();
  ASSERT_GT(t.size(), 2u);
  // The index is 1 because the title is the first text.
  EXPECT_EQ(t[1].tekst, "Po zmianie, nie zapisane");
}

TEST_F(ListaObecnosci, AwariaDrukarkiPrzerywaDokumentIPokazujeBlad) {
  Wypelnij(60);
  // The hook throws at the first new page, and 60 rows need a second page, so the failure comes
  // mid-document.
  drukarka.przed = [](const W& w) {
    if (w.rodzaj == W::NowaStrona) throw Blad(QStringLiteral("Printer error"));
  };
  dialogi.Tak();
  Wykonaj(*okno, &Tbaza_f::SpeedButton5Click);
  EXPECT_EQ(dialogi.bledy, QStringList{"Printer error"});
  ASSERT_FALSE(drukarka.zapis.empty());
  // The document ends with Przerwanie instead of Koniec, and the printer no longer reports
  // printing.
  EXPECT_EQ(drukarka.zapis.back().rodzaj, W::Przerwanie);
  EXPECT_TRUE(drukarka.Rodzaju(W::Koniec).empty());
  EXPECT_FALSE(drukarka.Drukuje());
}

TEST_F(ListaObecnosci, PrawdziwyPdfZPolskimiLiterami) {
  QTemporaryDir katalog;
  const QString plik = katalog.filePath(QStringLiteral("lista.pdf"));
  DrukarkaQt pdf;
  // A Qt printer writing a 600 dpi PDF replaces the recorder during the print, and the recorder is
  // put back before the checks.
  pdf.DrukujDoPdf(plik, 600);
  ZastapDrukarke(&pdf);
  Wypelnij(45);
  okno->lista->UstawKomorke(1, 1, QStringLiteral("Józef"));
  okno->lista->UstawKomorke(2, 1, QStringLiteral("Śliwiński"));
  okno->lista->UstawKomorke(4, 1, QStringLiteral("Gdańsk"));
  okno->lista->UstawKomorke(5, 1, QStringLiteral("PPOŻ"));
  okno->lista->UstawKomorke(1, 44, QStringLiteral("Żaneta"));
  Drukuj();
  ZastapDrukarke(&drukarka);
  // The text is extracted keeping the layout, and pages are split on form feeds.
  const QStringList strony = TekstZPdf(plik, {QStringLiteral("-layout")}).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_EQ(strony.size(), 2);
  for (const char* t : {"Lista uczestników", "Zakład Energetyczny", "ul. Świętokrzyska 12",
                        "Data szkolenia od 05-03-2012 do 07-03-2012", "Data ważności szkolenia 07-03-2015",
                        "Miejscowość ur.", "Zaświadczenie", "Józef", "Śliwiński", "Gdańsk", "PPOŻ"})
    EXPECT_TRUE(strony[0].contains(QString::fromUtf8(t))) << t;
  // With 45 rows, 42 fit on page one, so page two starts with row 43 and holds row 44's "Żaneta".
  // The title appears on the first page only.
  EXPECT_TRUE(strony[1].trimmed().startsWith(QStringLiteral("43"))) << strony[1].left(80).toStdString();
  EXPECT_TRUE(strony[1].contains(QStringLiteral("Żaneta")));
  EXPECT_FALSE(strony[1].contains(QStringLiteral("Lista uczestników")));
}
}  // namespace
