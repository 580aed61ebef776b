// Course plans: free text kept in "Plany" and printed with a title, the
// issuer's signature and the footer of page B.
#include <algorithm>

#include "dialogi.h"
#include "drukarka.h"
#include "listy.h"
#include "memo_pliki.h"
#include "pliki.h"
#include "wydruk.h"

namespace {
const char* const kStopka = "\\Admini\\stopka.txt";
constexpr int kLinieNaStronie = 43;
// Larger than any page: a margin beyond it puts nothing more on the paper,
// and the positions computed from it stay far from overflowing.
constexpr int kNajwiekszyMargines = 10000;

// A margin of page B: the leading decimal digits after any blanks, 0 without them.
int Margines(const QString& tekst) {
  int i = 0;
  while (i < tekst.size() && tekst[i] == QLatin1Char(' ')) ++i;
  int wartosc = 0;
  for (; i < tekst.size() && tekst[i] >= QLatin1Char('0') && tekst[i] <= QLatin1Char('9'); ++i)
    wartosc = std::min(kNajwiekszyMargines, wartosc * 10 + (tekst[i].unicode() - '0'));
  return wartosc;
}

// The memo's lines as typed, each broken where, written at x in the current
// font, it would pass the printable area's right edge. The memo's own
// wrapping is left out: its screen font is not the printer's, and breaking
// its lines again would leave a word or two alone on a printed line.
QStringList LinieNaPapierze(const QPlainTextEdit* memo, int x) {
  QStringList linie;
  for (const QString& akapit : LinieTekstuMemo(memo)) linie << LinieDoKrawedzi(x, akapit);
  return linie;
}
}  // namespace

void Tbaza_f::ZbudujPanel5() {
  TytulPanelu(Panel5, QStringLiteral("Plany szkoleń"));

  Label45 = new QLabel(Panel5);
  Label45->setObjectName(QStringLiteral("Label45"));
  Label45->setGeometry(457, 12, 240, 18);
  Label45->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  // Both memos wrap a long line at their width on screen; printing breaks
  // the lines as typed at the paper's edge.
  Memo4 = Memo(Panel5, "Memo4", 20, 40, 677, 410);
  Memo4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo4->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  Etykieta(Panel5, QStringLiteral("Stopka wydruku"), 20, 460);
  Memo6 = Memo(Panel5, "Memo6", 20, 476, 677, 100);
  Memo6->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  SpeedButton25 = new SpeedButton(Panel5, QStringLiteral("SpeedButton25"), QStringLiteral("Zapisz plan"), 20, 589, 125);
  SpeedButton26 = new SpeedButton(Panel5, QStringLiteral("SpeedButton26"), QStringLiteral("Czytaj plan"), 160, 589, 125);
  SpeedButton27 = new SpeedButton(Panel5, QStringLiteral("SpeedButton27"), QStringLiteral("Drukuj plan"), 300, 589, 125);
  SpeedButton24 = new SpeedButton(Panel5, QStringLiteral("SpeedButton24"), QStringLiteral("Rezygnuj"), 572, 589, 125);
  SpeedButton23->setHint(QStringLiteral("Wydruk planów szkoleń"));

  OpenDialog3.opcje.filtr = SaveDialog3.opcje.filtr = QStringLiteral("Plany szkoleń|*.txt");
  OpenDialog3.opcje.domyslneRozszerzenie = SaveDialog3.opcje.domyslneRozszerzenie = QStringLiteral("*.txt");
  SaveDialog3.opcje.katalogPoczatkowy = QStringLiteral("Plany");
  SaveDialog3.opcje.pytajPrzedZastapieniem = true;

  Polacz(SpeedButton24, this, &Tbaza_f::SpeedButton24Click);
  Polacz(SpeedButton25, this, &Tbaza_f::SpeedButton25Click);
  Polacz(SpeedButton26, this, &Tbaza_f::SpeedButton26Click);
  Polacz(SpeedButton27, this, &Tbaza_f::SpeedButton27Click);
}

void Tbaza_f::SpeedButton23Click() {
  OtworzPanel(Panel5, [this] {
    Label45->setText(typ_szkolenia->Text());
    Memo4->clear();
    Memo6->clear();
    const QString stopka = Sciezka(QString::fromLatin1(kStopka));
    if (pliki::PlikIstnieje(stopka)) memo::Czytaj(Memo6, stopka);
  });
}

void Tbaza_f::SpeedButton24Click() { ZamknijPanel(Panel5); }

void Tbaza_f::SpeedButton25Click() {
  if (!SaveDialog3.Zapisz()) return;
  memo::Zapisz(Memo4, SaveDialog3.FileName);
  pliki::UstawKatalog(KatalogDanych);
}

void Tbaza_f::SpeedButton26Click() {
  OpenDialog3.opcje.katalogPoczatkowy = Sciezka(QStringLiteral("\\Plany\\"));
  if (!OpenDialog3.Otworz()) return;
  Memo4->clear();
  memo::Czytaj(Memo4, OpenDialog3.FileName);
  pliki::UstawKatalog(KatalogDanych);
}

void Tbaza_f::SpeedButton27Click() {
  Drukarka& d = drukarka();
  if (!dialogi().drukowanie(d)) return;  // PrintDialog1
  const TMarginesy marginesy = CzytajUstawienie<TMarginesy>(Sciezka(TMarginesy::Plik));
  const int T = Margines(marginesy.mg2);
  const int L = Margines(marginesy.ml2);
  // Read before the document begins, so that a failure prints nothing.
  const TParametryPanelu panel = CzytajUstawienie<TParametryPanelu>(Sciezka(TParametryPanelu::Plik));

  Dokument dokument(d);
  int linie = 0;
  UstawDrukarke();

  UstawCzcionke(QStringLiteral("Arial"), 14);
  PiszTekst(L, T, QStringLiteral("Plan szkolenia."));
  RysujProstokat(L, T + 5, 180, 2);

  UstawCzcionke(QStringLiteral("Arial"), 10);
  int y = T + 20;
  for (const QString& linia : LinieNaPapierze(Memo4, L)) {
    PiszTekst(L, y, linia);
    y += 5;
    // Later pages start at the margin, without the title; a page is begun
    // after every 43rd line, also when none follows.
    if (++linie >= kLinieNaStronie) {
      linie = 0;
      y = T;
      d.NowaStrona();
    }
  }

  // The signature stands at its place whatever the margins and the text's length.
  PiszTekst(150, 230, panel.podpis_wystawcy);
  PiszTekst(150, 250, QStringLiteral("Podpis i pieczęć"));

  RysujProstokat(L, 257, 180, 2);
  UstawCzcionke(QStringLiteral("Arial"), 8);
  y = 260;
  for (const QString& linia : LinieNaPapierze(Memo6, L)) {
    PiszTekst(L, y, linia);
    y += 3;
  }
  dokument.Zakoncz();
}
