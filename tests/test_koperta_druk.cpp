/*
 * Checks what the envelope window sends to a printer when its print button is pressed: text and
 * logo positions, line spacing, fonts, page orientation, and how a printer error or a refused
 * confirmation is handled. Most tests put a recording printer in place and compare its call log,
 * turning dot positions back into layout units. The last test prints through a Qt printer into
 * real PDF files, then reads back their text and their page size. Drukuj first queues a yes for
 * the confirmation dialog, so a test that wants the dialog refused must click the button itself.
 */
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "bledy.h"
#include "drukarka_qt.h"
#include "drukarka_testowa.h"
#include "okno_koperty.h"

namespace {

using W = WywolanieDrukarki;

// The fixture builds the envelope window and routes its printing to a recorder, so tests can read
// back the calls from drukarka.zapis.
struct Druk : OknoKoperty {
  // It is built with 300, 300, the resolution that the division by 12 in Teksty assumes.
  DrukarkaRejestrujaca drukarka{300, 300};
  void SetUp() override {
    OknoKoperty::SetUp();
    Utworz();
    ZastapDrukarke(&drukarka);
  }
  void TearDown() override {
    // The printer is cleared before the base teardown, so the window keeps no pointer into this
    // fixture's recorder.
    ZastapDrukarke(nullptr);
    OknoKoperty::TearDown();
  }
  void Drukuj() {
    // The print button asks for confirmation first; without this yes nothing reaches the printer,
    // as AnulowanieDialoguNicNieDrukuje shows.
    dialogi.Tak();
    Klik(&Tkoperta_f::SpeedButton4Click);
  }
  // Text positions in layout units (12 dots each at 300 dpi).
  std::vector<std::pair<QPoint, QString>> Teksty() const {
    std::vector<std::pair<QPoint, QString>> t;
    // Integer division truncates toward zero: 66 dots give 5 and −12 dots give −1.
    // PolozeniaZUstawienDomyslnych checks that the dots are exact multiples, so nothing is lost
    // there.
    for (const W& w : drukarka.Teksty()) t.push_back({QPoint(w.x1 / 12, w.y1 / 12), w.tekst});
    return t;
  }
  void WpiszLinie() {
    // Fills the four sender lines, then the five recipient lines, in this order. The tests index
    // the printed texts 0 to 8 in the same order.
    QLineEdit* pola[] = {okno->n1, okno->n2, okno->n3, okno->n4, okno->o1, okno->o2, okno->o3, okno->o4, okno->o5};
    const char* teksty[] = {"N1", "N2", "N3", "N4", "Pan", "O2", "O3", "O4", "O5"};
    for (int i = 0; i < 9; ++i) pola[i]->setText(teksty[i]);
  }
};

TEST_F(Druk, PolozeniaZUstawienDomyslnych) {
  WpiszLinie();
  Drukuj();
  EXPECT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join(", ").toStdString();
  using T = std::pair<QPoint, QString>;
  // Sender lines step down by 5 from (5, 6). The first recipient line sits alone at (50, 50); the
  // others start 5 further right and 10 lower, then step by 5.
  const std::vector<T> oczekiwane = {
      {{5, 6}, "N1"},   {{5, 11}, "N2"},  {{5, 16}, "N3"},  {{5, 21}, "N4"}, {{50, 50}, "Pan"},
      {{55, 60}, "O2"}, {{55, 65}, "O3"}, {{55, 70}, "O4"}, {{55, 75}, "O5"},
  };
  EXPECT_EQ(Teksty(), oczekiwane);
  // Each position must fall on a whole layout unit, so Teksty's division drops no remainder.
  for (const W& w : drukarka.Teksty()) EXPECT_EQ(w.x1 % 12 + w.y1 % 12, 0);
  EXPECT_EQ(drukarka.Strony(), 1);
  EXPECT_EQ(drukarka.Rodzaju(W::Koniec).size(), 1u);
  EXPECT_TRUE(drukarka.Rodzaju(W::Obraz).empty());
}

TEST_F(Druk, PozycjeOdstepyIRozmiary) {
  struct Przypadek {
    const char* opis;
    std::function<void(Tkoperta_f&)> ustaw;
    QPoint n1, n4, o1, o2, o5;
  };
  // Every row fits n1.y = g_n + 1 (default g_n 5), n4.y = n1.y + 3·od, o2.y = o1.y + g_n + od and
  // o5.y = o2.y + 3·od. For example, g_n 20 with od 5 gives n1 at 21, n4 at 36, o2 at 50 + 20 + 5
  // = 75 and o5 at 90. Neither o1 nor the recipient x follows g_n.
  const Przypadek przypadki[] = {
      {"g_n 20", [](Tkoperta_f& k) { k.g_n->setText("20"); }, {5, 21}, {5, 36}, {50, 50}, {55, 75}, {55, 90}},
      {"rozmiar 3, odstęp 7",
       [](Tkoperta_f& k) {
         // Size 3 moves the first recipient line from (50, 50) to (150, 150).
         k.RadioButton3->setChecked(true);
         // The trailing unit is accepted, so "7mm" acts as a spacing of 7. An empty field acts as
         // 0 and stacks the lines.
         k.od->setText("7mm");
       },
       {5, 6}, {5, 27}, {150, 150}, {155, 162}, {155, 183}},
      {"puste od", [](Tkoperta_f& k) { k.od->clear(); }, {5, 6}, {5, 6}, {50, 50}, {55, 55}, {55, 55}},
      {"nadawca gdzie indziej",
       [](Tkoperta_f& k) {
         // A non-numeric left offset puts the sender at x 0. The negative top offset is kept, so
         // n1 lands at y −1.
         k.l_n->setText("abc");
         k.g_n->setText("-2");
       },
       {0, -1}, {0, 14}, {50, 50}, {55, 53}, {55, 68}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // Restores the form defaults, so one row's change does not carry into the next.
    Klik(&Tkoperta_f::FormCreate);
    WpiszLinie();
    p.ustaw(*okno);
    // Clears the log, so the nine texts counted below come from this print only.
    drukarka.zapis.clear();
    Drukuj();
    const auto t = Teksty();
    ASSERT_EQ(t.size(), 9u);
    EXPECT_EQ(t[0].first, p.n1);
    EXPECT_EQ(t[3].first, p.n4);
    EXPECT_EQ(t[4].first, p.o1);
    EXPECT_EQ(t[5].first, p.o2);
    EXPECT_EQ(t[8].first, p.o5);
  }
}

TEST_F(Druk, PustaLiniaZostawiaOdstep) {
  WpiszLinie();
  // An emptied line still prints as an empty text at its own place, so the lines after it keep
  // their positions.
  okno->n2->clear();
  okno->o3->clear();
  Drukuj();
  const auto t = Teksty();
  ASSERT_EQ(t.size(), 9u);
  EXPECT_EQ(t[1], std::make_pair(QPoint(5, 11), QString()));
  EXPECT_EQ(t[2].first, QPoint(5, 16));
  EXPECT_EQ(t[6], std::make_pair(QPoint(55, 65), QString()));
}

TEST_F(Druk, Logo) {
  const QString jpg = Plik("Admini/logo.jpg");
  // A red 100 by 40 picture is loaded through the logo button, with the file dialog answering this
  // path.
  ZapiszJpeg(jpg, Qt::red, 100, 40);
  dialogi.Plik(jpg);
  Klik(&Tkoperta_f::SpeedButton6Click);
  okno->l_log->setText("1");
  okno->g_log->setText("3");

  // Not ticked: no logo.
  Drukuj();
  // The held picture alone does not print; the tick decides.
  EXPECT_TRUE(drukarka.Rodzaju(W::Obraz).empty());

  okno->logo->setChecked(true);
  drukarka.zapis.clear();
  Drukuj();
  auto obrazy = drukarka.Rodzaju(W::Obraz);
  ASSERT_EQ(obrazy.size(), 1u);
  // With offsets 1 and 3 the rectangle runs from (2, 8) to (252, 107); with both at 0, further
  // down, it runs from (0, 0) to (250, 100).
  EXPECT_EQ(QRect(QPoint(obrazy[0].x1, obrazy[0].y1), QPoint(obrazy[0].x2, obrazy[0].y2)),
            QRect(QPoint(2, 8), QPoint(252, 107)));
  // Drawn first in the document, before any text.
  ASSERT_GE(drukarka.zapis.size(), 3u);
  // Entry 0 is the orientation call made before the document begins.
  EXPECT_EQ(drukarka.zapis[1].rodzaj, W::Poczatek);
  EXPECT_EQ(drukarka.zapis[2].rodzaj, W::Obraz);

  // Detached, the picture held for printing still prints while the tick stays.
  Klik(&Tkoperta_f::SpeedButton7Click);
  // Detaching disables the tick box but leaves it ticked, so the held picture keeps printing.
  EXPECT_FALSE(okno->logo->isEnabled());
  okno->l_log->setText("0");
  okno->g_log->setText("0");
  drukarka.zapis.clear();
  Drukuj();
  obrazy = drukarka.Rodzaju(W::Obraz);
  ASSERT_EQ(obrazy.size(), 1u);
  EXPECT_EQ(QRect(QPoint(obrazy[0].x1, obrazy[0].y1), QPoint(obrazy[0].x2, obrazy[0].y2)),
            QRect(QPoint(0, 0), QPoint(250, 100)));

  // Ticked with no picture held: the texts print, no logo.
  okno->Image3->Wyczysc();
  drukarka.zapis.clear();
  Drukuj();
  EXPECT_TRUE(drukarka.Rodzaju(W::Obraz).empty());
  EXPECT_EQ(drukarka.Teksty().size(), 9u);
}

TEST_F(Druk, OrientacjaUstawianaPrzedDokumentemIPotemPionowa) {
  // Reduces the log to orientation, begin, end and abort entries, leaving out texts and pictures.
  const auto Przebieg = [&] {
    QStringList o;
    for (const W& w : drukarka.zapis) {
      if (w.rodzaj == W::Orientacja) o << (w.orientacja == Orientacja::Pozioma ? "poziomo" : "pionowo");
      if (w.rodzaj == W::Poczatek) o << "poczatek";
      if (w.rodzaj == W::Koniec) o << "koniec";
      if (w.rodzaj == W::Przerwanie) o << "przerwanie";
    }
    return o;
  };
  okno->poziomo->setChecked(true);
  Drukuj();
  // Landscape is set before the document begins, and portrait is restored after it ends.
  EXPECT_EQ(Przebieg(), QStringList({"poziomo", "poczatek", "koniec", "pionowo"}));
  EXPECT_EQ(drukarka.orientacja(), Orientacja::Pionowa);

  okno->poziomo->setChecked(false);
  drukarka.zapis.clear();
  Drukuj();
  // Portrait is still set explicitly before the document begins.
  EXPECT_EQ(Przebieg(), QStringList({"pionowo", "poczatek", "koniec", "pionowo"}));

  // A failure half-way aborts the document and still leaves portrait.
  okno->poziomo->setChecked(true);
  okno->o3->setText("O3");
  drukarka.zapis.clear();
  // The hook runs before each recorded call; throwing at the O3 text makes the printer fail
  // partway through the document.
  drukarka.przed = [](const W& w) {
    if (w.rodzaj == W::Tekst && w.tekst == "O3") throw Blad("Printer error");
  };
  Drukuj();
  // The hook is removed, so later prints in this fixture are not affected.
  drukarka.przed = nullptr;
  EXPECT_EQ(dialogi.bledy, QStringList{"Printer error"});
  // The document is aborted instead of ended, and portrait is still restored afterwards.
  EXPECT_EQ(Przebieg(), QStringList({"poziomo", "poczatek", "przerwanie", "pionowo"}));
  EXPECT_FALSE(drukarka.Drukuje());
  EXPECT_EQ(drukarka.orientacja(), Orientacja::Pionowa);
}

TEST_F(Druk, AnulowanieDialoguNicNieDrukuje) {
  okno->poziomo->setChecked(true);
  dialogi.Nie();
  Klik(&Tkoperta_f::SpeedButton4Click);
  EXPECT_EQ(dialogi.zapis, QStringList{"drukuj"});
  // A refused confirmation leaves the log empty, without even an orientation call.
  EXPECT_TRUE(drukarka.zapis.empty());
}

TEST_F(Druk, CzcionkaDrukuZPliku) {
  // No font file: the printer keeps its face, height 0 is its default, black and plain.
  WpiszLinie();
  Drukuj();
  auto teksty = drukarka.Teksty();
  ASSERT_FALSE(teksty.empty());
  EXPECT_EQ(teksty[0].czcionka.nazwa, "Arial");
  // A height of 0 leaves the size to the printer's default.
  EXPECT_EQ(teksty[0].czcionka.wysokosc, 0);
  EXPECT_EQ(teksty[0].czcionka.styl, unsigned(StylZwykly));
  EXPECT_EQ(teksty[0].czcionka.kolor, QColor(Qt::black));

  QFont f(QStringLiteral("Liberation Serif"));
  f.setPointSize(14);
  f.setItalic(true);
  f.setUnderline(true);
  // This is the answer for the font dialog opened by SpeedButton3Click. 14 points become −58
  // because 14 × 300 / 72 ≈ 58.3.
  dialogi.Czcionka({f, QColor(0, 0, 128)});
  Klik(&Tkoperta_f::SpeedButton3Click);
  drukarka.zapis.clear();
  Drukuj();
  teksty = drukarka.Teksty();
  ASSERT_EQ(teksty.size(), 9u);
  for (const W& w : teksty) {
    EXPECT_EQ(w.czcionka.nazwa, "Liberation Serif");
    EXPECT_EQ(w.czcionka.wysokosc, -58);  // 14 points at 300 dpi
    EXPECT_EQ(w.czcionka.styl, unsigned(StylPochylony | StylPodkreslony));
    EXPECT_EQ(w.czcionka.kolor, QColor(0, 0, 128));
  }

  // A system colour code prints as the standard light scheme has it, not in
  // the screen's theme: window text is black under a dark desktop too.
  TCzcionkaDruku systemowa;
  systemowa.UstawKolor(KolorTekstuOkna);
  systemowa.UstawNazwe(QStringLiteral("Liberation Sans"));
  systemowa.UstawRozmiar(10);
  // The font file is written straight into the data tree, holding a system colour code instead of
  // a plain colour.
  drzewo->Zapisz("FONT/font_tamsel.dat", systemowa.Bajty());
  {
    // The application palette is dark only inside this block; the assertion confirms the switch
    // took effect before printing.
    CiemnyMotyw ciemny;
    ASSERT_EQ(QGuiApplication::palette().color(QPalette::WindowText), QColor(Qt::white));
    drukarka.zapis.clear();
    Drukuj();
  }
  teksty = drukarka.Teksty();
  ASSERT_EQ(teksty.size(), 9u);
  for (const W& w : teksty) EXPECT_EQ(w.czcionka.kolor, QColor(Qt::black));
  EXPECT_EQ(teksty[0].czcionka.styl, unsigned(StylZwykly));
  // 10 points give 10 × 300 / 72 ≈ 41.7, which rounds to 42.
  EXPECT_EQ(teksty[0].czcionka.wysokosc, -42);
  // Printing leaves the stored code as it was.
  EXPECT_EQ(drzewo->Czytaj("FONT/font_tamsel.dat"), systemowa.Bajty());

  // A font file that cannot be read ends the print before the printer is touched.
  drzewo->Zapisz("FONT/font_tamsel.dat", QByteArray(10, '\0'));
  okno->poziomo->setChecked(true);
  drukarka.zapis.clear();
  Drukuj();
  EXPECT_EQ(dialogi.bledy, QStringList{"Read beyond end of file"});
  EXPECT_TRUE(drukarka.zapis.empty());
}

// --- real PDF files

TEST_F(Druk, PdfWObuOrientacjach) {
  // The directory and the PDFs in it are removed when the test ends.
  QTemporaryDir katalog;
  DrukarkaQt pdf;
  // A real Qt printer. The recorder goes back in place at the end, before this object is
  // destroyed.
  ZastapDrukarke(&pdf);
  WpiszLinie();
  // Polish letters check that non-ASCII text survives into the PDF.
  okno->n1->setText("Ośrodek Szkoleń BHP");
  okno->o2->setText("Zakład Żółwi");
  for (bool wPoziomie : {true, false}) {
    SCOPED_TRACE(wPoziomie);
    const QString plik = katalog.filePath(wPoziomie ? "poziomo.pdf" : "pionowo.pdf");
    // Each pass prints to its own file at 300 dpi.
    pdf.DrukujDoPdf(plik, 300);
    okno->poziomo->setChecked(wPoziomie);
    Drukuj();
    EXPECT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join(", ").toStdString();
    // The printer is back in portrait after each document.
    EXPECT_EQ(pdf.orientacja(), Orientacja::Pionowa);
    const QString tekst = TekstZPdf(plik, {QStringLiteral("-layout")});
    for (const char* t : {"Ośrodek Szkoleń BHP", "N4", "Pan", "Zakład Żółwi", "O5"})
      EXPECT_TRUE(tekst.contains(QString::fromUtf8(t))) << t << "\n" << tekst.toStdString();

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {plik});
    // pdfinfo gets 30 seconds to finish.
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString opis = QString::fromUtf8(info.readAllStandardOutput());
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(opis);
    ASSERT_TRUE(m.hasMatch()) << opis.toStdString();
    // pdfinfo reports the page as width x height, and the width is larger only for a landscape
    // print.
    EXPECT_EQ(m.captured(1).toDouble() > m.captured(2).toDouble(), wPoziomie) << opis.toStdString();
  }
  // Puts the recorder back before pdf is destroyed, so the window keeps no pointer to it.
  ZastapDrukarke(&drukarka);
}

}  // namespace
