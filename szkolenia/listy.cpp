/*
 * Runs the main course window. The constructor builds the course panel, then the button column,
 * then the remaining panels, and only then runs FormCreate and starts Timer1. Each step uses
 * widgets made by an earlier one: the column connects buttons made in the panel, and FormCreate
 * uses widgets such as Panel2 and na_dzien that ZbudujPanel1 and ZbudujKolumne do not make. A
 * course is kept in BiezacyKurs. Saving copies the fields, pickers, combos and grid into it at
 * fixed offsets, and reading copies them back.
 */
#include "listy.h"

#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include "bledy.h"
#include "cp1250.h"
#include "daty.h"
#include "pliki.h"
#include "platforma.h"
#include "uczestnicy.h"

namespace {
// Times of day the three course pickers carry into the course files.
const QTime kCzasOd(10, 29, 59, 608);
const QTime kCzasDo(9, 8, 22, 304);
const QTime kCzasWaznosci(10, 33, 51, 946);

// Entry 0 is empty, so item 0 of each combo stands for no choice. FormCreate fills the five rows
// of formy_szkolenia from entries 1 to 5.
const QStringList kTypy = {QString(), QStringLiteral("BHP admin"), QStringLiteral("BHP kier"),
                           QStringLiteral("BHP rob"), QStringLiteral("PPOMOC"), QStringLiteral("PPOŻ")};
// Index 1 is the archive status that Image1DblClick tests the stored byte against.
const QStringList kStatusy = {QString(), QStringLiteral("Archiwum"), QStringLiteral("Bieżące"),
                              QStringLiteral("Zrealizowane")};
// These are the headings of the nine grid columns; column 0 carries the row numbers.
const QStringList kNaglowki = {QStringLiteral("Lp"),       QStringLiteral("Imię"),
                               QStringLiteral("Nazwisko"), QStringLiteral("Data ur."),
                               QStringLiteral("Miejscowość ur."), QStringLiteral("Typ szkolenia"),
                               QStringLiteral("Od dnia"),  QStringLiteral("Do dnia"),
                               QStringLiteral("Nr zaświadczenia")};
// Pixel widths of grid columns 0 to 8, 929 in all, which is wider than the 687-pixel grid.
constexpr int kSzerokosciKolumn[9] = {38, 110, 172, 95, 113, 101, 95, 88, 117};

// The date of a picker as stored: the chosen date at the picker's time of day.
double WartoscDaty(const DatePicker* p) { return daty::DoOle(p->date(), p->CzasDnia()); }

// Sets a combo from a stored index and text: the item when the index names one.
void UstawZIndeksu(ComboBox* c, int indeks, const QString& tekst) {
  // Stored indexes are bytes from 0 to 255 and never negative. An index at or past the item count
  // shows the stored text instead. For a type combo of six items, index 3 selects "BHP rob", while
  // 255 shows the text.
  if (indeks < c->count()) c->UstawIndeks(indeks);
  else c->UstawTekst(tekst);
}

int IndeksDoZapisu(const ComboBox* c) {
  const int i = c->ItemIndex();
  // No selection, -1, is stored as 255 so that it fits the one-byte field and falls through to the
  // text on reading.
  return i < 0 ? 255 : i;
}
}  // namespace

void KlikanyLabel::mouseReleaseEvent(QMouseEvent* e) {
  QLabel::mouseReleaseEvent(e);
  // The base handler runs first. Only a left-button release counts as a click, while a double
  // click of any button emits DblClick.
  if (e->button() == Qt::LeftButton) emit Click();
}

void KlikanyLabel::mouseDoubleClickEvent(QMouseEvent* e) {
  QLabel::mouseDoubleClickEvent(e);
  emit DblClick();
}

Tbaza_f::Tbaza_f(QWidget* rodzic) : QWidget(rodzic, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                        Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint) {
  UstawOknoNaSrodku(this, QStringLiteral("baza_f"), QStringLiteral("Szkolenia"), 864, 637);
  ZbudujPanel1();
  ZbudujKolumne();
  ZbudujPanele();
  Timer1 = new QTimer(this);
  Timer1->setInterval(100);
  // Each 100 ms tick runs Timer1Timer through WykonajZObsluga. The timer is started only after
  // FormCreate, so no tick runs before start-up.
  connect(Timer1, &QTimer::timeout, this, [this] { WykonajZObsluga([this] { Timer1Timer(); }); });
  FormCreate();
  Timer1->start();
}

// Appends the tail to KatalogDanych through pliki::Sciezka; the tails used here begin with a
// backslash, such as \Szkolenia\.
QString Tbaza_f::Sciezka(const QString& ogon) const { return pliki::Sciezka(KatalogDanych, ogon); }

void Tbaza_f::closeEvent(QCloseEvent* e) {
  // No close box: "Koniec" is the way out.
  e->ignore();
}

void Tbaza_f::ZbudujKolumne() {
  Image1 = new KlikanyLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(740, 9, 109, 105);
  Image1->setFrameShape(QFrame::StyledPanel);
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setText(QStringLiteral("Szkolenia"));
  // Double-clicking the logo lifts the archive lock through Image1DblClick.
  connect(Image1, &KlikanyLabel::DblClick, this, [this] { Wykonaj(*this, &Tbaza_f::Image1DblClick); });

  Label12 = new KlikanyLabel(QStringLiteral("O programie"), this);
  Label12->setObjectName(QStringLiteral("Label12"));
  Label12->move(740, 120);
  Label12->setCursor(Qt::PointingHandCursor);
  Label13 = new QLabel(QStringLiteral("2011 v 2.05"), this);
  Label13->setObjectName(QStringLiteral("Label13"));
  Label13->move(740, 140);

  // All column buttons share x 740 and the default size; only their top position differs.
  auto przycisk = [this](const char* nazwa, const char* tytul, int top) {
    return new SpeedButton(this, QString::fromLatin1(nazwa), QString::fromUtf8(tytul), 740, top);
  };
  SpeedButton15 = przycisk("SpeedButton15", "Pomoc", 169);
  SpeedButton9 = przycisk("SpeedButton9", "Panel kontrolny", 197);
  SpeedButton50 = przycisk("SpeedButton50", "Archiwizacja", 225);
  SpeedButton17 = przycisk("SpeedButton17", "Baza firm", 271);
  SpeedButton47 = przycisk("SpeedButton47", "Baza uczestników", 293);
  SpeedButton38 = przycisk("SpeedButton38", "Rozliczenie", 319);
  SpeedButton7 = przycisk("SpeedButton7", "Terminarz", 347);
  SpeedButton8 = przycisk("SpeedButton8", "Notatki", 375);
  SpeedButton23 = przycisk("SpeedButton23", "Plany szkoleń", 402);
  SpeedButton14 = przycisk("SpeedButton14", "Zaświadczenia", 430);
  SpeedButton6 = przycisk("SpeedButton6", "Raporty", 458);
  SpeedButton5 = przycisk("SpeedButton5", "Drukuj listę", 492);
  SpeedButton4 = przycisk("SpeedButton4", "Czytaj listę", 522);
  SpeedButton3 = przycisk("SpeedButton3", "Zapisz listę", 550);
  SpeedButton2 = przycisk("SpeedButton2", "Nowa lista", 580);
  SpeedButton1 = przycisk("SpeedButton1", "Koniec", 608);
  SpeedButton14->setHint(QStringLiteral("Wydruk zaświadczenia"));
  SpeedButton4->setHint(QStringLiteral("Wczytanie listy z biblioteki"));
  SpeedButton3->setHint(QStringLiteral("Zapis listy do biblioteki"));
  SpeedButton2->setHint(QStringLiteral("Nowe szkolenie"));
  SpeedButton5->setHint(QStringLiteral("Lista obecności"));

  Polacz(SpeedButton2, this, &Tbaza_f::SpeedButton2Click);
  Polacz(SpeedButton3, this, &Tbaza_f::SpeedButton3Click);
  Polacz(SpeedButton4, this, &Tbaza_f::SpeedButton4Click);
  Polacz(SpeedButton15, this, &Tbaza_f::SpeedButton15Click);
  Polacz(SpeedButton6, this, &Tbaza_f::SpeedButton6Click);
  Polacz(SpeedButton14, this, &Tbaza_f::SpeedButton14Click);
  Polacz(SpeedButton23, this, &Tbaza_f::SpeedButton23Click);
  // SpeedButton39, 42 and 43 are made in ZbudujPanel1, so that method must run before this one.
  Polacz(SpeedButton39, this, &Tbaza_f::SpeedButton39Click);
  Polacz(SpeedButton42, this, &Tbaza_f::SpeedButton42Click);
  Polacz(SpeedButton43, this, &Tbaza_f::SpeedButton43Click);
  Polacz(SpeedButton5, this, &Tbaza_f::SpeedButton5Click);
  connect(Label12, &KlikanyLabel::Click, this, [this] { Wykonaj(*this, &Tbaza_f::Label12Click); });
  Polacz(SpeedButton1, this, &Tbaza_f::SpeedButton1Click);
  Polacz(SpeedButton9, this, &Tbaza_f::SpeedButton9Click);
  Polacz(SpeedButton7, this, &Tbaza_f::SpeedButton7Click);
  Polacz(SpeedButton8, this, &Tbaza_f::SpeedButton8Click);
  Polacz(SpeedButton17, this, &Tbaza_f::SpeedButton17Click);
  Polacz(SpeedButton38, this, &Tbaza_f::SpeedButton38Click);
  Polacz(SpeedButton50, this, &Tbaza_f::SpeedButton50Click);
  SpeedButton9->setHint(QStringLiteral("Definicje i parametry"));
}

void Tbaza_f::ZbudujPanel1() {
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(10, 8, 717, 622);
  Panel1->setFrameShape(QFrame::StyledPanel);
  // Everything of the course area but the grid (and the client base chooser
  // above it), so that the archive lock can disable it and still let the
  // grid be read.
  PolaKursu = new QWidget(Panel1);
  PolaKursu->setObjectName(QStringLiteral("PolaKursu"));
  // Covers the whole of Panel1. The grid is later created as a child of Panel1, not of PolaKursu,
  // so it stays outside the lock.
  PolaKursu->setGeometry(Panel1->rect());

  Etykieta(PolaKursu, QStringLiteral("Zakład pracy"), 12, 14);
  // Each field's length limit is the byte length of its field in the course file, so typed text
  // fits the record.
  zaklad1 = Pole(PolaKursu, QStringLiteral("zaklad1"), 92, 10, 360, TDaneSzkolenia::DlugoscZakladu);
  zaklad2 = Pole(PolaKursu, QStringLiteral("zaklad2"), 92, 36, 360, TDaneSzkolenia::DlugoscZakladu);
  zaklad3 = Pole(PolaKursu, QStringLiteral("zaklad3"), 92, 62, 360, TDaneSzkolenia::DlugoscZakladu);
  Etykieta(PolaKursu, QStringLiteral("Tel"), 12, 92);
  zaklad_tel = Pole(PolaKursu, QStringLiteral("zaklad_tel"), 92, 88, 120, TDaneSzkolenia::DlugoscKontaktu);
  Etykieta(PolaKursu, QStringLiteral("Fax"), 222, 92);
  zaklad_fax = Pole(PolaKursu, QStringLiteral("zaklad_fax"), 252, 88, 120, TDaneSzkolenia::DlugoscKontaktu);
  Etykieta(PolaKursu, QStringLiteral("E-mail"), 382, 92);
  zaklad_mail = Pole(PolaKursu, QStringLiteral("zaklad_mail"), 424, 88, 160, TDaneSzkolenia::DlugoscKontaktu);

  Etykieta(PolaKursu, QStringLiteral("Szkolenie odbyło się w dniach  od"), 12, 120);
  // Each picker carries its own time of day, which WartoscDaty adds to the chosen date when a
  // course is saved.
  data_szkolenia = new DatePicker(PolaKursu, QStringLiteral("data_szkolenia"), kCzasOd);
  data_szkolenia->setGeometry(200, 116, 100, 21);
  Etykieta(PolaKursu, QStringLiteral("do"), 308, 120);
  data_szkolenia_do = new DatePicker(PolaKursu, QStringLiteral("data_szkolenia_do"), kCzasDo);
  data_szkolenia_do->setGeometry(326, 116, 100, 21);
  Etykieta(PolaKursu, QStringLiteral("Termin ważności szkolenia mija dnia :"), 12, 146);
  data_waznosci = new DatePicker(PolaKursu, QStringLiteral("data_waznosci"), kCzasWaznosci);
  data_waznosci->setGeometry(200, 142, 100, 21);
  // The design's dates, shown until start-up sets today.
  for (DatePicker* p : {data_szkolenia, data_szkolenia_do, data_waznosci}) p->setDate(QDate(2011, 1, 1));
  // DataOdTekst and DataDoTekst follow user edits here. Code that sets the pickers refreshes them
  // itself, as FormCreate, SpeedButton4Click and SpeedButton2Click do.
  connect(data_szkolenia, &QDateEdit::userDateChanged, this, [this] { data_szkoleniaChange(); });
  connect(data_szkolenia_do, &QDateEdit::userDateChanged, this, [this] { data_szkolenia_doChange(); });

  Etykieta(PolaKursu, QStringLiteral("Typ szkolenia-domyślny"), 12, 172);
  typ_szkolenia = new ComboBox(PolaKursu, QStringLiteral("typ_szkolenia"));
  typ_szkolenia->setGeometry(140, 168, 120, 21);
  Etykieta(PolaKursu, QStringLiteral("Status szkolenia"), 280, 172);
  status_szkolenia = new ComboBox(PolaKursu, QStringLiteral("status_szkolenia"));
  status_szkolenia->setGeometry(370, 168, 120, 21);
  // Both texts are kept beside their item indexes in fields of the course file.
  OgraniczDlugosc(typ_szkolenia->lineEdit(), TDaneSzkolenia::DlugoscTypu);
  OgraniczDlugosc(status_szkolenia->lineEdit(), TDaneSzkolenia::DlugoscTypu);

  Etykieta(PolaKursu, QStringLiteral("Ilość nazwisk na liście"), 500, 130);
  Label10 = Etykieta(PolaKursu, QStringLiteral("0000"), 640, 130);
  Label10->setObjectName(QStringLiteral("Label10"));
  Etykieta(PolaKursu, QStringLiteral("Ilość list w bazie"), 500, 150);
  Label77 = Etykieta(PolaKursu, QStringLiteral("000"), 640, 150);
  Label77->setObjectName(QStringLiteral("Label77"));
  Label10->setMinimumWidth(50);
  Label77->setMinimumWidth(50);

  // Small 25 by 22 buttons are placed on PolaKursu, so the archive lock disables them together
  // with the fields.
  auto maly = [this](const char* nazwa, int left, int top, const char* hint, const char* znak) {
    auto* b = new SpeedButton(PolaKursu, QString::fromLatin1(nazwa), QString::fromUtf8(znak), left, top, 25, 22);
    b->setHint(QString::fromUtf8(hint));
    return b;
  };
  SpeedButton40 = maly("SpeedButton40", 458, 36, "Baza klientów", "…");
  SpeedButton46 = maly("SpeedButton46", 523, 189, "Wstawianie personaliów do listy  szkolenia", "↓");
  SpeedButton45 = maly("SpeedButton45", 554, 189, "Dodawanie uczestnika szkolenia do bazy", "+");
  SpeedButton44 = maly("SpeedButton44", 581, 190, "Informacja o uczestniku szkolenia", "i");
  SpeedButton43 = maly("SpeedButton43", 610, 190, "Sortowanie listy", "▲");
  SpeedButton42 = maly("SpeedButton42", 639, 190, "Sortowanie listy", "▼");
  SpeedButton39 = maly("SpeedButton39", 668, 190, "Kasowanie wiersza", "×");

  // The grid scrolls its cells under its fixed heading row and number column.
  lista = new StringGrid(Panel1, QStringLiteral("lista"), 9, 102);
  // The grid has 9 columns by 102 rows. Row 0 holds the headings and column 0 the numbers, leaving
  // rows 1 to 101 and columns 1 to 8 for the record's Wiersze by Kolumny cells.
  for (int c = 0; c < 9; ++c) lista->UstawSzerokoscKolumny(c, kSzerokosciKolumn[c]);
  lista->UstawWysokoscWierszy(17);
  lista->setGeometry(12, 216, 687, 396);
  // What a cell shows is what the course file keeps of it.
  lista->UstawMaksymalnaDlugosc(TDaneSzkolenia::DlugoscKomorki);
  connect(lista, &StringGrid::DblClick, this, [this] { Wykonaj(*this, &Tbaza_f::listaDblClick); });
}

// ---------------------------------------------------------------- start-up

void Tbaza_f::FormCreate() {
  WykonajZObsluga([this] {
    // The data folder is the current directory at start-up, and every Sciezka call below builds on
    // it.
    KatalogDanych = pliki::KatalogBiezacy();
    for (QFrame* p : {Panel2, Panel3, Panel4, Panel5, Panel6}) p->hide();
    logo->setChecked(true);
    ramka->setChecked(true);
    // A start folder that cannot take the folder list must not leave the window half built.
    WykonajZObsluga([this] { ZapiszListeFolderow(); });
    // Each optional program is looked for both with and without .exe; its button is hidden only
    // when neither file exists.
    if (!pliki::PlikIstnieje(Sciezka(QStringLiteral("\\osterk.exe"))) &&
        !pliki::PlikIstnieje(Sciezka(QStringLiteral("\\osterk"))))
      SpeedButton17->hide();
    if (!pliki::PlikIstnieje(Sciezka(QStringLiteral("\\pallund.exe"))) &&
        !pliki::PlikIstnieje(Sciezka(QStringLiteral("\\pallund"))))
      SpeedButton38->hide();
    // Rows 0 to 4 get the five named types, leaving out the empty entry 0 of kTypy.
    for (int r = 0; r < 5; ++r) formy_szkolenia->UstawKomorke(0, r, kTypy[r + 1]);
    typ_szkolenia->addItems(kTypy);
    lista_typow->addItems(kTypy);
    status_szkolenia->addItems(kStatusy);
    const QDate dzis = zegar::Dzis();
    // All four pickers, na_dzien included, start at today. The text copies are taken straight
    // after, from the new dates.
    for (DatePicker* p : {data_szkolenia, data_szkolenia_do, data_waznosci, na_dzien}) p->setDate(dzis);
    DataOdTekst = daty::TekstDaty(data_szkolenia->date());
    DataDoTekst = daty::TekstDaty(data_szkolenia_do->date());
    // CzyscDane touches only rows 1 to 101 of columns 1 to 8. The heading row and number column
    // written next therefore survive every later clear.
    CzyscDane();
    for (int c = 0; c < 9; ++c) lista->UstawKomorke(c, 0, kNaglowki[c]);
    for (int r = 1; r <= 100; ++r) lista->UstawKomorke(0, r, QString::number(r));
    // Runs after KatalogDanych is set, so the files are created under the data folder.
    UtworzBrakujacePliki();
    const QString folder = pliki::Sciezka(pliki::KatalogBiezacy(), QStringLiteral("SZKOLENIA"));
    // Counts the *.szk files in SZKOLENIA under the current directory, once, at start-up.
    Label77->setText(QString::number(pliki::Licz(folder, QStringLiteral("*.szk"))));
  });
}

void Tbaza_f::ZapiszListeFolderow() {
  static const char* const kMaski[] = {"\\Gormide\\*.*", "\\Biblioteki\\*.*", "\\Admini\\*.*", "\\Firmy\\*.*",
                                       "\\Komentarze\\*.*", "\\Notatki\\*.*", "\\Koperty\\*.*", "\\Plany\\*.*",
                                       "\\Raporty\\*.*", "\\Terminarz\\*.*", "\\Szkolenia\\*.*",
                                       "\\Wzory dokumentow\\*.*"};
  // The record has 52 slots of 201 bytes, and each string of up to 200 bytes starts at 201 times
  // its slot. Slot 0 holds the folder root, slots 1 to 12 the masks and slot 51 the bare folder;
  // slots 13 to 50 stay zero.
  QByteArray rekord(52 * 201, '\0');
  // A folder named in Windows-1250 bytes is written as it reads, by those same bytes.
  const QString katalog = pliki::DoPokazania(KatalogDanych);
  auto natywna = [&katalog](const char* ogon) {
    return katalog + QDir::toNativeSeparators(QString::fromLatin1(ogon).replace(QLatin1Char('\\'), QLatin1Char('/')));
  };
  cp1250::zapiszString(rekord, 0, 200, natywna("\\"));
  for (int i = 0; i < 12; ++i) cp1250::zapiszString(rekord, 201 * (i + 1), 200, natywna(kMaski[i]));
  cp1250::zapiszString(rekord, 201 * 51, 200, katalog);
  // Written to the current directory, which at start-up is also KatalogDanych.
  pliki::ZapiszRekord(pliki::Sciezka(pliki::KatalogBiezacy(), QStringLiteral("vexomar_config.dat")), rekord);
}

void Tbaza_f::UtworzBrakujacePliki() {
  auto utworz = [this](const char* ogon, const QByteArray& tresc) {
    const QString s = Sciezka(QString::fromLatin1(ogon));
    // An existing file is never overwritten; only a missing file gets its default content.
    if (!pliki::PlikIstnieje(s)) pliki::ZapiszPlik(s, tresc);
  };
  // uczestnik.txt gets the result of TBazaUczestnikow::Nowa(), and each of the others the bytes of
  // a default-built record.
  utworz("\\Admini\\uczestnik.txt", TBazaUczestnikow::Nowa());
  utworz("\\Admini\\numerator.dat", TNumerator().Bajty());
  utworz("\\Admini\\panel.dat", TParametryPanelu().Bajty());
  utworz("\\Admini\\formy.dat", TFormySzkolen().Bajty());
  utworz("\\Admini\\logo.dat", TParametryLogo().Bajty());
  utworz("\\Admini\\margines.dat", TMarginesy().Bajty());
}

// ---------------------------------------------------------------- course file

void Tbaza_f::CzyscDane() {
  // Only the course fields and grid cells are cleared. The dates, BiezacyKurs and the window title
  // are left for the caller to set.
  for (QLineEdit* e : {zaklad1, zaklad2, zaklad3, zaklad_tel, zaklad_fax, zaklad_mail}) e->clear();
  typ_szkolenia->UstawTekst(QString());
  lista_typow->UstawTekst(QString());
  status_szkolenia->UstawTekst(QString());
  for (int r = 1; r <= 101; ++r)
    for (int c = 1; c <= 8; ++c) lista->UstawKomorke(c, r, QString());
  // Moves the current cell back to row 1, column 1 and scrolls to the top.
  lista->UstawBiezaca(1, 1);
  lista->PrzewinNaPoczatek();
}

void Tbaza_f::data_szkoleniaChange() { DataOdTekst = daty::TekstDaty(data_szkolenia->date()); }

void Tbaza_f::data_szkolenia_doChange() { DataDoTekst = daty::TekstDaty(data_szkolenia_do->date()); }

void Tbaza_f::SpeedButton3Click() {
  // "Szkolenia" below the current directory, found without regard to case.
  SaveDialog1.opcje.katalogPoczatkowy = pliki::Sciezka(pliki::KatalogBiezacy(), QStringLiteral("Szkolenia"));
  // Cancelling the dialog leaves both the record and the file untouched.
  if (!SaveDialog1.Zapisz()) return;
  using T = TDaneSzkolenia;
  // The record is zeroed first, so bytes that no field covers are saved as zero and nothing from a
  // previously read course survives.
  BiezacyKurs.Zeruj();
  BiezacyKurs.UstawTekst(T::OfZaklad1, T::DlugoscZakladu, zaklad1->text());
  BiezacyKurs.UstawTekst(T::OfZaklad2, T::DlugoscZakladu, zaklad2->text());
  BiezacyKurs.UstawTekst(T::OfZaklad3, T::DlugoscZakladu, zaklad3->text());
  BiezacyKurs.UstawTekst(T::OfTel, T::DlugoscKontaktu, zaklad_tel->text());
  BiezacyKurs.UstawTekst(T::OfFax, T::DlugoscKontaktu, zaklad_fax->text());
  BiezacyKurs.UstawTekst(T::OfMail, T::DlugoscKontaktu, zaklad_mail->text());
  // Each date is stored as the picker's date at that picker's own time of day, through
  // WartoscDaty.
  BiezacyKurs.UstawData(T::OfDataOd, WartoscDaty(data_szkolenia));
  BiezacyKurs.UstawData(T::OfDataDo, WartoscDaty(data_szkolenia_do));
  BiezacyKurs.UstawData(T::OfDataWaznosci, WartoscDaty(data_waznosci));
  BiezacyKurs.UstawTekst(T::OfStatusTekst, T::DlugoscTypu, status_szkolenia->Text());
  BiezacyKurs.UstawTekst(T::OfTypTekst, T::DlugoscTypu, typ_szkolenia->Text());
  // Indexes are stored as bytes beside the texts, and an unselected combo gives 255.
  BiezacyKurs.UstawBajt(T::OfStatusIndeks, IndeksDoZapisu(status_szkolenia));
  BiezacyKurs.UstawBajt(T::OfTypIndeks, IndeksDoZapisu(typ_szkolenia));
  // All 101 rows by 8 columns are written, blank cells included.
  for (int r = 1; r <= T::Wiersze; ++r)
    for (int c = 1; c <= T::Kolumny; ++c) BiezacyKurs.UstawKomorke(c, r, lista->Cells(c, r));
  BiezacyKurs.Zapisz(SaveDialog1.FileName);
  pliki::UstawKatalog(KatalogDanych);
  setWindowTitle(pliki::DoPokazania(SaveDialog1.FileName));
}

void Tbaza_f::SpeedButton4Click() {
  // Unlike saving, the start folder here is built from KatalogDanych.
  OpenDialog1.opcje.katalogPoczatkowy = Sciezka(QStringLiteral("\\Szkolenia\\"));
  if (!OpenDialog1.Otworz()) return;
  const QString& nazwa = OpenDialog1.FileName;
  // Read into a record of its own first: a failed read leaves the window,
  // the current course and its file name as they were.
  const TDaneSzkolenia kurs = TDaneSzkolenia::Czytaj(nazwa);
  // The window is cleared only after a successful read, and then every field is set from the new
  // record.
  CzyscDane();
  // The whole record is kept, so bytes that no widget shows are written back unchanged by
  // ZapiszBiezacyKurs.
  BiezacyKurs = kurs;
  using T = TDaneSzkolenia;
  zaklad1->setText(kurs.Tekst(T::OfZaklad1, T::DlugoscZakladu));
  zaklad2->setText(kurs.Tekst(T::OfZaklad2, T::DlugoscZakladu));
  zaklad3->setText(kurs.Tekst(T::OfZaklad3, T::DlugoscZakladu));
  zaklad_tel->setText(kurs.Tekst(T::OfTel, T::DlugoscKontaktu));
  zaklad_fax->setText(kurs.Tekst(T::OfFax, T::DlugoscKontaktu));
  zaklad_mail->setText(kurs.Tekst(T::OfMail, T::DlugoscKontaktu));
  data_szkolenia->setDate(daty::ZOle(kurs.Data(T::OfDataOd)));
  data_szkolenia_do->setDate(daty::ZOle(kurs.Data(T::OfDataDo)));
  data_waznosci->setDate(daty::ZOle(kurs.Data(T::OfDataWaznosci)));
  // Status is set before type. Each combo selects its item or, when the index is 255 or past the
  // list, shows the stored text.
  UstawZIndeksu(status_szkolenia, kurs.StatusIndeks(), kurs.Tekst(T::OfStatusTekst, T::DlugoscTypu));
  UstawZIndeksu(typ_szkolenia, kurs.TypIndeks(), kurs.Tekst(T::OfTypTekst, T::DlugoscTypu));
  for (int r = 1; r <= T::Wiersze; ++r)
    for (int c = 1; c <= T::Kolumny; ++c) lista->UstawKomorke(c, r, kurs.Komorka(c, r));
  // The pickers were set in code, so their text copies are refreshed here.
  DataOdTekst = daty::TekstDaty(data_szkolenia->date());
  DataDoTekst = daty::TekstDaty(data_szkolenia_do->date());
  pliki::UstawKatalog(KatalogDanych);
  setWindowTitle(pliki::DoPokazania(nazwa));
  // The file just read becomes the save target, so ZapiszBiezacyKurs writes back to it.
  SaveDialog1.FileName = nazwa;
}

void Tbaza_f::SpeedButton2Click() {
  // Nothing is cleared unless the question is answered yes.
  if (!dialogi().pytanie(QStringLiteral("Wyczyścić zawartość wszystkich pól ?"))) return;
  CzyscDane();
  const QDate dzis = zegar::Dzis();
  // Only the three course pickers move to today; na_dzien keeps its date.
  for (DatePicker* p : {data_szkolenia, data_szkolenia_do, data_waznosci}) p->setDate(dzis);
  DataOdTekst = daty::TekstDaty(data_szkolenia->date());
  DataDoTekst = daty::TekstDaty(data_szkolenia_do->date());
  setWindowTitle(QStringLiteral("Szkolenia - bez nazwy"));
  status_szkolenia->UstawTekst(QStringLiteral("Bieżące"));
  // BiezacyKurs is not reset here; it keeps the last record that was read or saved.
  SaveDialog1.FileName.clear();
}

void Tbaza_f::Image1DblClick() {
  // Acts only when the stored status byte is 1, the archive entry of kStatusy; the combo's current
  // text is not consulted.
  if (BiezacyKurs.StatusIndeks() != 1) return;
  if (!dialogi().pytanie(QStringLiteral("Odblokować szkolenie ?"))) return;
  BlokadaKursu(false);
  // The record changes in memory only, and the file changes at the next save.
  BiezacyKurs.UstawBajt(TDaneSzkolenia::OfStatusIndeks, 0);
  BiezacyKurs.UstawTekst(TDaneSzkolenia::OfStatusTekst, TDaneSzkolenia::DlugoscTypu, QString());
  // Selects item 0, the empty entry, and clears the edit text as well.
  status_szkolenia->UstawIndeks(0);
  status_szkolenia->setEditText(QString());
}

void Tbaza_f::ZapiszBiezacyKurs() {
  // Only the grid cells are refreshed from the window. The header bytes keep what the last read or
  // save put there, whatever the fields now show.
  for (int r = 1; r <= TDaneSzkolenia::Wiersze; ++r)
    for (int c = 1; c <= TDaneSzkolenia::Kolumny; ++c) BiezacyKurs.UstawKomorke(c, r, lista->Cells(c, r));
  // Writes to SaveDialog1.FileName, which holds the last file read or saved.
  BiezacyKurs.Zapisz(SaveDialog1.FileName);
}
