/*
 * Drives the training-plan panel of the main window through its buttons and checks what reaches
 * the printer and the files. The Plany fixture opens the panel with SpeedButton23Click, fills
 * Memo4 with the plan and Memo6 with the footer, and prints with SpeedButton27Click into a
 * recording printer whose calls the helpers filter and measure. The tests cover page layout, pages
 * of 43 lines, margins taken from leading digits, settings errors that stop printing, plan files
 * saved and read in Windows-1250 with CRLF, line breaking at the printable edge, and real PDF
 * output read back as text. The helpers share state between calls: drukarka holds the record of
 * the last print, dialogi the scripted answers and errors, and drzewo the folder tree.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "bledy.h"
#include "cp1250.h"
#include "drukarka_qt.h"
#include "drukarka_testowa.h"
#include "memo_pliki.h"
#include "okno_testowe.h"

// Lets googletest show QString values in failure messages as quoted text instead of raw bytes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {
using W = WywolanieDrukarki;
// Expected positions are written in units and scaled by D. For example, the first plan line at 25
// units is expected at y1 = 300 dots.
constexpr int D = 12;  // dots a unit at 300 dpi

struct Plany : OknoTestowe {
  // Built with 300, 300 to match the resolution D assumes. Every helper below reads its record.
  DrukarkaRejestrujaca drukarka{300, 300};

  // The base SetUp runs first because it provides okno, drzewo and dialogi. panel.dat must be
  // written before any print, since a missing panel.dat stops printing with "File not found". Its
  // signature name is the text printed above "Podpis i pieczęć".
  void SetUp() override {
    OknoTestowe::SetUp();
    QDir(drzewo->Korzen()).mkdir(QStringLiteral("Plany"));
    TParametryPanelu panel;
    panel.podpis_wystawcy = QStringLiteral("Jan Żółkiewski");
    ZapiszUstawienie(drzewo->Sciezka("Admini/panel.dat"), panel);
    okno->typ_szkolenia->UstawIndeks(2);
    Otworz();
  }
  void Otworz() { Wykonaj(*okno, &Tbaza_f::SpeedButton23Click); }
  // Only mg2 and ml2 are set. Per MarginesyZPoczatkowychCyfr, mg2 sets the title's top and ml2 the
  // left edge of the title, the plan and the footer.
  void Marginesy(const QString& mg2, const QString& ml2) {
    TMarginesy m;
    m.mg2 = mg2;
    m.ml2 = ml2;
    ZapiszUstawienie(drzewo->Sciezka("Admini/margines.dat"), m);
  }
  // Every line starts with "P", so TekstyPlanu can pick the plan out of the record. For example, 3
  // gives "P1\nP2\nP3".
  void Plan(int linii) {
    QStringList l;
    for (int i = 1; i <= linii; ++i) l << QStringLiteral("P%1").arg(i);
    okno->Memo4->setPlainText(l.join("\n"));
  }
  // Clearing first leaves only this job in the record. dialogi.Tak() is queued because with
  // dialogi.Nie() the same click prints nothing.
  void Drukuj() {
    drukarka.zapis.clear();
    dialogi.Tak();
    Wykonaj(*okno, &Tbaza_f::SpeedButton27Click);
  }
  // Works for plans made by Plan(). A footer or typed line beginning with "P" would also be
  // counted, so tests using this helper keep their footers free of such lines.
  std::vector<W> TekstyPlanu() const {
    std::vector<W> w;
    for (const W& t : drukarka.Teksty())
      if (t.tekst.startsWith("P") && t.tekst != "Plan szkolenia." && t.tekst != "Podpis i pieczęć") w.push_back(t);
    return w;
  }
  // The plan's text lines as printed: between the title and the signature.
  std::vector<W> LiniePlanu() const {
    std::vector<W> w;
    bool tekst = false;
    for (const W& t : drukarka.Teksty()) {
      if (t.tekst == "Plan szkolenia.") tekst = true;
      else if (t.tekst == "Jan Żółkiewski") break;
      else if (tekst) w.push_back(t);
    }
    return w;
  }
  // The footer's lines as printed: everything in Arial 8.
  std::vector<W> LinieStopki() const {
    std::vector<W> w;
    for (const W& t : drukarka.Teksty())
      if (t.czcionka.wysokosc == -33) w.push_back(t);
    return w;
  }
  // The printed lines of a memo whose typed lines were `wpisane`: each typed
  // line in turn, broken where it would pass the printable area's right
  // edge. Each printed line stands at x, its visible end inside that width,
  // and the next word of its typed line would not have fitted behind it.
  void SprawdzLamanie(const std::vector<W>& linie, const QStringList& wpisane, int x) {
    const auto bezOdstepow = [](QString t) {
      while (!t.isEmpty() && t.back() == QLatin1Char(' ')) t.chop(1);
      return t;
    };
    // This is the room left of the area after the left margin. With ml2 "20", the pieces must fit
    // within the area width minus 240 dots.
    const int miejsce = drukarka.SzerokoscObszaru() - x;
    std::size_t i = 0;
    for (const QString& wpisana : wpisane) {
      SCOPED_TRACE(wpisana.toStdString());
      const std::size_t poczatek = i;
      QString razem;
      // Takes printed pieces until their joined length reaches the typed line's length. Then the
      // joined text must equal the typed line exactly.
      do {
        ASSERT_LT(i, linie.size());
        razem += linie[i++].tekst;
      } while (razem.size() < wpisana.size());
      EXPECT_EQ(razem, wpisana);
      for (std::size_t k = poczatek; k < i; ++k) {
        SCOPED_TRACE(linie[k].tekst.toStdString());
        // Measures with the font the piece was printed in, because the printer measures text in
        // its current font.
        drukarka.Czcionka = linie[k].czcionka;
        EXPECT_EQ(linie[k].x1, x);
        // Trailing blanks are left out of the fit, since blanks met at the edge stay at the end of
        // the piece.
        EXPECT_LE(drukarka.SzerokoscTekstu(bezOdstepow(linie[k].tekst)), miejsce);
        if (k + 1 < i) {
          // Takes the next piece's first word, up to its first blank; a piece with no blank counts
          // whole. This word must not have fitted behind the current piece.
          const QString dalej = linie[k + 1].tekst.section(QLatin1Char(' '), 0, 0);
          EXPECT_GT(drukarka.SzerokoscTekstu(linie[k].tekst + dalej), miejsce) << "broken too early";
        }
      }
    }
    EXPECT_EQ(i, linie.size());
  }
  // "Drukuj plan" on the real printer, into a PDF file at 600 dpi.
  void DrukujPdf(DrukarkaQt& pdf, const QString& plik) {
    pdf.DrukujDoPdf(plik, 600);
    ZastapDrukarke(&pdf);
    dialogi.Tak();
    Wykonaj(*okno, &Tbaza_f::SpeedButton27Click);
    ZastapDrukarke(&drukarka);
    ASSERT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join(",").toStdString();
  }
  // Returns the first matching text record, or nullptr. Callers rely on the title and the
  // signature texts appearing once.
  const W* Tekst(const QString& tekst) const {
    for (const W& w : drukarka.zapis)
      if (w.rodzaj == W::Tekst && w.tekst == tekst) return &w;
    return nullptr;
  }
};

TEST_F(Plany, OtwarciePanelu) {
  EXPECT_FALSE(okno->Panel5->isHidden());
  EXPECT_EQ(okno->Label45->text(), "BHP kier");
  EXPECT_TRUE(okno->Label45->alignment() & Qt::AlignRight);
  EXPECT_EQ(okno->SpeedButton23->hint(), "Wydruk planów szkoleń");
  const std::pair<SpeedButton*, const char*> przyciski[] = {{okno->SpeedButton24, "Rezygnuj"},
                                                            {okno->SpeedButton25, "Zapisz plan"},
                                                            {okno->SpeedButton26, "Czytaj plan"},
                                                            {okno->SpeedButton27, "Drukuj plan"}};
  for (const auto& [b, tytul] : przyciski) {
    EXPECT_EQ(b->parentWidget(), okno->Panel5);
    EXPECT_EQ(b->text(), QString::fromUtf8(tytul));
  }
  QStringList etykiety;
  for (const QLabel* l : okno->Panel5->findChildren<QLabel*>()) etykiety << l->text();
  EXPECT_TRUE(etykiety.contains("Plany szkoleń"));
  EXPECT_TRUE(etykiety.contains("Stopka wydruku"));
  // Without "stopka.txt" the footer is empty at every opening.
  EXPECT_TRUE(TekstMemo(okno->Memo6).isEmpty());
  okno->Memo4->setPlainText("plan");
  okno->Memo6->setPlainText("wpisana stopka");
  // The Rezygnuj button hides the panel. The next opening starts with both memos empty again.
  okno->SpeedButton24->click();
  EXPECT_TRUE(okno->Panel5->isHidden());
  okno->typ_szkolenia->UstawTekst("własny typ");
  Otworz();
  EXPECT_EQ(okno->Label45->text(), "własny typ");
  EXPECT_TRUE(TekstMemo(okno->Memo4).isEmpty());
  EXPECT_TRUE(TekstMemo(okno->Memo6).isEmpty());
  // With Memo4 empty, after a tick the save and print buttons are disabled.
  Tik();
  EXPECT_FALSE(okno->SpeedButton25->isEnabled());
  EXPECT_FALSE(okno->SpeedButton27->isEnabled());

  // The file is stored in Windows-1250 with CRLF and a no-break space. In the memo the CRLF
  // becomes "\n" and the no-break space stays.
  drzewo->Zapisz("Admini/stopka.txt", cp1250::koduj(QStringLiteral("Firma Szkoleniowa\r\nul. Długa\u00a01")));
  okno->SpeedButton24->click();
  Otworz();
  EXPECT_EQ(TekstMemo(okno->Memo6), QStringLiteral("Firma Szkoleniowa\nul. Długa\u00a01"));
}

TEST_F(Plany, UkladStronyZDomyslnymiMarginesami) {
  okno->Memo4->setPlainText("Pierwsza\n\nTrzecia");
  okno->Memo6->setPlainText("Stopka 1\nStopka 2");
  Drukuj();
  ASSERT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join(",").toStdString();
  constexpr unsigned P = StylZwykly;
  // The layout in units: title at (20, 5), a rule from (20, 10) to (200, 12), and plan lines every
  // 5 units from 25. The empty typed line is still printed as an empty text at 30. The signature
  // is fixed at x 150 (y 230 and 250), the footer rule runs from 257 to 259, and footer lines fall
  // every 3 units from 260.
  PorownajWywolania(drukarka.zapis, {
      {W::Poczatek, 0, 0, 0, 0, "", 0, P},
      {W::Tekst, 20, 5, 0, 0, "Plan szkolenia.", -58, P},
      {W::Prostokat, 20, 10, 200, 12, "", -58, P},
      {W::Tekst, 20, 25, 0, 0, "Pierwsza", -42, P},
      {W::Tekst, 20, 30, 0, 0, "", -42, P},
      {W::Tekst, 20, 35, 0, 0, "Trzecia", -42, P},
      {W::Tekst, 150, 230, 0, 0, "Jan Żółkiewski", -42, P},
      {W::Tekst, 150, 250, 0, 0, "Podpis i pieczęć", -42, P},
      {W::Prostokat, 20, 257, 200, 259, "", -42, P},
      {W::Tekst, 20, 260, 0, 0, "Stopka 1", -33, P},
      {W::Tekst, 20, 263, 0, 0, "Stopka 2", -33, P},
      {W::Koniec, 0, 0, 0, 0, "", -33, P},
  }, D);
}

TEST_F(Plany, StronyPo43LinieIPodpisNaBiezacej) {
  struct Przypadek {
    int linii;
    int strony;
  };
  // A page that fills with its 43rd line starts a new page even when no line follows. So 42 lines
  // print on 1 page, 43 lines on 2 pages (the signature alone on page 2), and 86 lines on 3 pages.
  for (const Przypadek& p : {Przypadek{42, 1}, {43, 2}, {44, 2}, {86, 3}, {87, 3}}) {
    SCOPED_TRACE(p.linii);
    Plan(p.linii);
    Drukuj();
    ASSERT_TRUE(dialogi.bledy.isEmpty());
    EXPECT_EQ(drukarka.Strony(), p.strony);
    const auto linie = TekstyPlanu();
    ASSERT_EQ(int(linie.size()), p.linii);
    for (int i = 0; i < p.linii; ++i) {
      // For line i the page is i / 43 + 1. Page 1 starts below the title at 25 units and later
      // pages start at 5. For example, i = 44 is on page 2 at y = (5 + 5) × 12 = 120 dots.
      const int strona = i / 43 + 1;
      EXPECT_EQ(linie[i].strona, strona) << i;
      EXPECT_EQ(linie[i].y1, (strona == 1 ? 25 : 5) * D + (i % 43) * 5 * D) << i;
    }
    // Signature, footer rule and footer stand on the page current after the text.
    for (const char* t : {"Jan Żółkiewski", "Podpis i pieczęć"}) {
      const W* w = Tekst(QString::fromUtf8(t));
      ASSERT_TRUE(w);
      EXPECT_EQ(w->strona, p.strony);
    }
    const auto prostokaty = drukarka.Prostokaty();
    // Exactly two rules are drawn: the title rule on page 1 and the footer rule on the last page.
    ASSERT_EQ(prostokaty.size(), 2u);
    EXPECT_EQ(prostokaty[0].strona, 1);
    EXPECT_EQ(prostokaty[1].strona, p.strony);
    // No title on the later pages.
    int tytuly = 0;
    for (const W& w : drukarka.Teksty()) tytuly += w.tekst == "Plan szkolenia.";
    EXPECT_EQ(tytuly, 1);
  }
}

TEST_F(Plany, MarginesyZPoczatkowychCyfr) {
  struct Przypadek {
    const char* mg2;
    const char* ml2;
    int T, L;
  };
  // Only leading digits count, after leading blanks: "  12" gives 12 and "07" gives 7. A sign, "$"
  // or a letter first gives 0, and an oversized number is held at 10000.
  const Przypadek tabela[] = {
      {"5abc", "20", 5, 20},   {"", "", 0, 0},         {"  12", "x7", 12, 0},
      {"-5", "+3", 0, 0},      {"$10", "07", 0, 7},    {"9999999999", "30", 10000, 30},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.mg2);
    Marginesy(QString::fromLatin1(p.mg2), QString::fromLatin1(p.ml2));
    Plan(44);
    okno->Memo6->setPlainText("Stopka");
    Drukuj();
    ASSERT_TRUE(dialogi.bledy.isEmpty());
    const W* tytul = Tekst("Plan szkolenia.");
    ASSERT_TRUE(tytul);
    EXPECT_EQ(tytul->x1, p.L * D);
    EXPECT_EQ(tytul->y1, p.T * D);
    const auto linie = TekstyPlanu();
    ASSERT_EQ(linie.size(), 44u);
    // With 44 lines, the 44th line is the first line of page 2 and stands at the top margin
    // itself. The first line stands 20 units below the top margin.
    EXPECT_EQ(linie[0].y1, (p.T + 20) * D);
    EXPECT_EQ(linie[43].y1, p.T * D);
    EXPECT_EQ(linie[43].x1, p.L * D);
    // The signature keeps its place; the footer follows the left margin.
    EXPECT_EQ(Tekst("Podpis i pieczęć")->x1, 150 * D);
    EXPECT_EQ(Tekst("Podpis i pieczęć")->y1, 250 * D);
    EXPECT_EQ(drukarka.Prostokaty()[1].x1, p.L * D);
    EXPECT_EQ(drukarka.Prostokaty()[1].y1, 257 * D);
    EXPECT_EQ(Tekst("Stopka")->x1, p.L * D);
  }
}

TEST_F(Plany, StopkaWpisanaDrukujeSieINieJestZapisywana) {
  const QByteArray zapisana = cp1250::koduj(QStringLiteral("Stała stopka"));
  drzewo->Zapisz("Admini/stopka.txt", zapisana);
  Otworz();
  QStringList stopka;
  for (int i = 1; i <= 30; ++i) stopka << QStringLiteral("S%1").arg(i);
  okno->Memo6->setPlainText(stopka.join("\n"));
  Plan(3);
  Drukuj();
  ASSERT_TRUE(dialogi.bledy.isEmpty());
  // Printed line by line past the page's end, without a new page.
  EXPECT_EQ(drukarka.Strony(), 1);
  for (int i = 0; i < 30; ++i) {
    const W* w = Tekst(stopka[i]);
    ASSERT_TRUE(w) << i;
    EXPECT_EQ(w->y1, (260 + 3 * i) * D);
    EXPECT_EQ(w->czcionka.wysokosc, -33);
  }
  // The typed footer replaces the file's footer on paper. The file itself is neither printed nor
  // overwritten, and the next opening reloads it.
  EXPECT_EQ(Tekst("Stała stopka"), nullptr);
  EXPECT_EQ(drzewo->Czytaj("Admini/stopka.txt"), zapisana);
  okno->SpeedButton24->click();
  Otworz();
  EXPECT_EQ(TekstMemo(okno->Memo6), "Stała stopka");
}

TEST_F(Plany, BladUstawienNiczegoNieDrukuje) {
  Plan(3);
  // With this answer the click prints nothing and reports no error, even though margines.dat is
  // missing.
  dialogi.Nie();
  QFile::remove(drzewo->Sciezka("Admini/margines.dat"));
  Wykonaj(*okno, &Tbaza_f::SpeedButton27Click);
  EXPECT_TRUE(drukarka.zapis.empty());
  EXPECT_TRUE(dialogi.bledy.isEmpty());

  struct Przypadek {
    const char* plik;
    QByteArray tresc;
    const char* blad;
  };
  const Przypadek tabela[] = {
      {"Admini/margines.dat", {}, "File not found"},
      {"Admini/margines.dat", QByteArray(43, '\0'), "Read beyond end of file"},
      {"Admini/panel.dat", {}, "File not found"},
      {"Admini/panel.dat", QByteArray(271, '\0'), "Read beyond end of file"},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.plik);
    Marginesy("5", "20");
    // Both settings files are rewritten each round because the previous case removed or truncated
    // one of them.
    ZapiszUstawienie(drzewo->Sciezka("Admini/panel.dat"), TParametryPanelu());
    QFile::remove(drzewo->Sciezka(p.plik));
    // A null tresc leaves the file missing. The zero-filled contents are shorter than a settings
    // record, which gives "Read beyond end of file".
    if (!p.tresc.isNull()) drzewo->Zapisz(p.plik, p.tresc);
    dialogi.bledy.clear();
    Drukuj();
    EXPECT_EQ(dialogi.bledy, QStringList{p.blad});
    EXPECT_TRUE(drukarka.zapis.empty());
    // After a settings error no page is recorded and no print job is left open.
    EXPECT_FALSE(drukarka.Drukuje());
  }
}

TEST_F(Plany, ZapisIOdczytPlanu) {
  okno->Memo4->setPlainText(QStringLiteral("Dzień 1\n\nĆwiczenia\u00a0praktyczne"));
  QDir(drzewo->Korzen()).mkdir(QStringLiteral("gdzie"));
  QDir::setCurrent(drzewo->Sciezka("gdzie"));
  // Cancelling the save dialog writes nothing. The dialog options still show the "*.txt" filter
  // and the starting folder "Plany".
  dialogi.Anuluj();
  Wykonaj(*okno, &Tbaza_f::SpeedButton25Click);
  EXPECT_EQ(dialogi.ostatnieOpcje, (OpcjePliku{"Plany szkoleń|*.txt", "*.txt", "Plany", "", true}));
  EXPECT_TRUE(QDir(drzewo->Sciezka("Plany")).entryList(QDir::Files).isEmpty());

  const QString plik = drzewo->Sciezka("Plany/bhp.txt");
  dialogi.Plik(plik);
  Wykonaj(*okno, &Tbaza_f::SpeedButton25Click);
  ASSERT_TRUE(dialogi.bledy.isEmpty());
  // Saved in Windows-1250 with CRLF between lines and no line end after the last one. Afterwards
  // the current directory is the tree's root.
  EXPECT_EQ(drzewo->Czytaj("Plany/bhp.txt"), cp1250::koduj(QStringLiteral("Dzień 1\r\n\r\nĆwiczenia\u00a0praktyczne")));
  EXPECT_EQ(QDir::currentPath(), drzewo->Korzen());

  // A file that cannot be written keeps the plan on screen and the directory.
  QDir::setCurrent(drzewo->Sciezka("gdzie"));
  dialogi.Plik(drzewo->Sciezka("brak/bhp.txt"));
  // A save into a missing folder reports "Cannot create file…" and leaves both the memo and the
  // current directory unchanged.
  Wykonaj(*okno, &Tbaza_f::SpeedButton25Click);
  ASSERT_EQ(dialogi.bledy.size(), 1);
  EXPECT_TRUE(dialogi.bledy[0].startsWith("Cannot create file")) << dialogi.bledy[0].toStdString();
  EXPECT_EQ(LinieMemo(okno->Memo4).size(), 3);
  EXPECT_EQ(QDir::currentPath(), drzewo->Sciezka("gdzie"));

  okno->Memo4->setPlainText("inny");
  dialogi.Anuluj();
  Wykonaj(*okno, &Tbaza_f::SpeedButton26Click);
  // The read dialog starts in the Plany folder under the root, and cancelling it keeps the memo's
  // text.
  EXPECT_EQ(dialogi.ostatnieOpcje, (OpcjePliku{"Plany szkoleń|*.txt", "*.txt", drzewo->Korzen() + "/Plany/", "", false}));
  EXPECT_EQ(TekstMemo(okno->Memo4), "inny");
  // LF, CR and CRLF each end a line, and the final CRLF adds no empty line.
  drzewo->Zapisz("Plany/lf.txt", "a\nb\rc\r\n");
  dialogi.Plik(drzewo->Sciezka("Plany/lf.txt"));
  Wykonaj(*okno, &Tbaza_f::SpeedButton26Click);
  EXPECT_EQ(LinieMemo(okno->Memo4), (QStringList{"a", "b", "c"}));
  EXPECT_EQ(QDir::currentPath(), drzewo->Korzen());

  QDir::setCurrent(drzewo->Sciezka("gdzie"));
  dialogi.bledy.clear();
  dialogi.Plik(drzewo->Sciezka("Plany/brak.txt"));
  // A read that fails empties the memo but keeps the current directory.
  Wykonaj(*okno, &Tbaza_f::SpeedButton26Click);
  ASSERT_EQ(dialogi.bledy.size(), 1);
  EXPECT_TRUE(dialogi.bledy[0].startsWith("Cannot open file"));
  EXPECT_TRUE(TekstMemo(okno->Memo4).isEmpty());
  EXPECT_EQ(QDir::currentPath(), drzewo->Sciezka("gdzie"));
}

// 238 characters of one typed paragraph.
const QString kAkapit = QStringLiteral(
    "Uczestnicy szkolenia poznają zasady bezpiecznej pracy przy obsłudze maszyn i urządzeń, ćwiczą udzielanie "
    "pierwszej pomocy poszkodowanym, gaszenie pożarów gaśnicą proszkową oraz ewakuację budynku zgodnie z instrukcją "
    "obowiązującą w firmie.");

TEST_F(Plany, DlugaLiniaLamanaDoKrawedziObszaru) {
  ASSERT_EQ(kAkapit.size(), 238);
  const struct {
    const char* opis;
    QString tekst;
  } tabela[] = {
      {"paragraph", kAkapit},
      {"one word wider than the page, broken by characters", QString(300, QLatin1Char('W'))},
      {"words after a long word", QString(150, QLatin1Char('m')) + QStringLiteral(" i dalej ") + kAkapit},
      {"blanks at the edge stay at the line's end", kAkapit.left(90) + QString(40, QLatin1Char(' ')) + kAkapit},
  };
  // Each table case is printed once with left margin 20 and once with 60. L is the same margin as
  // a number, used for the expected x.
  for (const char* ml2 : {"20", "60"}) {
    Marginesy("5", QString::fromLatin1(ml2));
    const int L = QString::fromLatin1(ml2).toInt();
    for (const auto& p : tabela) {
      SCOPED_TRACE(testing::Message() << p.opis << ", left margin " << ml2);
      // "Dalej" follows as its own typed line, to check that a new typed line starts a new printed
      // line.
      okno->Memo4->setPlainText(p.tekst + QStringLiteral("\nDalej"));
      okno->Memo6->setPlainText(p.tekst);
      // Both memos wrap it on screen, as the certificate memos do.
      const QStringList planNaEkranie = LinieMemo(okno->Memo4);
      const QStringList stopkaNaEkranie = LinieMemo(okno->Memo6);
      EXPECT_GT(planNaEkranie.size(), 2);
      EXPECT_GT(stopkaNaEkranie.size(), 1);
      // Joining the on-screen lines gives back the typed text, so screen wrapping adds and drops
      // no characters. The plan's last screen line is "Dalej".
      EXPECT_EQ(planNaEkranie.mid(0, planNaEkranie.size() - 1).join(QString()), p.tekst);
      EXPECT_EQ(stopkaNaEkranie.join(QString()), p.tekst);

      Drukuj();
      ASSERT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join(",").toStdString();
      const auto linie = LiniePlanu();
      ASSERT_GT(linie.size(), 2u);
      EXPECT_EQ(linie.back().tekst, "Dalej");
      // Every printed line takes the next line position.
      for (std::size_t i = 0; i < linie.size(); ++i) EXPECT_EQ(linie[i].y1, (25 + 5 * int(i)) * D) << i;
      SprawdzLamanie(linie, {p.tekst, QStringLiteral("Dalej")}, L * D);
      const auto stopka = LinieStopki();
      ASSERT_GT(stopka.size(), 1u);
      for (std::size_t i = 0; i < stopka.size(); ++i) EXPECT_EQ(stopka[i].y1, (260 + 3 * int(i)) * D) << i;
      SprawdzLamanie(stopka, {p.tekst}, L * D);
    }
  }
}

TEST_F(Plany, LinieZLamaniaLiczaSieDoStrony) {
  // 42 short lines, then a paragraph that prints as several lines: its
  // first line is the 43rd of page one, the rest start page two at the margin.
  QStringList plan;
  for (int i = 1; i <= 42; ++i) plan << QStringLiteral("P%1").arg(i);
  plan << kAkapit << QStringLiteral("Koniec");
  okno->Memo4->setPlainText(plan.join("\n"));
  Drukuj();
  ASSERT_TRUE(dialogi.bledy.isEmpty());
  const auto linie = LiniePlanu();
  ASSERT_GE(linie.size(), 45u);
  for (std::size_t i = 0; i < linie.size(); ++i) {
    SCOPED_TRACE(i);
    const int strona = i < 43 ? 1 : 2;
    EXPECT_EQ(linie[i].strona, strona);
    // The paragraph's first piece is the 43rd line, at 25 + 5 × 42 = 235 units. Its next piece
    // opens page 2 at 5 units = 60 dots.
    EXPECT_EQ(linie[i].y1, (strona == 1 ? 25 + 5 * int(i) : 5 + 5 * int(i - 43)) * D);
  }
  EXPECT_EQ(linie.back().tekst, "Koniec");
  EXPECT_EQ(drukarka.Strony(), 2);
  EXPECT_EQ(Tekst("Podpis i pieczęć")->strona, 2);
  SprawdzLamanie(linie, plan, 20 * D);
}

TEST_F(Plany, PlanCzytanyIZapisanyBezZmian) {
  // Wrapping on screen and on paper never reaches the file: the lines stay as typed.
  const QByteArray zKoncem = cp1250::koduj(QStringLiteral("Dzień 1 ") + kAkapit + QStringLiteral("\r\n\r\n  wcięcie\t"
                                                          "i\u00a0spacja  \r\n") + QString(300, QLatin1Char('x')) +
                                           QStringLiteral("\r\n"));
  // The same plan without its final CRLF. The round trip must keep whether the file ended with a
  // line end.
  const QByteArray bezKonca = zKoncem.left(zKoncem.size() - 2);
  for (const QByteArray& tresc : {zKoncem, bezKonca}) {
    drzewo->Zapisz("Plany/plan.txt", tresc);
    dialogi.Plik(drzewo->Sciezka("Plany/plan.txt"));
    Wykonaj(*okno, &Tbaza_f::SpeedButton26Click);
    ASSERT_TRUE(dialogi.bledy.isEmpty());
    EXPECT_GT(LinieMemo(okno->Memo4).size(), 4);  // wrapped on screen
    dialogi.Plik(drzewo->Sciezka("Plany/kopia.txt"));
    Wykonaj(*okno, &Tbaza_f::SpeedButton25Click);
    ASSERT_TRUE(dialogi.bledy.isEmpty());
    EXPECT_EQ(drzewo->Czytaj("Plany/kopia.txt"), tresc);
  }
}

TEST_F(Plany, PrawdziwyPdf) {
  QTemporaryDir katalog;
  const QString plik = katalog.filePath(QStringLiteral("plan.pdf"));
  QStringList plan;
  for (int i = 1; i <= 44; ++i) plan << QStringLiteral("Temat %1").arg(i);
  plan[0] = QStringLiteral("Zagrożenia na stanowisku pracy");
  plan[43] = QStringLiteral("Ćwiczenia z gaśnicą");
  okno->Memo4->setPlainText(plan.join("\n"));
  okno->Memo6->setPlainText(QStringLiteral("Ośrodek Szkoleń BHP, ul. Źródlana 5"));
  DrukarkaQt pdf;
  DrukujPdf(pdf, plik);
  // The extracted text is split into pages on form feeds. The 44 lines put the first 43 on page 1,
  // while the 44th, the signature and the footer go to page 2.
  const QStringList strony = TekstZPdf(plik, {QStringLiteral("-layout")}).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_EQ(strony.size(), 2);
  EXPECT_TRUE(strony[0].contains("Plan szkolenia."));
  EXPECT_TRUE(strony[0].contains("Zagrożenia na stanowisku pracy"));
  EXPECT_TRUE(strony[0].contains("Temat 43"));
  EXPECT_FALSE(strony[0].contains("Podpis i pieczęć"));
  EXPECT_TRUE(strony[1].trimmed().startsWith("Ćwiczenia z gaśnicą")) << strony[1].left(80).toStdString();
  for (const char* t : {"Jan Żółkiewski", "Podpis i pieczęć", "Ośrodek Szkoleń BHP, ul. Źródlana 5"})
    EXPECT_TRUE(strony[1].contains(QString::fromUtf8(t))) << t;
  EXPECT_FALSE(strony[1].contains("Plan szkolenia."));
}

TEST_F(Plany, DlugieLinieWPdfMieszczaSieNaStronie) {
  // The real printer measures with its own font at its resolution: every
  // word of a long plan line and of a long footer line lands inside the
  // printable area, in order.
  QTemporaryDir katalog;
  const QString plik = katalog.filePath(QStringLiteral("plan.pdf"));
  const QString slowo(300, QLatin1Char('W'));
  okno->Memo4->setPlainText(kAkapit + QStringLiteral("\n") + slowo + QStringLiteral("\nDalej"));
  okno->Memo6->setPlainText(kAkapit);
  DrukarkaQt pdf;
  DrukujPdf(pdf, plik);

  const QString ramki = TekstZPdf(plik, {QStringLiteral("-bbox")});
  // The printable rectangle in points, the unit of the -bbox word boxes. Right edges get 0.5 point
  // of slack.
  const QRectF obszar = pdf.printer().pageLayout().paintRectPoints();
  QStringList slowa;
  const QRegularExpression wzor(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
  for (auto m = wzor.globalMatch(ramki); m.hasNext();) {
    const auto w = m.next();
    SCOPED_TRACE(w.captured(3).toStdString());
    EXPECT_LE(w.captured(2).toDouble(), obszar.right() + 0.5);
    EXPECT_GE(w.captured(1).toDouble(), obszar.left());
    slowa << w.captured(3);
  }
  const QString razem = slowa.join(QLatin1Char(' '));
  const QString akapit = kAkapit.simplified();
  // Words joined by single blanks must contain the whitespace-collapsed paragraph twice: once from
  // the plan and once from the footer.
  EXPECT_EQ(razem.count(akapit), 2) << razem.toStdString();  // the plan line and the footer
  QString wki;
  for (const QString& s : slowa)
    if (!s.isEmpty() && s.count(QLatin1Char('W')) == s.size()) wki += s;
  EXPECT_EQ(wki, slowo);
  // The last "W" piece is followed directly by the next typed line, "Dalej".
  EXPECT_TRUE(razem.contains(QStringLiteral("W Dalej")));
}
}  // namespace
