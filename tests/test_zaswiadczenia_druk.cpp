// Printing a certificate: the three layouts on the recording printer, a real
// PDF of each, and the register numbering after a first print.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPlainTextDocumentLayout>
#include <QTemporaryDir>
#include <QTextBlock>
#include <sys/stat.h>

#include "cp1250.h"
#include "drukarka_qt.h"
#include "memo_pliki.h"
#include "zaswiadczenia.h"
#include "zaswiadczenia_okno.h"

namespace {
using W = WywolanieDrukarki;
// Expected coordinates are written in units and multiplied by D before they are compared with
// printer dots.
constexpr int D = 12;  // dots a unit at 300 dpi
// Style flags are combined with OR: BI is bold together with italic.
constexpr unsigned P = StylZwykly, B = StylPogrubiony, BI = StylPogrubiony | StylPochylony;

// Character heights at 300 dpi by point size.
int Wysokosc(int punkty) { return -static_cast<int>(std::lround(punkty * 300 / 72.0)); }

// A dotted fill line, drawn at the same position as the label placed on it.
const QString kKropki(163, QLatin1Char('.'));
const QString kPodtytulBhp = QStringLiteral("o ukończeniu szkolenia w dziedzinie bezpieczeństwa i higieny pracy");

// One expected printer call: x and y apply to every kind, x2 and y2 only to rectangles, and the
// text fields only to text.
struct Oczekiwany {
  W::Rodzaj rodzaj;
  int x, y;           // units
  int x2 = 0, y2 = 0; // rectangle
  QString tekst = {};
  int punkty = 0;
  unsigned styl = P;
};

Oczekiwany Tekst(int x, int y, const QString& t, int punkty, unsigned styl) {
  return {W::Tekst, x, y, 0, 0, t, punkty, styl};
}

// The footer at T = L = 10, for the number `numer`.
std::vector<Oczekiwany> Stopka(const QString& numer) {
  // The footer in drawing order. Its vertical positions are fixed, and the date is the course end
  // date followed by " r".
  return {
      Tekst(10, 243, QString(36, '-') + ", dnia  " + QString(29, '-'), 10, P),
      Tekst(20, 247, "  (miejscowość)" + QString(50, ' ') + "(data wystawienia zaświadczenia)", 6, P),
      Tekst(13, 240, "Gdańsk", 10, B),
      Tekst(70, 240, "07-03-2012 r", 10, B),
      Tekst(10, 255, "Nr zaświadczenia wg rejestru ", 10, B),
      Tekst(63, 255, numer, 10, B),
      Tekst(140, 240, "mgr Jan Nowak", 10, B),
      Tekst(130, 265, QString(46, '.'), 10, P),
      Tekst(135, 268, "Podpis i pieczęć osoby upoważnionej", 6, P),
      Tekst(140, 271, "przez organizatora szkolenia", 6, P),
  };
}

// Counter "7" with suffix "/A" for the BHP admin type makes the printed number "7 /A"; the other
// types have empty counters.
struct Druk : OknoZaswiadczen {
  void SetUp() override {
    OknoZaswiadczen::SetUp();
    TParametryPanelu panel;
    panel.podpis_wystawcy = "mgr Jan Nowak";
    panel.miejscowosc_wystawcy = "Gdańsk";
    panel.bhp_admin = "7";
    panel.bhp_admin_roz = "/A";
    Ustaw(panel);
    // A course with a file: numbering writes it again without asking.
    okno->SaveDialog1.FileName = Plik("kurs.szk");
  }
  // Opens row 1 of type `typ` with two lines in each memo.
  void Przygotuj(const QString& typ, const QString& numer = QString()) {
    // Memo9 ends in a newline, so the test also checks that its empty last line is not printed.
    Uczestnik(1, typ, numer);
    Otworz(1);
    ASSERT_TRUE(Otwarty()) << dialogi.bledy.join("|").toStdString();
    okno->Memo7->setPlainText("Tytuł 1\nTytuł 2");
    okno->Memo9->setPlainText("Cel 1\nCel 2\n");
    okno->Memo8->setPlainText("Stopka 1\nStopka 2");
  }
  // The call counts must match before anything else. Text calls are then compared on position,
  // text, font name, height and style; rectangles are compared on their two corners; for the other
  // kinds only the kind is checked.
  void Porownaj(const std::vector<Oczekiwany>& oczekiwane) const {
    ASSERT_EQ(drukarka.zapis.size(), oczekiwane.size());
    for (std::size_t i = 0; i < oczekiwane.size(); ++i) {
      const W& w = drukarka.zapis[i];
      const Oczekiwany& o = oczekiwane[i];
      SCOPED_TRACE(testing::Message() << "call " << i << " " << o.tekst.toStdString());
      ASSERT_EQ(w.rodzaj, o.rodzaj);
      if (o.rodzaj == W::Tekst) {
        EXPECT_EQ(w.x1, o.x * D);
        EXPECT_EQ(w.y1, o.y * D);
        EXPECT_EQ(w.tekst, o.tekst);
        EXPECT_EQ(w.czcionka.nazwa, "Arial");
        EXPECT_EQ(w.czcionka.wysokosc, Wysokosc(o.punkty));
        EXPECT_EQ(w.czcionka.styl, o.styl);
      } else if (o.rodzaj == W::Prostokat) {
        EXPECT_EQ(QRect(QPoint(w.x1, w.y1), QPoint(w.x2, w.y2)), QRect(QPoint(o.x * D, o.y * D), QPoint(o.x2 * D, o.y2 * D)));
      }
    }
  }
  // Returns the first text call with exactly this text, or nullptr when there is none.
  const W* Znajdz(const QString& tekst) const {
    for (const W& w : drukarka.zapis)
      if (w.rodzaj == W::Tekst && w.tekst == tekst) return &w;
    return nullptr;
  }
  QPoint Miejsce(const QString& tekst) const {
    const W* w = Znajdz(tekst);
    // (-1,-1) cannot be a match, so a missing text fails the comparison and shows up in the
    // output.
    return w ? QPoint(w->x1, w->y1) : QPoint(-1, -1);
  }
};

TEST_F(Druk, UkladBhpPrzyDomyslnychMarginesach) {
  Przygotuj("BHP admin");
  Drukuj();
  ASSERT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join("|").toStdString();
  std::vector<Oczekiwany> o = {
      {W::Poczatek, 0, 0},
      Tekst(10, -3, QString(49, '-'), 8, P),
      Tekst(10, 0, "    (nazwa organizatora szkolenia)", 8, P),
      {W::Prostokat, 10, 5, 190, 275},
      Tekst(75, 10, "Zaświadczenie", 18, P),
      Tekst(35, 19, kPodtytulBhp, 12, B),
      Tekst(10, 39, kKropki, 10, P),
      Tekst(10, 39, "Pan(i)", 10, P),
      Tekst(30, 37, "Jan1 Kowalski1", 12, BI),
      Tekst(10, 49, kKropki, 10, P),
      Tekst(10, 49, "Urodzony(a) dnia ", 10, P),
      Tekst(45, 47, "01-02-1970, Łódź", 10, BI),
      Tekst(10, 59, "Ukończył(a)", 10, P),
      Tekst(35, 59, "Tytuł 1", 10, BI),
      Tekst(35, 64, "Tytuł 2", 10, BI),
      Tekst(10, 79, "Zorganizowane w formie", 10, P),
      Tekst(48, 77, "1)", 8, P),
      Tekst(51, 79, ":", 10, P),
      Tekst(60, 79, "seminarium", 10, BI),
      Tekst(10, 84, "Przez :", 10, P),
      Tekst(25, 84, "Ośrodek Szkoleń BHP Kraków", 10, BI),
      Tekst(10, 89, "W okresie od dnia ", 10, P),
      Tekst(45, 89, "05-03-2012", 10, BI),
      Tekst(70, 89, " do dnia ", 10, P),
      Tekst(90, 89, "07-03-2012", 10, BI),
      Tekst(10, 104, "Celem szkolenia było :", 10, P),
      Tekst(10, 109, "Cel 1", 10, BI),
      Tekst(10, 114, "Cel 2", 10, BI),
      Tekst(10, 225, "Stopka 1", 8, P),
      Tekst(10, 228, "Stopka 2", 8, P),
  };
  // The register number is the counter, a space and the suffix: "7" + " " + "/A".
  for (const Oczekiwany& s : Stopka("7 /A")) o.push_back(s);
  o.push_back({W::Koniec, 0, 0});
  Porownaj(o);
  // The font is left at Arial 10 regular for the next print.
  EXPECT_EQ(drukarka.Czcionka.wysokosc, Wysokosc(10));
  EXPECT_EQ(drukarka.Czcionka.styl, unsigned(P));
}

// The first-aid and fire-safety layouts share a heading and personal lines; the subtitle and the
// lines after the date differ, and there are no organiser or title lines.
TEST_F(Druk, UkladyPierwszejPomocyIOchronyPrzeciwpozarowej) {
  struct Przypadek {
    const char* typ;
    Oczekiwany podtytul;
    std::vector<Oczekiwany> dalej;  // after the date of the course
  };
  const Przypadek tabela[] = {
      {"PPOMOC",
       Tekst(51, 30, "udzielenia pierwszej pomocy przedmedycznej", 12, B),
       {
           Tekst(10, 99, kKropki, 10, P),
           Tekst(10, 99, "Forma szkolenia", 10, P),
           Tekst(45, 97, "zajęcia teoretyczne oraz praktyczne w formie ćwiczeń", 12, BI),
           // The goals begin on the line of the form of training.
           Tekst(10, 99, "Cel 1", 10, BI),
           Tekst(10, 104, "Cel 2", 10, BI),
       }},
      {"PPOŻ",
       Tekst(70, 30, "ochrony przeciwpożarowej", 12, B),
       {
           Tekst(10, 104, "Cel szkolenia :", 10, P),
           Tekst(10, 109, "Cel 1", 10, BI),
           Tekst(10, 114, "Cel 2", 10, BI),
       }},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.typ);
    // The recorder is reused by each case, so it is cleared before each print.
    drukarka.zapis.clear();
    Przygotuj(QString::fromUtf8(p.typ));
    Drukuj();
    std::vector<Oczekiwany> o = {
        {W::Poczatek, 0, 0},
        {W::Prostokat, 10, 5, 190, 275},
        Tekst(75, 10, "Zaświadczenie", 18, P),
        Tekst(65, 23, "o odbyciu szkolenia w zakresie", 12, B),
        p.podtytul,
        Tekst(10, 69, kKropki, 10, P),
        Tekst(10, 69, "Imię i nazwisko uczestnika szkolenia", 10, P),
        Tekst(75, 67, "Jan1 Kowalski1", 12, BI),
        Tekst(10, 79, kKropki, 10, P),
        Tekst(10, 79, "Data i miejsce urodzenia", 10, P),
        Tekst(60, 77, "01-02-1970, Łódź", 12, BI),
        Tekst(10, 89, kKropki, 10, P),
        Tekst(10, 89, "Data szkolenia", 10, P),
        Tekst(40, 87, "07-03-2012", 12, BI),
    };
    o.insert(o.end(), p.dalej.begin(), p.dalej.end());
    o.push_back(Tekst(10, 225, "Stopka 1", 8, P));
    o.push_back(Tekst(10, 228, "Stopka 2", 8, P));
    // An empty counter with an empty suffix still gives the number " ": empty, then a space, then
    // empty.
    for (const Oczekiwany& s : Stopka(" ")) o.push_back(s);
    o.push_back({W::Koniec, 0, 0});
    Porownaj(o);
    Wykonaj(*okno, &Tbaza_f::SpeedButton29Click);
  }
}

// Only the leading digits of a margin are read, so "20xyz" gives 20. Compared with the default
// layout, the body moves 20 units down and 10 units right.
TEST_F(Druk, InneMarginesyPrzesuwajaTrescAleNieStopke) {
  TMarginesy m;
  m.mg = "30";
  m.ml = "20xyz";  // digits followed by anything else
  Ustaw(m);
  Przygotuj("BHP kier");
  okno->Memo7->clear();
  Drukuj();
  // The organiser line goes from (10,-3) by default to (20,17) here.
  EXPECT_EQ(Miejsce(QString(49, '-')), QPoint(20 * D, 17 * D));
  EXPECT_EQ(Miejsce("    (nazwa organizatora szkolenia)"), QPoint(20 * D, 20 * D));
  const auto ramki = drukarka.Prostokaty();
  ASSERT_EQ(ramki.size(), 1u);
  // Only the top edge of the frame follows the top margin; the left, right and bottom edges stay
  // fixed.
  EXPECT_EQ(QRect(QPoint(ramki[0].x1, ramki[0].y1), QPoint(ramki[0].x2, ramki[0].y2)),
            QRect(QPoint(10 * D, 25 * D), QPoint(190 * D, 275 * D)));
  EXPECT_EQ(Miejsce("Zaświadczenie"), QPoint(85 * D, 30 * D));
  EXPECT_EQ(Miejsce("Pan(i)"), QPoint(20 * D, 59 * D));
  // No title lines: the form of training stands 10 units below "Ukończył(a)".
  EXPECT_EQ(Miejsce("Ukończył(a)"), QPoint(20 * D, 79 * D));
  // With no title lines, the form of training is at 79 + 10 = 89.
  EXPECT_EQ(Miejsce("Zorganizowane w formie"), QPoint(20 * D, 89 * D));
  // The footer memo lines follow the left margin but keep their fixed vertical position.
  EXPECT_EQ(Miejsce("Stopka 1"), QPoint(20 * D, 225 * D));
  EXPECT_EQ(Miejsce("Nr zaświadczenia wg rejestru "), QPoint(20 * D, 255 * D));
  // The signature block on the right ignores both margins.
  EXPECT_EQ(Miejsce("mgr Jan Nowak"), QPoint(140 * D, 240 * D));
  EXPECT_EQ(Miejsce(QString(46, '.')), QPoint(130 * D, 265 * D));
  EXPECT_EQ(Miejsce("Podpis i pieczęć osoby upoważnionej"), QPoint(135 * D, 268 * D));
}

// Margins are clamped to ±1000 units and logo values to ±100000, and "0x10" reads as 0, so the
// logo has zero height.
TEST_F(Druk, OgromneMarginesyILogoSaOgraniczone) {
  TMarginesy m;
  m.mg = "9999999999";
  m.ml = "-9999999999";
  Ustaw(m);
  const QString jpg = Logo();
  TParametryLogo l;
  l.x = "9999999999";
  l.y = "-9999999999";
  l.dx = "9999999999";
  l.dy = "0x10";  // no hexadecimal: 0
  l.sciezka = jpg;
  Ustaw(l);
  Przygotuj("BHP admin");
  Drukuj();
  ASSERT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join("|").toStdString();
  const auto obrazy = drukarka.Rodzaju(W::Obraz);
  ASSERT_EQ(obrazy.size(), 1u);
  EXPECT_EQ(QRect(QPoint(obrazy[0].x1, obrazy[0].y1), QPoint(obrazy[0].x2, obrazy[0].y2)),
            QRect(QPoint(100000, -100000), QPoint(200000, -100000)));
  // The left margin clamps to -1000, so the title moves from 75 by -1010 to -935; the top clamps
  // to 1000, so "Pan(i)" goes from 39 to 1029.
  EXPECT_EQ(Miejsce("Zaświadczenie"), QPoint(-935 * D, 1000 * D));
  EXPECT_EQ(Miejsce("Pan(i)"), QPoint(-1000 * D, 1029 * D));
  // The footer stays where it is.
  EXPECT_EQ(Miejsce("mgr Jan Nowak"), QPoint(140 * D, 240 * D));
}

TEST_F(Druk, LogoWPunktachDrukarkiPrzedRamkaIRamkaIWylaczone) {
  const QString jpg = Logo();
  // The logo values are used as given: the expected rectangle is the same at 300 and 600 dpi.
  TParametryLogo l;  // 100, 100, 250, 50
  l.sciezka = jpg;
  Ustaw(l);
  Przygotuj("BHP rob");
  for (int dpi : {300, 600}) {
    SCOPED_TRACE(dpi);
    drukarka.dpiX = drukarka.dpiY = dpi;
    drukarka.zapis.clear();
    Drukuj();
    // Expected order: start, logo, organiser line, caption, frame, title.
    ASSERT_GE(drukarka.zapis.size(), 6u);
    const W& o = drukarka.zapis[1];
    ASSERT_EQ(o.rodzaj, W::Obraz);
    EXPECT_EQ(QRect(QPoint(o.x1, o.y1), QPoint(o.x2, o.y2)), QRect(QPoint(1000, 1000), QPoint(3500, 1500)));
    // The organiser line, then the frame that covers a logo inside it, then the title.
    EXPECT_EQ(drukarka.zapis[2].tekst, QString(49, '-'));
    EXPECT_EQ(drukarka.zapis[3].tekst, "    (nazwa organizatora szkolenia)");
    EXPECT_EQ(drukarka.zapis[4].rodzaj, W::Prostokat);
    EXPECT_EQ(drukarka.zapis[5].tekst, "Zaświadczenie");
  }
  drukarka.dpiX = drukarka.dpiY = 300;
  // With the frame off, the logo still prints; with the logo off, no image is drawn.
  okno->ramka->setChecked(false);
  drukarka.zapis.clear();
  Drukuj();
  EXPECT_EQ(drukarka.Rodzaju(W::Obraz).size(), 1u);
  EXPECT_TRUE(drukarka.Prostokaty().empty());
  okno->logo->setChecked(false);
  drukarka.zapis.clear();
  Drukuj();
  EXPECT_TRUE(drukarka.Rodzaju(W::Obraz).empty());
  EXPECT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join("|").toStdString();
}

// A long paragraph followed by 40 short items: the printed goal lines must be exactly the lines
// the memo shows on the screen, including how the paragraph wraps.
TEST_F(Druk, CelySzerszeIDluzszeOdPolaDrukowaneJakNaEkranie) {
  Przygotuj("BHP admin");
  QString akapit;
  for (int i = 0; i < 30; ++i) akapit += QStringLiteral("zapoznanie\u00a0z przepisami bezpieczeństwa ");
  QString tekst = akapit.trimmed();
  for (int i = 0; i < 40; ++i) tekst += QStringLiteral("\n%1. punkt programu").arg(i + 1);
  okno->Memo9->setPlainText(tekst + "\n");
  const QStringList linie = LinieMemo(okno->Memo9);
  // More than 41 lines means the paragraph wraps into at least two lines.
  ASSERT_GT(linie.size(), 41);
  EXPECT_EQ(linie.last(), "40. punkt programu");  // the empty last line does not count
  // The wrapped paragraph, rejoined, is the paragraph: nothing lost or changed.
  QString zlaczone;
  // The lines before the last 40 are the wrapped pieces of the paragraph; rejoined, they keep
  // every space and the non-breaking space.
  for (int i = 0; i < linie.size() - 40; ++i) zlaczone += linie[i];
  EXPECT_EQ(zlaczone, akapit.trimmed());
  EXPECT_TRUE(zlaczone.contains(QChar(0xa0)));

  // The lines the memo shows on the screen are the lines printed.
  okno->show();
  QApplication::processEvents();
  auto* uklad = qobject_cast<QPlainTextDocumentLayout*>(okno->Memo9->document()->documentLayout());
  ASSERT_NE(uklad, nullptr);
  QStringList naEkranie;
  for (QTextBlock b = okno->Memo9->document()->begin(); b.isValid(); b = b.next()) {
    // Blocks that have not been laid out yet have no lines, so their layout is forced here.
    uklad->ensureBlockLayout(b);
    for (int i = 0; i < b.layout()->lineCount(); ++i)
      naEkranie << b.text().mid(b.layout()->lineAt(i).textStart(), b.layout()->lineAt(i).textLength());
  }
  // The trailing newline leaves an empty last block, which LinieMemo leaves out.
  ASSERT_EQ(naEkranie.last(), "");
  naEkranie.removeLast();
  EXPECT_EQ(naEkranie, linie);
  EXPECT_EQ(LinieMemo(okno->Memo9), linie);

  Drukuj();
  std::vector<W> cele;
  // Goal lines are picked out by their bold-italic style, their x of 10 and a y from 109 on.
  for (const W& w : drukarka.Teksty())
    if (w.czcionka.styl == BI && w.x1 == 10 * D && w.y1 >= 109 * D) cele.push_back(w);
  ASSERT_EQ(cele.size(), std::size_t(linie.size()));
  for (std::size_t i = 0; i < cele.size(); ++i) {
    EXPECT_EQ(cele[i].tekst, linie[i]);
    EXPECT_EQ(cele[i].y1, (109 + 5 * int(i)) * D);
  }
  // Running on over the footer, on the one page.
  EXPECT_GT(cele.back().y1, 243 * D);
  EXPECT_EQ(drukarka.Strony(), 1);
}

TEST_F(Druk, PrawdziwyPdfKazdegoTypu) {
  QTemporaryDir katalog;
  const char* typy[] = {"BHP admin", "PPOMOC", "PPOŻ"};
  for (const char* typ : typy) {
    SCOPED_TRACE(typ);
    // The PDF is named after the first four characters of the type.
    const QString plik = katalog.filePath(QStringLiteral("%1.pdf").arg(QString::fromUtf8(typ).left(4)));
    DrukarkaQt pdf;
    // A real PDF is printed at 600 dpi; the recorder is restored before the assertions, so a
    // failure does not leave the PDF printer in place.
    pdf.DrukujDoPdf(plik, 600);
    ZastapDrukarke(&pdf);
    Przygotuj(QString::fromUtf8(typ), "1/2012");
    // First aid prints its first goal line over the form of training.
    okno->Memo9->setPlainText("Cele:\nZapoznanie z przepisami żółć");
    Drukuj();
    ZastapDrukarke(&drukarka);
    ASSERT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join("|").toStdString();
    const QString tekst = TekstZPdf(plik);
    // The extracted text holds one form feed per page, so one form feed means a single page.
    EXPECT_EQ(tekst.count(QLatin1Char('\f')), 1) << "one page";
    for (const char* t : {"Zaświadczenie", "Jan1 Kowalski1", "Zapoznanie z przepisami żółć", "Stopka 1", "Gdańsk",
                          "Nr zaświadczenia wg rejestru", "Podpis i pieczęć osoby upoważnionej", "mgr Jan Nowak"})
      EXPECT_TRUE(tekst.contains(QString::fromUtf8(t))) << t;
    const bool bhp = QByteArray(typ).startsWith("BHP");
    EXPECT_EQ(tekst.contains("Ośrodek Szkoleń BHP Kraków"), bhp);
    EXPECT_EQ(tekst.contains("Tytuł 1"), bhp);
    EXPECT_EQ(tekst.contains("udzielenia pierwszej pomocy przedmedycznej"), QByteArray(typ) == "PPOMOC");
    EXPECT_EQ(tekst.contains("ochrony przeciwpożarowej"), QByteArray(typ) == "PPOŻ");
    Wykonaj(*okno, &Tbaza_f::SpeedButton29Click);
  }
}

// ---------------------------------------------------------------- numbering

TEST(NastepnyNumer, LiczbaDziesietnaPlusJeden) {
  // Leading spaces and one sign are read, then decimal digits up to the first other character, and
  // one is added. With no digits the result is 1. Digits followed by more text lose the sign.
  // Large values carry past 64 bits; a 21-digit sum is cut to its first 20 digits.
  const std::pair<const char*, const char*> tabela[] = {
      {"007", "8"},
      {"12/08", "13"},
      {"", "1"},
      {"abc", "1"},
      {"0x10", "1"},
      {"$10", "1"},
      {"  41", "42"},
      {"+5", "6"},
      {"-5", "-4"},
      {"-1", "0"},
      {"-0", "1"},
      {"-5/2012", "6"},  // digits followed by more: without the sign
      {"- 5", "1"},
      {"199", "200"},
      {"9223372036854775807", "9223372036854775808"},
      {"18446744073709551615", "18446744073709551616"},
      {"99999999999999999999", "10000000000000000000"},  // 21 digits cut to 20
  };
  for (const auto& [licznik, nastepny] : tabela)
    EXPECT_EQ(zaswiadczenia::NastepnyNumer(licznik), nastepny) << licznik;
}

// Three rows are saved to a course file, so numbering can write the file again without a save
// dialog.
struct Numeracja : Druk {
  // A course read from a file, so that numbering writes it again without a dialog.
  void Kurs() {
    okno->zaklad1->setText("Huta Łabędy");
    Uczestnik(1, "BHP kier");
    Uczestnik(2, "BHP rob");
    Uczestnik(3, "BHP kier");
    Zapisz("huta.szk");
  }
  // Works on a copy: it removes n bytes at offset so the rest of a file can be compared while one
  // 21-byte field is ignored.
  static QByteArray Bez(QByteArray b, int offset, int n) { return b.remove(offset, n); }
};

// A row that already has a number is reprinted with it: no file changes and the cell keeps its
// value.
TEST_F(Numeracja, PonownyWydrukNicNieZapisuje) {
  Kurs();
  okno->lista->UstawKomorke(8, 2, "12/2011 R");
  Zapisz("huta.szk");
  const auto przed = Pliki();
  Otworz(2);
  Drukuj();
  EXPECT_EQ(Znajdz("12/2011 R") != nullptr, true);
  EXPECT_EQ(Pliki(), przed);
  EXPECT_EQ(okno->lista->Cells(8, 2), "12/2011 R");
}

// In mode 0 every type uses the common counter in numerator.dat: its first 21 bytes change, and
// panel.dat is left byte for byte as it was.
TEST_F(Numeracja, WspolnyZmieniaTylkoNumeratorAPanelZapisujeBezZmian) {
  Kurs();
  TNumerator n;
  n.nr_wspolny = "007";
  n.rodzaj_numeratora = 0;
  Ustaw(n);
  // Bytes past a text's length are carried over as they are.
  QByteArray panel = drzewo->Czytaj("Admini/panel.dat");
  // Bytes written past the stored texts, to check that they survive.
  panel[42 + 15] = 'x';
  panel[250] = 'y';
  drzewo->Zapisz("Admini/panel.dat", panel);
  const QByteArray numeratorPrzed = drzewo->Czytaj("Admini/numerator.dat");
  const auto przed = Pliki();

  Otworz(1);
  Drukuj();
  ASSERT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join("|").toStdString();
  // The printed number is "007" followed by a space; no type suffix is added.
  ASSERT_NE(Znajdz("007 "), nullptr);
  EXPECT_EQ(okno->lista->Cells(8, 1), "007 ");
  EXPECT_EQ(Numerator().nr_wspolny, "8");
  EXPECT_EQ(Numerator().rodzaj_numeratora, 0);
  EXPECT_EQ(Bez(drzewo->Czytaj("Admini/numerator.dat"), 0, 21), Bez(numeratorPrzed, 0, 21));
  EXPECT_EQ(drzewo->Czytaj("Admini/panel.dat"), panel);
  EXPECT_EQ(TDaneSzkolenia::Czytaj(Plik("huta.szk")).Komorka(8, 1), "007 ");
  auto po = Pliki();
  EXPECT_EQ(po.keys(), przed.keys());
  for (const QString& k : przed.keys())
    if (k != "Admini/numerator.dat" && k != "Szkolenia/huta.szk") EXPECT_EQ(po[k], przed[k]) << k.toStdString();

  // The label is not refreshed; the next opening shows the advanced counter.
  EXPECT_EQ(okno->Label57->text(), "007 ");
  EXPECT_EQ(okno->nr_wspolny->text(), "007");
  Wykonaj(*okno, &Tbaza_f::SpeedButton29Click);
  Otworz(2);
  // The next opening reads the advanced counter, "8", followed by a space.
  EXPECT_EQ(okno->Label57->text(), "8 ");
}

// Each case gives the stored mode, the row, the offset of that type's 21-byte field in panel.dat,
// the expected number and the next counter.
TEST_F(Numeracja, OddzielnyZmieniaTylkoPoleSwojegoTypu) {
  Kurs();
  Uczestnik(4, "PPOMOC");
  Uczestnik(5, "PPOŻ");
  TParametryPanelu p;
  p.bhp_admin = "100";
  p.bhp_rob = "9223372036854775807";
  p.bhp_kier = "12/08";
  p.ppomoc = "abc";
  p.ppoz = "0x10";
  p.bhp_kier_roz = "/K";
  p.bhp_rob_roz = "/R";
  p.podpis_wystawcy = "mgr Jan Nowak";
  Ustaw(p);
  struct Przypadek {
    int tryb, wiersz, offset;
    const char* numer;
    const char* nastepny;
  };
  // Any stored mode but 0 numbers each type on its own, and advances that type's counter.
  const Przypadek tabela[] = {{1, 1, 42, "12/08 /K", "13"},
                              {1, 2, 21, "9223372036854775807 /R", "9223372036854775808"},
                              {2, 4, 63, "abc ", "1"},
                              {7, 5, 84, "0x10 ", "1"}};
  for (const Przypadek& c : tabela) {
    SCOPED_TRACE(c.numer);
    TNumerator n;
    n.nr_wspolny = "50";
    n.rodzaj_numeratora = c.tryb;
    Ustaw(n);
    const QByteArray przed = drzewo->Czytaj("Admini/panel.dat");
    const QByteArray numerator = drzewo->Czytaj("Admini/numerator.dat");
    Otworz(c.wiersz);
    Drukuj();
    ASSERT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join("|").toStdString();
    EXPECT_EQ(okno->lista->Cells(8, c.wiersz), c.numer);
    const QByteArray po = drzewo->Czytaj("Admini/panel.dat");
    // Only the field of the row's type changes; numerator.dat is not touched.
    EXPECT_EQ(Bez(po, c.offset, 21), Bez(przed, c.offset, 21));
    EXPECT_EQ(cp1250::czytajString(po, c.offset, 20), c.nastepny);
    EXPECT_EQ(drzewo->Czytaj("Admini/numerator.dat"), numerator);
    Wykonaj(*okno, &Tbaza_f::SpeedButton29Click);
  }
  // The third row, of the first row's type, gets the next number.
  Otworz(3);
  // Row 3 has the same type as row 1, so it gets the counter row 1 advanced, "13", with its
  // suffix.
  EXPECT_EQ(okno->Label57->text(), "13 /K");
}

TEST_F(Numeracja, AnulowanyZapisKursuIPustyNumer) {
  // A new course, never saved: numbering asks for the file.
  okno->SaveDialog1.FileName.clear();
  Uczestnik(1, "PPOŻ");
  Otworz(1);
  EXPECT_EQ(okno->Label57->text(), " ");
  // Queued answers: yes to printing, cancel to the save dialog.
  dialogi.Tak();
  dialogi.Anuluj();
  Wykonaj(*okno, &Tbaza_f::SpeedButton28Click);
  EXPECT_EQ(dialogi.zapis, (QStringList{"drukuj", "zapisz"}));
  EXPECT_TRUE(dialogi.bledy.isEmpty());
  EXPECT_TRUE(QDir(drzewo->Sciezka("Szkolenia")).entryList(QDir::Files).isEmpty());
  EXPECT_EQ(okno->lista->Cells(8, 1), " ");
  // The counter still advances and the row gets " ", even though the course was never saved.
  EXPECT_EQ(Panel().ppoz, "1");

  // The blank counts as a number: printing again is a reprint.
  dialogi.zapis.clear();
  // A blank cell still counts as a number, so this is a reprint: only the print question is asked
  // and the counter stays at "1".
  Drukuj();
  EXPECT_EQ(dialogi.zapis, QStringList{"drukuj"});
  EXPECT_EQ(Panel().ppoz, "1");
}

TEST_F(Numeracja, KursZapisanyZOknemGdyNieMaNazwy) {
  okno->SaveDialog1.FileName.clear();
  okno->zaklad1->setText("Huta");
  Uczestnik(1, "BHP admin");
  Otworz(1);
  dialogi.Tak();
  dialogi.Plik(Plik("nowy.szk"));
  Wykonaj(*okno, &Tbaza_f::SpeedButton28Click);
  ASSERT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join("|").toStdString();
  EXPECT_EQ(TDaneSzkolenia::Czytaj(Plik("nowy.szk")).Komorka(8, 1), "7 /A");
  EXPECT_EQ(Panel().bhp_admin, "8");
  // After the save dialog, the working directory is back at the root.
  EXPECT_EQ(QDir::currentPath(), QDir(drzewo->Korzen()).absolutePath());
}

// The course file cannot be written, yet the row keeps "5 " and the counter moves to 6, so no
// number is given out twice.
TEST_F(Numeracja, NieudanyZapisKursuNiePowtarzaNumeru) {
  Kurs();
  TParametryPanelu p;
  p.bhp_kier = "5";
  Ustaw(p);
  // The course file's name now names a folder.
  QFile::remove(Plik("huta.szk"));
  ASSERT_TRUE(QDir().mkpath(Plik("huta.szk")));
  Otworz(1);
  Drukuj();
  ASSERT_EQ(dialogi.bledy.size(), 1);
  EXPECT_EQ(okno->lista->Cells(8, 1), "5 ");
  EXPECT_EQ(Panel().bhp_kier, "6");
  Wykonaj(*okno, &Tbaza_f::SpeedButton29Click);

  Otworz(3);
  EXPECT_EQ(okno->Label57->text(), "6 ");
  Wykonaj(*okno, &Tbaza_f::SpeedButton29Click);
  Otworz(1);
  EXPECT_EQ(okno->Label57->text(), "5 ");  // the row keeps the number it was printed with
}

// Two errors are expected in order: the course save, then the missing numerator. The stat calls
// compare the inode of panel.dat before and after the print.
TEST_F(Numeracja, BladKursuIBladNumeratoraOba) {
  Kurs();
  TNumerator n;
  n.rodzaj_numeratora = 0;
  Ustaw(n);
  QFile::remove(Plik("huta.szk"));
  ASSERT_TRUE(QDir().mkpath(Plik("huta.szk")));
  Otworz(1);
  QFile::remove(drzewo->Sciezka("Admini/numerator.dat"));
  struct stat przed {};
  ASSERT_EQ(::stat(drzewo->Sciezka("Admini/panel.dat").toLocal8Bit().constData(), &przed), 0);
  Drukuj();
  ASSERT_EQ(dialogi.bledy.size(), 2);
  EXPECT_NE(dialogi.bledy[0], "File not found");
  EXPECT_EQ(dialogi.bledy[1], "File not found");
  struct stat po {};
  ASSERT_EQ(::stat(drzewo->Sciezka("Admini/panel.dat").toLocal8Bit().constData(), &po), 0);
  EXPECT_EQ(po.st_ino, przed.st_ino) << "panel.dat was written";
  EXPECT_FALSE(QFile::exists(drzewo->Sciezka("Admini/numerator.dat")));
}

TEST_F(Numeracja, BezNumeracjiGdyWydrukSiePrzerwieLubZostanieAnulowany) {
  Kurs();
  const auto przed = Pliki();
  Otworz(1);
  // Answering no to the print question means nothing reaches the printer.
  dialogi.Nie();
  Wykonaj(*okno, &Tbaza_f::SpeedButton28Click);
  EXPECT_TRUE(drukarka.zapis.empty());

  // The hook throws on the goals heading, so printing stops partway through with a Przerwanie
  // call: no number is given and no file changes.
  drukarka.przed = [](const W& w) {
    if (w.rodzaj == W::Tekst && w.tekst == "Celem szkolenia było :") throw Blad(QStringLiteral("Printer error"));
  };
  Drukuj();
  EXPECT_EQ(dialogi.bledy, QStringList{"Printer error"});
  EXPECT_EQ(drukarka.zapis.back().rodzaj, W::Przerwanie);
  EXPECT_FALSE(drukarka.Drukuje());
  EXPECT_EQ(okno->lista->Cells(8, 1), "");
  EXPECT_EQ(Pliki(), przed);
}

// A missing margin file is reported before the print dialog; a missing panel file is reported
// after it, before any printer call, and no number is given.
TEST_F(Numeracja, BrakUstawienWydrukuPrzedDokumentem) {
  Kurs();
  Otworz(1);
  QFile::remove(drzewo->Sciezka("Admini/margines.dat"));
  dialogi.zapis.clear();
  Wykonaj(*okno, &Tbaza_f::SpeedButton28Click);
  EXPECT_EQ(dialogi.zapis, QStringList{"blad: File not found"});  // before the print dialog

  drzewo->Zapisz("Admini/margines.dat", TMarginesy().Bajty());
  QFile::remove(drzewo->Sciezka("Admini/panel.dat"));
  dialogi.zapis.clear();
  Drukuj();
  EXPECT_EQ(dialogi.zapis, (QStringList{"drukuj", "blad: File not found"}));
  EXPECT_TRUE(drukarka.zapis.empty());
  EXPECT_EQ(okno->lista->Cells(8, 1), "");
}

TEST_F(Numeracja, DrukIPrzyciskiTrzymajaSieWierszaOtwarcia) {
  Kurs();
  okno->lista->UstawKomorke(6, 2, "01-01-2013");
  okno->lista->UstawKomorke(7, 2, "02-01-2013");
  Otworz(1);
  // The current row and the default type move while the panel is open.
  okno->lista->UstawBiezaca(1, 2);
  okno->typ_szkolenia->UstawIndeks(5);
  Drukuj();
  ASSERT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join("|").toStdString();
  EXPECT_NE(Znajdz(QString(49, '-')), nullptr) << "the health-and-safety layout of row 1";
  EXPECT_NE(Znajdz("07-03-2012 r"), nullptr);
  EXPECT_EQ(Znajdz("02-01-2013 r"), nullptr);
  EXPECT_EQ(okno->lista->Cells(8, 1), " ");
  EXPECT_EQ(okno->lista->Cells(8, 2), "");
  EXPECT_EQ(TDaneSzkolenia::Czytaj(Plik("huta.szk")).Komorka(8, 1), " ");
}

}  // namespace
