// Start-up of the client-list window: data root, info captions, controls,
// the timer, help and the end of the program.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTest>

#include "cp1250.h"
#include "koperta.h"
#include "pliki.h"
#include "memo_pliki.h"
#include "okno_klientow.h"
#include "ustawienia_sieci.h"
#include "wizyt.h"

namespace {
// Builds a network-settings record of TUstawieniaSieci::Rozmiar zero bytes. Byte 0 holds the mode.
// Two strings of up to 200 characters follow: the first at offset 1 and the second at offset 202,
// 201 bytes further on. Unused bytes stay zero, so the tests can compare a whole file the window
// wrote with this record.
QByteArray Siec(int tryb, const QString& s1, const QString& s2) {
  QByteArray b(TUstawieniaSieci::Rozmiar, '\0');
  b[0] = static_cast<char>(tryb);
  cp1250::zapiszString(b, 1, 200, s1);
  cp1250::zapiszString(b, 202, 200, s2);
  return b;
}

// Lays out the info captions as fixed 11-byte slots at 11 * i, each taking up to 10 characters.
// Six slots give the 66 bytes the empty info.dat is expected to have.
QByteArray Etykiety(const QStringList& teksty) {
  QByteArray b(TEtykietyInfo::Rozmiar, '\0');
  for (int i = 0; i < teksty.size(); ++i) cp1250::zapiszString(b, 11 * i, 10, teksty[i]);
  return b;
}

// Reads the six info captions in screen order, for comparison with kProjektowe, kPuste or kInne.
QStringList Podpisy(const Tdokumenty& o) {
  QStringList w;
  for (QLabel* l : {o.Label5, o.Label11, o.Label12, o.Label13, o.Label14, o.Label15}) w << l->text();
  return w;
}

const QStringList kProjektowe = {"Info 1", "Info 2", "Info 3", "Info 4", "Info 5", "Info 6"};
const QStringList kPuste = {"", "", "", "", "", ""};

struct Start : ::testing::Test {
  DialogiSkryptowe dialogi;
  // A start folder `nazwa` below the tree, with the given folders, made current.
  QString Folder(const DrzewoTestowe& d, const QString& nazwa, const QStringList& foldery) {
    const QString f = d.Sciezka(nazwa);
    for (const QString& p : foldery) QDir().mkpath(f + "/" + p);
    QDir().mkpath(f);
    QDir::setCurrent(f);
    return QDir::currentPath();
  }
};

// One start-up case: what the start folder holds and what siec.dat says, then the data root, the
// error text, whether siec.dat is written and which captions the window shows.
struct PrzypadekStartu {
  const char* opis;
  QStringList foldery;     // below the start folder
  int tryb = -1;           // -1: no "siec.dat"; -2: a short one
  // When false, the path is "/nie/ma", a folder that is not there.
  bool sciezka1Inna = false, sciezka2Inna = false;  // the paths name the folder "inny" (with its captions)
  // expected
  const char* korzen;      // "start" or "inny"
  const char* blad = "";
  bool nowySiec = false;
  QStringList podpisy;
};

const QStringList kInne = {"Telefon", "Fax", "E-mail", "Regon", "Osoba", "Uwagi"};

// The table covers each mode: 1 follows Sciezka1 and 2 follows Sciezka2. Modes 0, 3 and 255 keep
// the start folder even when both paths name "inny". A missing siec.dat is written with mode 1. A
// short file or a missing Admini shows an error and leaves the design-time captions.
const PrzypadekStartu kStarty[] = {
    {.opis = "bez siec.dat: tworzony z trybem 1", .foldery = {"Admini"}, .korzen = "start", .nowySiec = true,
     .podpisy = kPuste},
    {.opis = "tryb 1 wskazuje inny folder", .foldery = {"Admini"}, .tryb = 1, .sciezka1Inna = true,
     .korzen = "inny", .podpisy = kInne},
    {.opis = "tryb 0 zostaje w starcie", .foldery = {"Admini"}, .tryb = 0, .sciezka1Inna = true, .sciezka2Inna = true,
     .korzen = "start", .podpisy = kPuste},
    {.opis = "tryb 2 z ustawioną Sciezka2", .foldery = {"Admini"}, .tryb = 2, .sciezka2Inna = true,
     .korzen = "inny", .podpisy = kInne},
    {.opis = "tryb 3", .foldery = {"Admini"}, .tryb = 3, .sciezka1Inna = true, .sciezka2Inna = true,
     .korzen = "start", .podpisy = kPuste},
    {.opis = "tryb 255", .foldery = {"Admini"}, .tryb = 255, .sciezka1Inna = true, .sciezka2Inna = true,
     .korzen = "start", .podpisy = kPuste},
    {.opis = "krótki siec.dat", .foldery = {"Admini"}, .tryb = -2, .korzen = "start",
     .blad = "Read beyond end of file", .podpisy = kProjektowe},
    {.opis = "bez Admini", .foldery = {}, .korzen = "start", .blad = "Invalid filename", .podpisy = kProjektowe},
};

TEST_F(Start, KatalogDanychZSiecDatIPodpisyZInfoDat) {
  for (const PrzypadekStartu& p : kStarty) {
    SCOPED_TRACE(p.opis);
    // Each case gets a fresh tree, so no siec.dat or info.dat from an earlier case can leak in.
    DrzewoTestowe d{QStringList{}};
    const QString inny = d.Sciezka("inny");
    // Only "inny" carries the kInne captions, so a case whose root moves there is told apart by
    // what the labels show.
    QDir().mkpath(inny + "/Admini");
    d.Zapisz("inny/Admini/info.dat", Etykiety(kInne));
    const QString start = Folder(d, "start", p.foldery);
    if (p.tryb >= 0)
      d.Zapisz("start/Admini/siec.dat", Siec(p.tryb, p.sciezka1Inna ? inny : "/nie/ma", p.sciezka2Inna ? inny : "/nie/ma"));
    // This writes 402 bytes, one short of the 403 a full siec.dat has, which gives the
    // read-past-end error.
    if (p.tryb == -2) d.Zapisz("start/Admini/siec.dat", QByteArray(402, '\x01'));
    // Errors from earlier iterations are cleared, so each case sees only what its own window
    // reports.
    dialogi.bledy.clear();

    Tdokumenty o;
    // The errors are joined so that "" stands for none and one error compares as its text.
    EXPECT_EQ(dialogi.bledy.join("|"), QString::fromUtf8(p.blad));
    EXPECT_EQ(o.KatalogDanych, QString::fromLatin1(p.korzen) == "start" ? start : inny);
    EXPECT_EQ(Podpisy(o), p.podpisy);
    // When siec.dat is created, it holds mode 1, the start folder as Sciezka1 and an empty
    // Sciezka2.
    if (p.nowySiec) EXPECT_EQ(d.Czytaj("start/Admini/siec.dat"), Siec(1, start, ""));
    // Empty captions mean the window created info.dat in the start folder as six empty 11-byte
    // slots.
    if (p.podpisy == kPuste) EXPECT_EQ(d.Czytaj("start/Admini/info.dat"), QByteArray(66, '\0'));
    // The window is built and in its start state whatever happened.
    EXPECT_EQ(o.Label1->text(), "Lista klientów");
    EXPECT_EQ(o.BiezacaLista, "klienci.dat");
    EXPECT_FALSE(o.SpeedButton6->isEnabled());
  }
}

// A start folder that siec.dat cannot hold exactly is stored cut, but the data
// root stays that folder instead of the one the cut text would name.
TEST_F(Start, FolderStartuNieDoZapisaniaWiernieZostajeKatalogiemDanych) {
  DrzewoTestowe d{QStringList{}};
  // Adding 1 counts the separator. With a 40-character root, baza is 41: a 160-character name
  // gives a 201-character path and a 159-character name gives exactly 200.
  const int baza = d.Korzen().size() + 1;
  struct {
    const char* opis;
    QString nazwa;
  } przypadki[] = {
      {"201 znaków", QString(201 - baza, 'k')},
      {"200 znaków mieści się", QString(200 - baza, 'm')},
      {"znak spoza Windows-1250", QStringLiteral("klienci_Жук")},
  };
  // All cases share one tree, and each case adds its own start folder below it.
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const QString start = Folder(d, p.nazwa, {"Admini"});
    // The cut path must name a folder that exists, to show it is not used.
    const QString uciety = cp1250::dekoduj(cp1250::koduj(start.left(200)));
    if (uciety != start) QDir().mkpath(uciety + "/Admini");
    Tdokumenty o;
    EXPECT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join("|").toStdString();
    EXPECT_EQ(o.KatalogDanych, start);
    const TUstawieniaSieci u = TUstawieniaSieci::Czytaj(start + "/Admini/siec.dat");
    // Sciezka1 keeps the cut text, while the mode decides whether it is used.
    EXPECT_EQ(u.Sciezka1(), uciety);
    // Mode 1 is stored only when the path survives exactly. Mode 0, as the start table shows,
    // keeps the start folder as the root.
    EXPECT_EQ(u.Tryb(), uciety == start ? 1 : 0);
    EXPECT_TRUE(QFileInfo::exists(start + "/Admini/info.dat"));
    // The cut folder has an Admini of its own. No info.dat there shows the window never treated it
    // as the root.
    if (uciety != start) EXPECT_FALSE(QFileInfo::exists(uciety + "/Admini/info.dat"));
  }
}

// A start folder copied from Windows keeps its name in Windows-1250 bytes:
// it stays the data root of both windows, "siec.dat" names it by those bytes,
// and lists are made and read there as anywhere else.
TEST_F(Start, FolderStartuNazwanyWWindows1250) {
  const QByteArray nazwa = "Klienci \xB3\xF3" "d\x9F";  // "Klienci łódź"
  // The root's last component is given as raw bytes, so the folder name on disk is not UTF-8.
  DrzewoTestowe d({"Admini", "Firmy", "Koperty"}, nazwa);
  Tdokumenty o;
  Tkoperta_f koperta;
  // The envelope window is built too, so both windows must resolve the root without errors.
  EXPECT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join("|").toStdString();
  EXPECT_EQ(o.KatalogDanych, d.Korzen());
  EXPECT_EQ(koperta.KatalogDanych, d.Korzen());
  const QByteArray siec = d.Czytaj("Admini/siec.dat");
  // 403 bytes is the full record: one mode byte and two 201-byte string slots.
  ASSERT_EQ(siec.size(), 403);
  // The raw bytes of the root path are taken, so the check does not depend on how Qt decodes the
  // name.
  const QByteArray korzen = pliki::Bajty(d.Korzen());
  ASSERT_TRUE(korzen.endsWith("/" + nazwa));
  // Read back, those bytes would read as another folder: the start folder stays the root.
  EXPECT_EQ(siec, Siec(0, cp1250::dekoduj(korzen), ""));
  const std::pair<const char*, int> pliki[] = {{"Admini/info.dat", 66},          {"Admini/dane_kop_1.dat", 480},
                                               {"Admini/dane_kop_log_1.dat", 243}, {"Admini/dane_kop_ori_1.dat", 3},
                                               {"Admini/dane_kop_for.dat", 21}};
  // Each settings file the start-up creates must exist in the root with the size shown next to it.
  for (const auto& [plik, rozmiar] : pliki) EXPECT_EQ(d.Czytaj(plik).size(), rozmiar) << plik;

  const QString lista = d.Sciezka("Firmy/a.dat");
  // The scripted file dialog answers with this path, so Nowa lista creates the list there without
  // asking.
  dialogi.Plik(lista);
  Wykonaj(o, &Tdokumenty::SpeedButton10Click);
  EXPECT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join("|").toStdString();
  // A new list is written at the full TZbiorKlientow size even though it holds no entries.
  EXPECT_EQ(d.Czytaj("Firmy/a.dat").size(), TZbiorKlientow::Rozmiar);
  EXPECT_EQ(o.Label1->text(), "Lista klientów bazy " + pliki::DoPokazania(lista));
  // The caption shows the folder name in readable form, not as its raw bytes.
  EXPECT_TRUE(o.Label1->text().contains(QString::fromUtf8("Klienci łódź")));
  dialogi.Plik(lista);
  Wykonaj(o, &Tdokumenty::SpeedButton11Click);
  EXPECT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join("|").toStdString();
  // The open dialog starts in the root's Firmy folder, and opening a list leaves the root as the
  // current folder.
  EXPECT_EQ(dialogi.ostatnieOpcje.katalogPoczatkowy, d.Sciezka("Firmy"));
  EXPECT_EQ(o.BiezacaLista, lista);
  EXPECT_EQ(pliki::KatalogBiezacy(), d.Korzen());
}

// Tryb 2 with an empty Sciezka2 names the file system's root; nothing may be written there.
TEST_F(Start, PustaSciezka2PokazujeBladIZostawiaPodpisy) {
  // If the file system's root has an Admini folder, the window could find settings there, so the
  // case cannot be checked.
  if (QFileInfo::exists("/ADMINI") || QFileInfo::exists("/Admini")) GTEST_SKIP() << "the root holds an Admini folder";
  DrzewoTestowe d({"Admini"});
  // Mode 2 with an empty Sciezka2 makes the root the file system's root.
  d.Zapisz("Admini/siec.dat", Siec(2, d.Korzen(), ""));
  Tdokumenty o;
  EXPECT_EQ(dialogi.bledy, QStringList{"Invalid filename"});
  // After the error, the data root stays empty and the design captions stay.
  EXPECT_EQ(o.KatalogDanych, "");
  EXPECT_EQ(Podpisy(o), kProjektowe);
}

// ------------------------------------------------------------ the window

struct Okno : OknoKlientow {};

// Each button is found by its object name and checked for caption and hint. A button without a
// hint must have an empty one.
TEST_F(Okno, PrzyciskiMajaNazwyPodpisyIPodpowiedzi) {
  struct {
    const char* nazwa;
    const char* tytul;
    const char* hint;
  } przyciski[] = {
      {"SpeedButton10", "Nowa lista", "Stworzenie nowej, czystej listy klientów"},
      {"SpeedButton11", "Czytaj listę", "Wczytanej listy z dysku"},
      {"SpeedButton12", "Usuń listę", "Skasowanie wskazanej listy z dysku"},
      {"SpeedButton9", "Szukaj danych", "Szuka wpisu zawierajacego podany ciąg znaków"},
      {"SpeedButton8", "Szukaj miejsca", "Odszuka pierwszy wolny wiersz"},
      {"SpeedButton3", "Sortowanie", "Ułozy w kolejności alfabetycznej od A do Z"},
      {"SpeedButton2", "Sortowanie", "Ułozy w kolejności alfabetycznej od Z do A"},
      {"SpeedButton4", "Usuń wpis", "Usunie wskazaną pozycję"},
      {"SpeedButton6", "Dodaj do listy", "Doda do listy nową lub poprawioną pozycję"},
      {"SpeedButton5", "Pomoc", ""},
      {"SpeedButton1", "Zamknij moduł", ""},
      {"SpeedButton15", "Dokumenty", "Rejestrator dokumentów związanych z klientem"},
      {"SpeedButton13", "O kliencie", "Zestaw informacji i komentarzy o kliencie"},
      {"SpeedButton14", "Koperta", "Wydruk koperty na adres klienta"},
      {"SpeedButton7", "Koniec pomocy", ""},
  };
  for (const auto& p : przyciski) {
    SCOPED_TRACE(p.nazwa);
    auto* b = okno->findChild<SpeedButton*>(p.nazwa);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), QString::fromUtf8(p.tytul));
    EXPECT_EQ(b->hint(), QString::fromUtf8(p.hint));
  }
  EXPECT_EQ(okno->size(), QSize(861, 641));
  EXPECT_EQ(okno->windowTitle(), "");
  EXPECT_EQ(okno->Panel2->geometry(), QRect(8, 10, 681, 623));
  EXPECT_EQ(okno->Panel1->geometry(), QRect(700, 32, 153, 599));
  EXPECT_EQ(okno->lista->geometry(), QRect(12, 24, 657, 365));
  for (const char* e : {"lp", "nazwa1", "nazwa2", "ulica", "miejscowosc", "nip", "opis", "info1", "info6"}) {
    auto* pole = okno->findChild<QLineEdit*>(e);
    ASSERT_NE(pole, nullptr) << e;
    EXPECT_EQ(pole->text(), "") << e;
  }
  EXPECT_EQ(okno->lista->Count(), 0);
  EXPECT_TRUE(okno->Panel3->isHidden());
  EXPECT_EQ(okno->SaveDialog1.opcje.filtr, "Lista klientów|*.dat");
  EXPECT_EQ(okno->OpenDialog2.opcje.domyslneRozszerzenie, "*.dat");
  // Search, sort, delete and store stay disabled until a list is open. Only Nowa lista is enabled
  // at start.
  for (SpeedButton* b : {okno->SpeedButton9, okno->SpeedButton8, okno->SpeedButton3, okno->SpeedButton2,
                         okno->SpeedButton4, okno->SpeedButton6})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  EXPECT_TRUE(okno->SpeedButton10->isEnabled());
}

// The timer runs every 100 ms from construction. Tik runs one tick by hand and shows the fixture's
// clock time.
TEST_F(Okno, ZegarIPrzyciskiNarzedziKlienta) {
  EXPECT_EQ(okno->Timer1->interval(), 100);
  EXPECT_TRUE(okno->Timer1->isActive());
  Tik();
  EXPECT_EQ(okno->Label2->text(), TekstCzasu(QTime(8, 0, 5)));
  // One digit per tool button (envelope, about the client, documents), 1 when enabled.
  auto stan = [&] {
    return QString("%1%2%3").arg(okno->SpeedButton14->isEnabled()).arg(okno->SpeedButton13->isEnabled())
        .arg(okno->SpeedButton15->isEnabled());
  };
  EXPECT_EQ(stan(), "000");
  // Any text in nazwa1, even a single space, enables the envelope. The other two tools also need a
  // NIP.
  okno->nazwa1->setText(" ");
  Tik();
  EXPECT_EQ(stan(), "100");
  QTest::keyClick(okno->nip, Qt::Key_1);
  Tik();
  EXPECT_EQ(stan(), "111");
  // Clearing both edits disables all three tools at the next tick.
  okno->nazwa1->clear();
  QTest::keyClick(okno->nip, Qt::Key_Backspace);
  Tik();
  EXPECT_EQ(stan(), "000");
  // The real timer shows a new second within a tick.
  zegar::Ustaw(QDateTime(QDate(2026, 12, 15), QTime(8, 0, 6)));
  EXPECT_TRUE(QTest::qWaitFor([&] { return okno->Label2->text() == TekstCzasu(QTime(8, 0, 6)); }, 300));
}

TEST_F(Okno, PanelPomocy) {
  Uruchom(&Tdokumenty::SpeedButton5Click);
  EXPECT_FALSE(okno->Panel3->isHidden());
  EXPECT_EQ(okno->Panel3->geometry(), QRect(71, 108, 689, 337));
  EXPECT_TRUE(okno->Memo1->isReadOnly());
  // The help text is checked as 36 lines, with spot checks of headings, separators and long lines.
  const QStringList linie = TekstMemo(okno->Memo1).split('\n');
  ASSERT_EQ(linie.size(), 36);
  EXPECT_EQ(linie[0], "Dodanie klienta");
  EXPECT_EQ(linie[1], QString(50, '-'));
  EXPECT_EQ(linie[4], "4. Zapisać zmiany przyciskiem Dodaj do listy.");
  EXPECT_EQ(linie[6], "Usunięcie klienta z listyi.");
  EXPECT_EQ(linie[17], QString(20, '_'));
  EXPECT_EQ(linie[19], "2.W powstałym okienku wpisz ciąg znaków jakie maja byc odszukane w jednym z pól Nazwa, Ulica, Miejscowość, ");
  EXPECT_EQ(linie[20], "Nip, Opis");
  EXPECT_EQ(linie[33], QString(14, '-'));
  EXPECT_EQ(linie[35], "rejestrować a następnie przeglądać w programach domyślnie powiązanych z rodzajem dokumentu.");
  Uruchom(&Tdokumenty::SpeedButton7Click);
  EXPECT_TRUE(okno->Panel3->isHidden());
}

// The window can be closed three ways: its close event, the Zamknij button and the session query.
// Each one asks the question.
TEST_F(Okno, KazdeZamkniecieZadajePytanie) {
  NowaLista("a.dat");
  okno->nazwa1->setText("wpisane");
  okno->show();
  // No: the window, the list and the edits stay.
  dialogi.Nie();
  EXPECT_FALSE(okno->close());
  dialogi.Nie();
  Uruchom(&Tdokumenty::SpeedButton1Click);
  dialogi.Nie();
  EXPECT_FALSE(okno->ZapytanieSesji());
  EXPECT_EQ(zakonczenia, 0);
  EXPECT_TRUE(okno->isVisible());
  EXPECT_EQ(okno->nazwa1->text(), "wpisane");
  EXPECT_EQ(okno->lista->Count(), 501);
  // Three questions containing "Koniec" show that each path asked once.
  EXPECT_EQ(dialogi.zapis.filter("Koniec").size(), 3);
  // Yes fades the window out and ends the process; nothing is written.
  const QByteArray przed = drzewo->Czytaj("Firmy/a.dat");
  dialogi.Tak();
  // Even with Yes, close() returns false. The process end is counted instead, and the window is
  // left faded to an opacity of 10/255.
  EXPECT_FALSE(okno->close());
  EXPECT_EQ(zakonczenia, 1);
  EXPECT_NEAR(okno->windowOpacity(), 10 / 255.0, 0.01);
  dialogi.Tak();
  EXPECT_TRUE(okno->ZapytanieSesji());
  dialogi.Tak();
  Uruchom(&Tdokumenty::SpeedButton1Click);
  // Every Yes ends the process, once for each of the three paths.
  EXPECT_EQ(zakonczenia, 3);
  // Ending the program does not store the typed text in the open list.
  EXPECT_EQ(drzewo->Czytaj("Firmy/a.dat"), przed);
}
}  // namespace
