/*
 * Checks the printing layer against a printer that records each call, one that draws pages into
 * images, and one that writes a PDF read back with external tools. Each print begins a document
 * and then calls UstawDrukarke, which sets the dots per unit that PiszTekst, RysujProstokat and
 * LinieDoKrawedzi use. The font set by UstawCzcionke and Pogrubienie is kept on the printer
 * between documents. A document ends with ZakonczDokument or Dokument::Zakoncz, or is abandoned
 * when an exception leaves its scope. In the PDF fixture, ZastapDrukarke sends the free print
 * calls to the PDF printer.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "bledy.h"
#include "drukarka_qt.h"
#include "drukarka_testowa.h"
#include "wydruk.h"

namespace {
using W = WywolanieDrukarki;

// Begins a document on the printer and reads its resolution, as every print does.
void Rozpocznij(Drukarka& d) {
  d.RozpocznijDokument();
  // Called after the document has begun, as every test here does, so the unit sizes match this
  // printer's resolution.
  UstawDrukarke();
}

// Begins a document in "Arial" of `punkty` points; gives the room, in dots,
// right of grid position x.
int RozpocznijWArialu(Drukarka& d, int punkty, int x) {
  Rozpocznij(d);
  UstawCzcionke(QStringLiteral("Arial"), punkty);
  // For example, at 300 dpi with x = 20 this is the area width minus 240 dots.
  return d.SzerokoscObszaru() - x * PunktyNaMmX;
}

TEST(UstawDrukarke, JednostkaToRozdzielczoscPrzez25) {
  struct Przypadek {
    int dpiX, dpiY, naMmX, naMmY;
  };
  // Each unit is the resolution over 25, rounded to the nearest whole number: 360/25 = 14.4 gives
  // 14, 720/25 = 28.8 gives 29 and 96/25 = 3.84 gives 4. The 600×300 row shows that each axis uses
  // its own resolution.
  const Przypadek tabela[] = {{300, 300, 12, 12}, {360, 360, 14, 14}, {600, 600, 24, 24}, {720, 720, 29, 29},
                              {96, 96, 4, 4},     {1200, 1200, 48, 48}, {600, 300, 24, 12}};
  for (const Przypadek& p : tabela) {
    DrukarkaRejestrujaca d(p.dpiX, p.dpiY);
    Rozpocznij(d);
    EXPECT_EQ(PunktyNaMmX, p.naMmX) << p.dpiX;
    EXPECT_EQ(PunktyNaMmY, p.naMmY) << p.dpiY;
    // PunktyNaCalY keeps the vertical resolution itself, without dividing or rounding.
    EXPECT_EQ(PunktyNaCalY, p.dpiY);
    d.ZakonczDokument();
  }
}

TEST(UstawCzcionke, WysokoscWPunktachDrukarkiZaokraglanaDoParzystej) {
  struct Przypadek {
    int rozmiar, dpiX, dpiY, wysokosc;
  };
  // The height is minus points × vertical dpi / 72. So 8 × 300 / 72 = 33.3 gives -33 and 10 × 600
  // / 72 = 83.3 gives -83. Exact halves go to the even neighbour, and size 0 gives 0.
  const Przypadek tabela[] = {
      {8, 300, 300, -33},  {10, 300, 300, -42}, {14, 300, 300, -58}, {18, 300, 300, -75},
      {10, 600, 600, -83}, {6, 150, 150, -12},  // 12.5 goes to 12
      {9, 108, 108, -14},                        // 13.5 goes to 14
      {10, 600, 300, -42},                       // the vertical resolution only
      {0, 300, 300, 0},
  };
  for (const Przypadek& p : tabela) {
    DrukarkaRejestrujaca d(p.dpiX, p.dpiY);
    Rozpocznij(d);
    UstawCzcionke(QStringLiteral("Arial"), p.rozmiar);
    EXPECT_EQ(d.Czcionka.wysokosc, p.wysokosc) << p.rozmiar << " pt at " << p.dpiY;
    d.ZakonczDokument();
  }
}

TEST(UstawCzcionke, ZmieniaTylkoKrojIWysokosc) {
  DrukarkaRejestrujaca d;
  Rozpocznij(d);
  // Style and colour are set directly on the font so the test can see that UstawCzcionke leaves
  // them alone.
  d.Czcionka.styl = StylPogrubiony | StylPochylony;
  d.Czcionka.kolor = Qt::blue;
  UstawCzcionke(QStringLiteral("Courier New"), 10);
  // An empty name with size 0 keeps the earlier name but still sets the height to 0.
  UstawCzcionke(QString(), 0);
  EXPECT_EQ(d.Czcionka.nazwa, "Courier New");
  EXPECT_EQ(d.Czcionka.wysokosc, 0);
  EXPECT_EQ(d.Czcionka.styl, unsigned(StylPogrubiony | StylPochylony));
  EXPECT_EQ(d.Czcionka.kolor, QColor(Qt::blue));
  // A 40-character name is cut to its first 31 characters.
  UstawCzcionke(QString(40, QLatin1Char('x')), 10);
  EXPECT_EQ(d.Czcionka.nazwa, QString(31, QLatin1Char('x')));
  d.ZakonczDokument();
}

TEST(Pogrubienie, JedenToSamoPogrubienieZeroZwykleInneNic) {
  struct Przypadek {
    unsigned przed;
    std::uint8_t wlacz;
    unsigned po;
  };
  // A value of 1 replaces every style flag with bold alone, even underline and strike-out. A value
  // of 0 clears all flags. Any other value, here 2 and 255, leaves the style as it was.
  const Przypadek tabela[] = {
      {StylPogrubiony, 2, StylPogrubiony},
      {StylZwykly, 2, StylZwykly},
      {StylPochylony, 255, StylPochylony},
      {StylPogrubiony | StylPochylony, 1, StylPogrubiony},
      {StylPodkreslony | StylPrzekreslony, 1, StylPogrubiony},
      {StylPogrubiony | StylPochylony | StylPodkreslony, 0, StylZwykly},
  };
  // One printer serves every row because each row first sets the style it starts from; Pogrubienie
  // needs no begun document here.
  DrukarkaRejestrujaca d;
  for (const Przypadek& p : tabela) {
    d.Czcionka.styl = p.przed;
    Pogrubienie(p.wlacz);
    EXPECT_EQ(d.Czcionka.styl, p.po) << int(p.wlacz) << " on " << p.przed;
  }
}

TEST(Wydruk, TekstIProstokatWPunktachDrukarki) {
  {
    DrukarkaRejestrujaca d(300, 300);
    Rozpocznij(d);
    PiszTekst(10, 20, QStringLiteral("a"));
    RysujProstokat(10, 15, 180, 2);
    // The text and the rectangle are the last two of the three records.
    ASSERT_EQ(d.zapis.size(), 3u);
    // At 300 dpi a unit is 12 dots, so x 10 becomes 120 and y 20 becomes 240.
    EXPECT_EQ(d.zapis[1].x1, 120);
    EXPECT_EQ(d.zapis[1].y1, 240);
    const W& r = d.zapis[2];
    // The third and fourth arguments are width and height in units: (10 + 180) × 12 = 2280 and (15
    // + 2) × 12 = 204.
    EXPECT_EQ(QRect(QPoint(r.x1, r.y1), QPoint(r.x2, r.y2)), QRect(QPoint(120, 180), QPoint(2280, 204)));
    d.ZakonczDokument();
  }
  {
    // 14 dots a unit, not 14.4: the rule is 7.0 inches long.
    DrukarkaRejestrujaca d(360, 360);
    Rozpocznij(d);
    RysujProstokat(10, 15, 180, 2);
    // 180 units × 14 dots = 2520 dots, which is 7.0 inches at 360 dpi.
    EXPECT_EQ(d.zapis.back().x2 - d.zapis.back().x1, 2520);
    d.ZakonczDokument();
  }
  {
    DrukarkaRejestrujaca d(600, 300);
    Rozpocznij(d);
    PiszTekst(10, 20, QStringLiteral("a"));
    // At 600×300 dpi x uses 24 dots a unit and y uses 12: 10 × 24 = 240 and 20 × 12 = 240.
    EXPECT_EQ(d.zapis.back().x1, 240);
    EXPECT_EQ(d.zapis.back().y1, 240);
    d.ZakonczDokument();
  }
}

TEST(Wydruk, CzcionkaZostajeNaNastepnyWydruk) {
  DrukarkaRejestrujaca d;
  Rozpocznij(d);
  UstawCzcionke(QStringLiteral("Arial"), 14);
  Pogrubienie(1);
  // The font is set in one document and checked in the next, so ending a document must leave it on
  // the printer.
  d.ZakonczDokument();
  Rozpocznij(d);
  PiszTekst(1, 1, QStringLiteral("dalej"));
  d.ZakonczDokument();
  const CzcionkaDrukarki c = d.Teksty().back().czcionka;
  EXPECT_EQ(c.nazwa, "Arial");
  // 14 pt gives -58, the same value the height table gives at 300 dpi.
  EXPECT_EQ(c.wysokosc, -58);
  EXPECT_EQ(c.styl, unsigned(StylPogrubiony));
}

TEST(LinieDoKrawedzi, LamanePoSlowachDoPrawegoBrzeguObszaru) {
  // The Polish letters make character widths vary; the sentence is repeated until the paragraph
  // passes 400 characters.
  const QString zdanie = QStringLiteral("Zażółć gęślą jaźń, ");
  QString akapit;
  while (akapit.size() < 400) akapit += zdanie;
  // Each of the 120 characters is a surrogate pair, so a break between the two halves would show
  // up as a line starting with a low surrogate.
  const QString nuty = QString(120, QLatin1Char('x')).replace(QLatin1Char('x'), QStringLiteral("\U0001D11E"));
  struct Przypadek {
    const char* opis;
    int dpi, x, punkty;
    QString tekst;
  };
  const Przypadek tabela[] = {
      {"paragraph", 300, 20, 10, akapit},
      {"paragraph, small print", 600, 20, 8, akapit},
      {"wide margin", 300, 150, 10, akapit},
      {"one long word", 300, 20, 10, QString(400, QLatin1Char('W'))},
      {"surrogate pairs stay whole", 300, 20, 14, nuty},
      {"leading blanks, then a long word", 300, 20, 10, QStringLiteral("    ") + QString(300, QLatin1Char('m'))},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.opis);
    DrukarkaRejestrujaca d(p.dpi, p.dpi);
    // miejsce is the room, in dots, that every line must fit.
    const int miejsce = RozpocznijWArialu(d, p.punkty, p.x);
    const QStringList linie = LinieDoKrawedzi(p.x, p.tekst);
    ASSERT_GT(linie.size(), 1);
    EXPECT_EQ(linie.join(QString()), p.tekst);  // in order, nothing lost
    for (int i = 0; i < linie.size(); ++i) {
      SCOPED_TRACE(linie[i].toStdString());
      QString widoczna = linie[i];
      while (widoczna.endsWith(QLatin1Char(' '))) widoczna.chop(1);
      // Trailing blanks were dropped before measuring, since blanks are allowed to pass the edge.
      EXPECT_LE(d.SzerokoscTekstu(widoczna), miejsce);
      // No line may start with the second half of a surrogate pair.
      EXPECT_FALSE(linie[i].front().isLowSurrogate());
      if (i + 1 < linie.size()) {
        // Broken at the last word that fits: the next word would pass the edge.
        const QString dalej = linie[i + 1].section(QLatin1Char(' '), 0, 0);
        EXPECT_GT(d.SzerokoscTekstu(linie[i] + dalej), miejsce);
        // A word is split only when no blank after a word came before it on the line.
        EXPECT_TRUE(linie[i].endsWith(QLatin1Char(' ')) || !linie[i].trimmed().contains(QLatin1Char(' ')));
      }
    }
    d.ZakonczDokument();
  }

  // What fits, and a margin with no room left, stay one line.
  DrukarkaRejestrujaca d;
  Rozpocznij(d);
  UstawCzcionke(QStringLiteral("Arial"), 10);
  // Empty text gives one empty line, not an empty list.
  EXPECT_EQ(LinieDoKrawedzi(20, QString()), QStringList{QString()});
  EXPECT_EQ(LinieDoKrawedzi(20, zdanie), QStringList{zdanie});
  const QString doKrawedzi = QStringLiteral("krótko") + QString(600, QLatin1Char(' '));
  EXPECT_EQ(LinieDoKrawedzi(20, doKrawedzi), QStringList{doKrawedzi});  // only blanks pass the edge
  // A margin beyond the area leaves no room, and the paragraph comes back as a single line.
  EXPECT_EQ(LinieDoKrawedzi(10000, akapit), QStringList{akapit});
  d.ZakonczDokument();
}

// The lines as they were broken when each line measured the whole rest of
// its paragraph: the breaking that measures only about a line must give them
// unchanged wherever a longer text is never narrower.
QStringList LinieMierzoneDoKoncaAkapitu(std::int32_t x, const QString& tekst) {
  // Measures with the same printer the print calls use.
  const Drukarka& d = drukarka();
  // Uses 64 bits so that a large x times the unit cannot overflow before the comparison.
  const std::int64_t miejsce = std::int64_t(d.SzerokoscObszaru()) - std::int64_t(x) * PunktyNaMmX;
  // With no room, the whole text is one line, matching what LinieDoKrawedzi returns.
  if (miejsce <= 0) return {tekst};
  // Only spaces and tabs count as blanks; any other character is part of a word.
  const auto odstep = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
  const auto miesci = [&](const QString& t) {
    // Binary search for the longest prefix that fits. A prefix of dobre characters always fits;
    // one of za_duzo is taken not to, which holds because the loop below calls this only on text
    // wider than the room. Example: 10 characters of which 6 fit. Trying 5 fits, 7 does not, 6
    // fits, so the result is 6.
    qsizetype dobre = 0, za_duzo = t.size();
    while (za_duzo - dobre > 1) {
      const qsizetype srodek = (dobre + za_duzo) / 2;
      if (d.SzerokoscTekstu(t.left(srodek)) <= int(miejsce)) dobre = srodek;
      else za_duzo = srodek;
    }
    // A cut right after a high surrogate would split a pair, so the cut moves back and the whole
    // pair goes to the next line.
    if (dobre > 0 && t[dobre - 1].isHighSurrogate()) --dobre;
    // When not even one character fits, one is taken anyway, or two if they form a pair, so every
    // pass makes progress.
    if (dobre == 0) dobre = t[0].isHighSurrogate() && t.size() > 1 ? 2 : 1;
    return dobre;
  };
  QStringList linie;
  QString reszta = tekst;
  // Measures the whole rest on every pass, so the cost grows with the number of lines times the
  // paragraph length.
  while (d.SzerokoscTekstu(reszta) > miejsce) {
    const qsizetype n = miesci(reszta);
    // Blanks right after the cut stay on this line, even past the edge.
    qsizetype koniec = n;
    while (koniec < reszta.size() && odstep(reszta[koniec])) ++koniec;
    // No blank followed the cut, so the cut may fall inside a word.
    if (koniec == n) {
      // i steps back to the start of the word that the cut falls in.
      qsizetype i = n;
      while (i > 0 && !odstep(reszta[i - 1])) --i;
      // slowo steps back over the blanks before that word. If anything is left, an earlier word is
      // on the line, so the line ends at i and the word moves down whole. Otherwise the line holds
      // only leading blanks and this word, which is split at n.
      qsizetype slowo = i;
      while (slowo > 0 && odstep(reszta[slowo - 1])) --slowo;
      if (slowo > 0) koniec = i;
    }
    // Only blanks remain past the fit, so they stay on the last line instead of forming a line of
    // their own.
    if (koniec >= reszta.size()) break;
    linie << reszta.left(koniec);
    reszta = reszta.mid(koniec);
  }
  linie << reszta;
  return linie;
}

TEST(LinieDoKrawedzi, TeSameLinieCoPrzyMierzeniuCalejReszty) {
  const auto razy = [](const QString& t, int n) { return t.repeated(n); };
  const QString emoji = QStringLiteral("\U0001F600");
  struct Druk {
    const char* opis;
    int dpi, x, punkty;
  };
  const Druk druki[] = {{"300 dpi, 10 pt", 300, 20, 10},   {"600 dpi, 8 pt", 600, 20, 8},
                        {"wide margin, 14 pt", 300, 150, 14}, {"no margin", 300, 0, 10},
                        {"room for a few letters", 300, 188, 10}};
  for (const Druk& dr : druki) {
    SCOPED_TRACE(dr.opis);
    DrukarkaRejestrujaca d(dr.dpi, dr.dpi);
    // The "no margin" case uses x = 0, so the room is the whole area width.
    const int miejsce = RozpocznijWArialu(d, dr.punkty, dr.x);
    // The most 'x' that fit the room: texts whose blanks and pairs fall right at the edge.
    qsizetype k = 0;
    while (d.SzerokoscTekstu(QString(k + 1, QLatin1Char('x'))) <= miejsce) ++k;
    const QString xs(k, QLatin1Char('x'));
    // Each text targets one case: blanks, pairs or word ends falling right at the edge or one
    // short of it, lone surrogates, zero-width and combining characters, and sudden changes of
    // letter width.
    const struct {
      const char* opis;
      QString tekst;
    } teksty[] = {
        {"empty", QString()},
        {"one letter", QStringLiteral("a")},
        {"sentences", razy(QStringLiteral("Zażółć gęślą jaźń, pchnąć w tę łódź jeża. "), 40)},
        {"one long word", QString(1500, QLatin1Char('W'))},
        {"long words between short ones", razy(QStringLiteral("a ") + QString(300, QLatin1Char('m')) + QStringLiteral(" bb "), 4)},
        {"runs of blanks", razy(QStringLiteral("słowo") + QString(150, QLatin1Char(' ')) + QStringLiteral("\t\t"), 10)},
        {"only blanks", QString(1500, QLatin1Char(' '))},
        {"leading blanks, then a long word", QString(40, QLatin1Char(' ')) + QString(900, QLatin1Char('m'))},
        {"a blank right at the edge", razy(xs + QStringLiteral(" yyy "), 10)},
        {"blanks from the edge on", razy(xs + QString(30, QLatin1Char(' ')) + QStringLiteral("z"), 10)},
        {"a word ending one short of the edge", razy(xs.left(k - 1) + QStringLiteral(" ab"), 10)},
        {"surrogate pairs", razy(QStringLiteral("\U0001D11E"), 600)},
        {"a pair across the edge", razy(xs.left(k - 1) + emoji + QStringLiteral(" q"), 10)},
        {"pairs in words", razy(QStringLiteral("ab") + emoji + emoji + QStringLiteral("cd "), 150)},
        {"a lone high surrogate", razy(QStringLiteral("ab "), 100) + QChar(0xD83D) + QStringLiteral("xyz")},
        {"a lone high surrogate at the end", razy(QStringLiteral("abc"), 200) + QChar(0xD83D)},
        {"lone low surrogates", razy(QString(QChar(0xDE00)) + QStringLiteral("w "), 200)},
        {"narrow letters, then wide ones", QString(1500, QLatin1Char('i')) + QStringLiteral(" ") + razy(QStringLiteral("WWWW "), 100)},
        {"wide letters, then narrow ones", razy(QStringLiteral("WWWW "), 100) + QString(1500, QLatin1Char('i'))},
        {"zero-width characters", razy(QStringLiteral("\u200B"), 1500) + razy(QStringLiteral("ab "), 150)},
        {"combining marks", razy(QStringLiteral("e\u0301\u0301 "), 300)},
    };
    for (const auto& t : teksty) {
      SCOPED_TRACE(t.opis);
      // The breaking that measures about a line at a time must give the same lines as the
      // reference, for every text and margin.
      EXPECT_EQ(LinieDoKrawedzi(dr.x, t.tekst), LinieMierzoneDoKoncaAkapitu(dr.x, t.tekst));
    }
    d.ZakonczDokument();
  }
}

// The characters measured grow with the paragraph's length, not with its square.
TEST(LinieDoKrawedzi, MierzyOkoloLiniiNaRaz) {
  // Adds up the length of every string passed to SzerokoscTekstu, as a measure of the work done.
  struct Liczaca : DrukarkaRejestrujaca {
    mutable qint64 zmierzone = 0;
    int SzerokoscTekstu(const QString& t) const override {
      zmierzone += t.size();
      return DrukarkaRejestrujaca::SzerokoscTekstu(t);
    }
  } d;
  RozpocznijWArialu(d, 10, 20);
  const auto zmierzone = [&](qsizetype dlugosc) {
    // The sentence is 42 characters long; it is repeated and then cut to exactly dlugosc
    // characters.
    const QString akapit = QStringLiteral("Zażółć gęślą jaźń, pchnąć w tę łódź jeża. ").repeated(dlugosc / 42 + 1).left(dlugosc);
    d.zmierzone = 0;
    // More than one line per 200 characters shows that the paragraph really was broken up.
    EXPECT_GT(LinieDoKrawedzi(20, akapit).size(), dlugosc / 200);
    return d.zmierzone;
  };
  const qint64 krotki = zmierzone(10'000), dlugi = zmierzone(160'000);
  // A paragraph 16 times longer may cost at most 20 times as much measuring. Linear growth passes
  // with some slack, while cost growing with the square of the length would be about 256 times.
  EXPECT_LE(dlugi, 20 * krotki) << krotki << " " << dlugi;
  d.ZakonczDokument();
}

TEST(Wydruk, OrientacjaTylkoPozaDokumentem) {
  DrukarkaRejestrujaca d;
  // Orientation may be changed before a document begins.
  UstawPoziomo();
  EXPECT_EQ(d.orientacja(), Orientacja::Pozioma);
  Rozpocznij(d);
  // Inside a document the change throws Blad and leaves the orientation as it was.
  EXPECT_THROW(UstawPionowo(), Blad);
  EXPECT_EQ(d.orientacja(), Orientacja::Pozioma);
  d.ZakonczDokument();
  // Once the document has ended, the change is allowed again.
  UstawPionowo();
  EXPECT_EQ(d.orientacja(), Orientacja::Pionowa);
}

TEST(Wydruk, BladWPolowiePrzerywaDokument) {
  DrukarkaRejestrujaca d;
  // Drawing with no document begun throws.
  EXPECT_THROW(PiszTekst(1, 1, QStringLiteral("poza dokumentem")), Blad);
  try {
    // Constructing Dokument begins the document; the exception leaves this scope without Zakoncz,
    // which abandons it.
    Dokument dokument(d);
    UstawDrukarke();
    PiszTekst(1, 1, QStringLiteral("przed"));
    throw Blad(QStringLiteral("awaria"));
  } catch (const Blad&) {
  }
  EXPECT_FALSE(d.Drukuje());
  ASSERT_FALSE(d.zapis.empty());
  // Abandoning the document records Przerwanie as the last call and no Koniec.
  EXPECT_EQ(d.zapis.back().rodzaj, W::Przerwanie);
  EXPECT_TRUE(d.Rodzaju(W::Koniec).empty());
  // The printer takes the next document.
  Dokument nastepny(d);
  // Zakoncz ends a document normally, and the printer records it as Koniec.
  nastepny.Zakoncz();
  EXPECT_EQ(d.zapis.back().rodzaj, W::Koniec);
}

// --- drawing on a page at 300 dpi

constexpr QRgb kPapier = 0xff808080;

// The smallest rectangle holding every pixel of `obszar` that is not paper.
QRect Zadrukowane(const QImage& strona, const QRect& obszar, bool tylkoCiemne = false) {
  // Uniting a null QRect with a pixel gives that pixel, so an area with nothing drawn on it stays
  // null.
  QRect wynik;
  for (int y = obszar.top(); y <= obszar.bottom(); ++y)
    for (int x = obszar.left(); x <= obszar.right(); ++x) {
      const QRgb p = strona.pixel(x, y);
      // With tylkoCiemne, only pixels darker than grey 0x60 count, which picks out ink rather than
      // the cell's lighter background.
      const bool zadrukowany = tylkoCiemne ? qGray(p) < 0x60 : p != kPapier;
      if (zadrukowany) wynik |= QRect(x, y, 1, 1);
    }
  return wynik;
}

struct Strona : ::testing::Test {
  // A 2400×3300 page at 300 dpi is 8 × 11 inches. The paper is mid grey so that both white fill
  // and black ink differ from it.
  DrukarkaObrazowa d{300, QSize(2400, 3300), QColor(kPapier)};
  void SetUp() override {
    Rozpocznij(d);
    UstawCzcionke(QStringLiteral("Arial"), 10);
  }
  const QImage& Obraz() {
    // Ends the document if it is still open, so that its page is in strony.
    if (d.Drukuje()) d.ZakonczDokument();
    return d.strony.at(0);
  }
};

TEST_F(Strona, ProstokatMaNarozaPodaneWPunktach) {
  RysujProstokat(10, 15, 180, 2);  // dots (120, 180) to (2280, 204)
  const QImage& s = Obraz();
  // Drawn pixels span 120..2279 across and 180..203 down, so the far corner (2280, 204) itself is
  // not filled.
  EXPECT_EQ(Zadrukowane(s, QRect(100, 160, 2200, 60)), QRect(QPoint(120, 180), QPoint(2279, 203)));
  for (const QPoint p : {QPoint(120, 180), QPoint(2279, 180), QPoint(120, 203), QPoint(2279, 203), QPoint(1000, 180),
                         QPoint(1000, 203), QPoint(120, 190), QPoint(2279, 190)})
    EXPECT_EQ(s.pixel(p), qRgb(0, 0, 0)) << p.x() << "," << p.y();
  // Inside its one-dot black border the rectangle is white, not paper grey.
  for (const QPoint p : {QPoint(121, 181), QPoint(2278, 202), QPoint(1000, 190)})
    EXPECT_EQ(s.pixel(p), qRgb(255, 255, 255)) << p.x() << "," << p.y();
}

TEST_F(Strona, TekstZaczynaSieKomorkaWPodanymPunkcie) {
  // The acute of "Ź" reaches the cell's top, the tail of "ę" its bottom.
  PiszTekst(10, 20, QStringLiteral("Źdźbło ę"));
  const QImage& s = Obraz();
  // The non-paper pixels around the point give the text's whole cell, background included.
  const QRect komorka = Zadrukowane(s, QRect(60, 180, 600, 200));
  // The cell's corner is the given point: 10 × 12 = 120 and 20 × 12 = 240.
  EXPECT_EQ(komorka.topLeft(), QPoint(120, 240));
  // A 10-point cell at 300 dpi: a 42-dot em with its ascent and descent.
  EXPECT_GE(komorka.height(), 44);
  EXPECT_LE(komorka.height(), 52);
  // Counting dark pixels only, the ink must stay inside the cell and come within 3 dots of its top
  // and bottom.
  const QRect tusz = Zadrukowane(s, komorka, true);
  EXPECT_TRUE(komorka.contains(tusz)) << "ink outside the cell";
  EXPECT_LE(tusz.top() - komorka.top(), 3);
  EXPECT_LE(komorka.bottom() - tusz.bottom(), 3);
}

TEST_F(Strona, ProstokatZakrywaTekstSpodSpoduATekstPoNimWidac) {
  PiszTekst(12, 12, QStringLiteral("POD SPODEM"));
  // Covers dots 120..840 across and 120..240 down, so the text at (144, 144) lies underneath it.
  RysujProstokat(10, 10, 60, 10);
  PiszTekst(12, 22, QStringLiteral("OBOK"));  // outside: stays as it is
  d.ZakonczDokument();
  QImage przykryte = d.strony.at(0);
  // The area inside the black border: 121..838 across and 121..238 down.
  const QRect wnetrze(121, 121, 718, 118);
  EXPECT_TRUE(Zadrukowane(przykryte, wnetrze, true).isNull()) << "text under the rectangle still shows";
  // The text at y = 22 × 12 = 264 starts below the rectangle and must still show.
  EXPECT_FALSE(Zadrukowane(przykryte, QRect(144, 264, 400, 50), true).isNull());

  // Drawn in the opposite order, the text over the rectangle must show inside it.
  Rozpocznij(d);
  RysujProstokat(10, 10, 60, 10);
  PiszTekst(12, 12, QStringLiteral("NA WIERZCHU"));
  d.ZakonczDokument();
  EXPECT_FALSE(Zadrukowane(d.strony.at(0), wnetrze, true).isNull()) << "text drawn inside the rectangle is hidden";
}

// --- the real printer writing a PDF file

struct Pdf : ::testing::Test {
  QTemporaryDir katalog;
  DrukarkaQt pdf;
  // The file lives in a temporary directory, which QTemporaryDir removes together with the
  // fixture.
  QString plik = katalog.filePath(QStringLiteral("wydruk.pdf"));
  void SetUp() override {
    // Print calls go to the PDF printer until TearDown clears it.
    ZastapDrukarke(&pdf);
    // 300 dpi, so one unit is 12 dots.
    pdf.DrukujDoPdf(plik, 300);
  }
  void TearDown() override { ZastapDrukarke(nullptr); }
};

TEST_F(Pdf, TekstWracaZPlikuZPolskimiLiteramiIOdPoczatkuObszaruDruku) {
  {
    Dokument d(pdf);
    UstawDrukarke();
    EXPECT_EQ(PunktyNaMmX, 12);
    UstawCzcionke(QStringLiteral("Arial"), 10);
    PiszTekst(10, 20, QStringLiteral("Zażółć gęślą jaźń"));
    pdf.NowaStrona();
    PiszTekst(10, 10, QStringLiteral("ŹDŹBŁO"));
    d.Zakoncz();
  }
  // Pages in the extracted text are separated by form feeds.
  const QString tekst = TekstZPdf(plik);
  const QStringList strony = tekst.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_GE(strony.size(), 2) << tekst.toStdString();
  EXPECT_EQ(strony[0].trimmed(), "Zażółć gęślą jaźń");
  EXPECT_EQ(strony[1].trimmed(), "ŹDŹBŁO");

  // The word's left edge: the printable area's corner plus 120 dots (28.8 pt).
  const QString ramki = TekstZPdf(plik, {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                         QStringLiteral("-l"), QStringLiteral("1")});
  // Finds the bounding box of the first page's word that starts with Zażółć and captures its left
  // and top.
  const auto m = QRegularExpression(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>Zażółć")).match(ramki);
  ASSERT_TRUE(m.hasMatch()) << ramki.toStdString();
  const QRectF obszar = pdf.printer().pageLayout().paintRectPoints();
  // 10 units × 12 = 120 dots = 0.4 inch = 28.8 pt right of the printable area's left edge.
  EXPECT_NEAR(m.captured(1).toDouble(), obszar.left() + 28.8, 0.6);
  // 20 units = 240 dots = 57.6 pt. The wider tolerance allows for where the top of the word's box
  // falls.
  EXPECT_NEAR(m.captured(2).toDouble(), obszar.top() + 57.6, 2.0);
}

// Rendered page at 50 dpi, grey.
QImage Strona50(const QString& plik, const QString& katalog) {
  // Runs pdftoppm as a child process; the 30-second wait limits how long a stuck render can hold
  // the test.
  QProcess p;
  p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-gray"),
                                       QStringLiteral("-singlefile"), plik, katalog + QStringLiteral("/maly")});
  p.waitForFinished(30000);
  // With -singlefile the output is named after the prefix alone, giving maly.pgm. A failed render
  // leaves no file and so a null image.
  return QImage(katalog + QStringLiteral("/maly.pgm"));
}

TEST_F(Pdf, NicPozaObszaremDrukuJakNaDrukarce) {
  {
    Dokument d(pdf);
    UstawDrukarke();
    UstawCzcionke(QStringLiteral("Arial"), 20);
    // y = -8 lies above the printable area and x = -30 lies to its left.
    PiszTekst(10, -8, QStringLiteral("NAD MARGINESEM"));
    PiszTekst(-30, 10, QStringLiteral("Z LEWEJ"));
    d.Zakoncz();
  }
  const QImage strona = Strona50(plik, katalog.path());
  ASSERT_FALSE(strona.isNull());
  const QRectF obszar = pdf.printer().pageLayout().paintRectPoints();
  // The margins converted to 50-dpi pixels: points × 50 / 72.
  const int gora = qFloor(obszar.top() * 50 / 72), lewa = qFloor(obszar.left() * 50 / 72);
  // At least 3 pixels of margin are required, or the scan below would have nothing to check.
  ASSERT_GT(gora, 2);
  ASSERT_GT(lewa, 2);
  int najciemniejszy = 255;
  // The one pixel next to the area is skipped; everything else in the top and left margins must be
  // near white.
  for (int y = 0; y < strona.height(); ++y)
    for (int x = 0; x < strona.width(); ++x)
      if (y < gora - 1 || x < lewa - 1) najciemniejszy = std::min(najciemniejszy, qGray(strona.pixel(x, y)));
  EXPECT_GT(najciemniejszy, 250) << "something was drawn in the margin";
}

TEST_F(Pdf, RamkaJednegoPunktuWidacNaZmniejszonejStronie) {
  // With no resolution given, the PDF uses the printer's own resolution, so the rectangle's border
  // is one of those dots thick.
  pdf.DrukujDoPdf(plik);  // the real printer's own resolution
  {
    Dokument d(pdf);
    UstawDrukarke();
    RysujProstokat(10, 15, 180, 2);
    d.Zakoncz();
  }
  // Seen at 50 dpi a dot is a fraction of a pixel; the rule must still show.
  const QImage maly = Strona50(plik, katalog.path());
  ASSERT_FALSE(maly.isNull());
  const QRectF obszar = pdf.printer().pageLayout().paintRectPoints();
  // 100 units of 1/25 inch each are 288 pt right of the area's left edge, inside the rule's span
  // of units 10..190, converted to 50-dpi pixels.
  const int x = qRound((obszar.left() + 100 * 72.0 / 25) * 50 / 72);
  int najciemniejszy = 255;
  // Only the top quarter of that pixel column is scanned, which holds the rule at units 15..17.
  for (int y = 0; y < maly.height() / 4; ++y) najciemniejszy = std::min(najciemniejszy, qGray(maly.pixel(x, y)));
  // A pixel darker than 160 shows the one-dot rule survived being scaled down.
  EXPECT_LT(najciemniejszy, 160);
}

TEST_F(Pdf, PrzerwanyDokumentNieZostawiaPliku) {
  try {
    Dokument d(pdf);
    UstawDrukarke();
    UstawCzcionke(QStringLiteral("Arial"), 10);
    PiszTekst(10, 10, QStringLiteral("pół strony"));
    throw Blad(QStringLiteral("awaria"));
  } catch (const Blad&) {
  }
  EXPECT_FALSE(pdf.Drukuje());
  // An abandoned document must leave no PDF file behind.
  EXPECT_FALSE(QFile::exists(plik));
}

TEST_F(Pdf, PlikKtoregoNieMoznaZapisacToBlad) {
  // The directory brak does not exist, so the file cannot be created.
  pdf.DrukujDoPdf(katalog.filePath(QStringLiteral("brak/wydruk.pdf")), 300);
  Dokument d(pdf);
  UstawDrukarke();
  PiszTekst(10, 10, QStringLiteral("x"));
  try {
    // The failure appears only when the document ends, as a Blad thrown by Zakoncz.
    d.Zakoncz();
    FAIL() << "no error";
  } catch (const Blad& b) {
    EXPECT_TRUE(b.komunikat().startsWith(QStringLiteral("Cannot create file"))) << b.komunikat().toStdString();
  }
  // The printer is no longer printing after the failed end.
  EXPECT_FALSE(pdf.Drukuje());
}

}  // namespace
