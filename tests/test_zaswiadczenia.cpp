// The certificate panel: opening for a row, the number it shows, the texts
// and settings it loads, and what it leaves behind.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QImage>

#include <jerror.h>

#include "memo_pliki.h"
#include "obrazki_testowe.h"
#include "zaswiadczenia_okno.h"

namespace {

using Zaswiadczenia = OknoZaswiadczen;

// Shared by all three BHP types; each other type has its own subtitle.
const char* const kPodtytulBhp = "o ukończeniu szkolenia w dziedzinie bezpieczeństwa i higieny pracy";

TEST_F(Zaswiadczenia, KazdyTypOtwieraPanelZeSwoimPodtytulem) {
  struct Przypadek {
    const char* typ;
    int indeks;
    const char* podtytul;
  };
  // The index is the type's position in typ_szkolenia. The PPOMOC subtitle ends with a blank,
  // which the panel must keep.
  const Przypadek tabela[] = {
      {"BHP admin", 1, kPodtytulBhp},
      {"BHP kier", 2, kPodtytulBhp},
      {"BHP rob", 3, kPodtytulBhp},
      {"PPOMOC", 4, "o odbyciu szkolenia w zakresie udzielania pierwszej pomocy przedmedycznej "},
      {"PPOŻ", 5, "o odbyciu szkolenia w zakresie ochrony przeciwpożarowej"},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.typ);
    // Sets row 3's type; the name, date and place that the labels show come from that row.
    Uczestnik(3, QString::fromUtf8(p.typ));
    Otworz(3);
    ASSERT_TRUE(Otwarty());
    // The panel opens at this fixed geometry, with SpeedButton14 and SpeedButton1 disabled while
    // it is open.
    EXPECT_EQ(okno->Panel6->geometry(), QRect(8, 8, 717, 626));
    EXPECT_FALSE(okno->SpeedButton14->isEnabled());
    EXPECT_FALSE(okno->SpeedButton1->isEnabled());
    EXPECT_EQ(okno->Panel7->text(), "Zaświadczenie");
    EXPECT_EQ(okno->Panel8->text(), QString::fromUtf8(p.podtytul));
    EXPECT_EQ(okno->typ_szkolenia->ItemIndex(), p.indeks);
    EXPECT_EQ(okno->Label51->text(), "Jan3 Kowalski3");
    EXPECT_EQ(okno->Label52->text(), "01-02-1970");
    EXPECT_EQ(okno->Label53->text(), "Łódź");
    // SpeedButton29Click closes the panel and enables SpeedButton14 again.
    Wykonaj(*okno, &Tbaza_f::SpeedButton29Click);
    EXPECT_FALSE(Otwarty());
    EXPECT_TRUE(okno->SpeedButton14->isEnabled());
  }
  // No message of any kind may appear across all five openings.
  EXPECT_TRUE(dialogi.zapis.isEmpty()) << dialogi.zapis.join("|").toStdString();
  // The per-type texts exist only once saved as defaults.
  EXPECT_EQ(QDir(drzewo->Sciezka("Admini")).entryList({"tytul_*", "opis_*", "stopka_*"}, QDir::Files), QStringList());
}

TEST_F(Zaswiadczenia, NieznanyTypNiczegoNieZmienia) {
  // The list's type is set to index 3 so the test can see it stay unchanged.
  okno->typ_szkolenia->UstawIndeks(3);
  // The type must match exactly. A different case, a leading or trailing blank, a mere prefix, or
  // a name missing its Polish letter all count as unknown.
  for (const char* typ : {"bhp admin", "BHP admin ", " BHP admin", "BHP", "PPOZ"}) {
    SCOPED_TRACE(typ);
    dialogi.zapis.clear();
    Uczestnik(1, QString::fromUtf8(typ));
    Otworz(1);
    // Each attempt shows exactly one information message and nothing else.
    EXPECT_EQ(dialogi.zapis, QStringList{"informacja: Nieznany typ szkolenia. Popraw dane i ponów operację."});
    EXPECT_FALSE(Otwarty());
    EXPECT_TRUE(okno->SpeedButton1->isEnabled());
    EXPECT_TRUE(okno->SpeedButton9->isEnabled());
    EXPECT_EQ(okno->typ_szkolenia->Text(), "BHP rob");
  }
}

TEST_F(Zaswiadczenia, TypRzeduZostajeDomyslnymTypemListy) {
  okno->typ_szkolenia->UstawIndeks(3);  // "BHP rob"
  Uczestnik(1, "BHP kier");
  Uczestnik(2, "BHP rob");
  Otworz(1);
  // Label49 shows the list's type from before this opening, not the row's type.
  EXPECT_EQ(okno->Label49->text(), "BHP rob");
  EXPECT_EQ(okno->Panel8->text(), QString::fromUtf8(kPodtytulBhp));
  Wykonaj(*okno, &Tbaza_f::SpeedButton29Click);
  // Closing the panel makes the row's type the list's type.
  EXPECT_EQ(okno->typ_szkolenia->Text(), "BHP kier");

  // A new row takes the type of the last certificate prepared...
  okno->lista->UstawKomorke(1, 5, "Anna");
  // Once the current cell moves to the new row and the timer ticks, column 5 of row 5 holds the
  // list's type.
  okno->lista->UstawBiezaca(1, 5);
  Tik();
  EXPECT_EQ(okno->lista->Cells(5, 5), "BHP kier");
  // ...and "Zapisz listę" stores it as the course type.
  okno->zaklad1->setText("Huta");
  Zapisz("huta.szk");
  const TDaneSzkolenia kurs = TDaneSzkolenia::Czytaj(Plik("huta.szk"));
  // The type is saved both as index 2 and as its text.
  EXPECT_EQ(kurs.TypIndeks(), 2);
  EXPECT_EQ(kurs.Tekst(TDaneSzkolenia::OfTypTekst, TDaneSzkolenia::DlugoscTypu), "BHP kier");

  Otworz(2);
  // Row 2's type is BHP rob, yet Label49 shows BHP kier, the list's type left by the first
  // closing.
  EXPECT_EQ(okno->Label49->text(), "BHP kier");
}

TEST_F(Zaswiadczenia, NumerWedlugZapisanegoTrybu) {
  const QString dwadziescia = QStringLiteral("12345678901234567890");
  const QString rozszerzenie = QStringLiteral("/BHP/ADM/2012/abcdef");  // 20 characters
  struct Przypadek {
    int tryb;
    const char* typ;
    QString wspolny, wlasny, rozszerzenie, komorka8, oczekiwany;
  };
  // Mode 0 takes the common number and any other mode takes the type's own number. The number and
  // its extension are joined by one blank, so both empty give a lone blank. A non-empty column-8
  // cell, even a single blank, replaces the whole result.
  const Przypadek tabela[] = {
      {0, "BHP admin", "17", "5", "/A", "", "17 /A"},
      {1, "BHP admin", "17", "5", "/A", "", "5 /A"},
      {2, "BHP admin", "17", "5", "/A", "", "5 /A"},  // any mode but 0 numbers per type
      {1, "BHP admin", "17", "", "", "", " "},
      {0, "BHP admin", "", "5", "", "", " "},
      {1, "BHP admin", "1", dwadziescia, rozszerzenie, "", dwadziescia + " " + rozszerzenie},
      {0, "BHP admin", dwadziescia, "1", rozszerzenie, "", dwadziescia + " " + rozszerzenie},
      {0, "BHP admin", "17", "5", "/A", "3/2011 A", "3/2011 A"},
      {1, "BHP admin", "17", "5", "/A", "3/2011 A", "3/2011 A"},
      {1, "BHP admin", "17", "5", "/A", " ", " "},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.oczekiwany.toStdString() + " mode " + std::to_string(p.tryb));
    TNumerator n;
    n.nr_wspolny = p.wspolny;
    n.rodzaj_numeratora = p.tryb;
    Ustaw(n);
    TParametryPanelu panel;
    panel.bhp_admin = p.wlasny;
    panel.bhp_admin_roz = p.rozszerzenie;
    // BHP kier's fields are filled so that taking another type's fields would show up as a wrong
    // number.
    panel.bhp_kier = "999";
    panel.bhp_kier_roz = "/K";
    Ustaw(panel);
    Uczestnik(1, QString::fromUtf8(p.typ), p.komorka8);
    // The control panel's choice that was never accepted plays no part.
    okno->num_wsp->setChecked(p.tryb != 0);
    okno->num_odd->setChecked(p.tryb == 0);
    Otworz(1);
    ASSERT_TRUE(Otwarty());
    EXPECT_EQ(okno->Label57->text(), p.oczekiwany);
    // nr_wspolny shows the saved common number, whatever the mode.
    EXPECT_EQ(okno->nr_wspolny->text(), p.wspolny);
    Wykonaj(*okno, &Tbaza_f::SpeedButton29Click);
  }
  // A 20-character number, one blank and a 20-character extension make 41 characters, which are
  // shown uncut.
  EXPECT_EQ(QString(dwadziescia + " " + rozszerzenie).size(), 41);
}

TEST_F(Zaswiadczenia, KazdyTypBierzeSwojeWlasnePola) {
  TNumerator n;
  n.rodzaj_numeratora = 1;
  Ustaw(n);
  TParametryPanelu panel;
  panel.bhp_admin = "1";
  panel.bhp_rob = "3";
  panel.bhp_kier = "2";
  panel.ppomoc = "4";
  panel.ppoz = "5";
  panel.bhp_admin_roz = "/a";
  panel.bhp_rob_roz = "/r";
  panel.bhp_kier_roz = "/k";
  panel.ppomoc_roz = "/m";
  panel.ppoz_roz = "/p";
  panel.podpis_wystawcy = "mgr inż. Zofia Żak";
  panel.miejscowosc_wystawcy = "Gdańsk";
  // Each type has its own number and extension, while the issuer's signature and town are shared
  // by all types.
  Ustaw(panel);
  TFormySzkolen formy;
  // Form entries are indexed by the type's index minus one, so entry 4 belongs to PPOŻ. The other
  // four expected texts are what the panel shows for entries this test leaves as constructed.
  formy.forma[4] = "wykład";
  Ustaw(formy);
  const char* typy[] = {"BHP admin", "BHP kier", "BHP rob", "PPOMOC", "PPOŻ"};
  const char* numery[] = {"1 /a", "2 /k", "3 /r", "4 /m", "5 /p"};
  const char* formyTypow[] = {"seminarium", "samokształcenie kierowane", "instruktaż",
                              "zajęcia teoretyczne oraz praktyczne w formie ćwiczeń", "wykład"};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(typy[i]);
    Uczestnik(1, QString::fromUtf8(typy[i]));
    Otworz(1);
    EXPECT_EQ(okno->Label57->text(), numery[i]);
    EXPECT_EQ(okno->Label56->text(), QString::fromUtf8(formyTypow[i]));
    EXPECT_EQ(okno->Label54->text(), "mgr inż. Zofia Żak");
    EXPECT_EQ(okno->Label55->text(), "Gdańsk");
    Wykonaj(*okno, &Tbaza_f::SpeedButton29Click);
  }
}

TEST_F(Zaswiadczenia, FormaSzkoleniaDo70Znakow) {
  for (int dlugosc : {0, 70, 71, 100}) {
    SCOPED_TRACE(dlugosc);
    QString forma;
    // The text cycles through ten letters, two of them Polish, so the limit is checked in
    // characters even for letters that take more than one byte in UTF-8.
    for (int i = 0; i < dlugosc; ++i) forma += QChar(u"ąbcdęfghij"[i % 10]);
    TFormySzkolen formy;
    // Entry 1 is the form for BHP kier.
    formy.forma[1] = forma;
    Ustaw(formy);
    Uczestnik(1, "BHP kier");
    Otworz(1);
    // Forms of up to 70 characters show in full, longer ones are cut to 70, and an empty form
    // stays empty.
    EXPECT_EQ(okno->Label56->text(), forma.left(70));
    Wykonaj(*okno, &Tbaza_f::SpeedButton29Click);
  }
}

TEST_F(Zaswiadczenia, TekstyTypuWczytaneGdyIstniejaIWyczyszczoneGdyNie) {
  // Kept exactly: Polish letters, a no-break space, lone CR and lone LF.
  drzewo->Zapisz("Admini/tytul_2.txt", "Szkolenie okresowe\r\ndla pracodawc\xf3w");
  // The texts must still load after the folder's name changes case.
  QDir(drzewo->Korzen()).rename("Admini", "ADMINI");
  drzewo->Zapisz("ADMINI/opis_2.txt", "Cel:\xa0zapoznanie\rz\nprzepisami");
  drzewo->Zapisz("ADMINI/stopka_2.txt", "1) seminarium");
  Uczestnik(1, "BHP kier");
  Uczestnik(2, "BHP rob");
  Otworz(1);
  ASSERT_TRUE(Otwarty()) << dialogi.bledy.join("|").toStdString();
  // CR LF becomes a single line break.
  EXPECT_EQ(TekstMemo(okno->Memo7), "Szkolenie okresowe\ndla pracodawców");
  // A lone CR and a lone LF each become a line break, and the no-break space is kept.
  EXPECT_EQ(TekstMemo(okno->Memo9), QString::fromUtf8("Cel:\u00a0zapoznanie\nz\nprzepisami"));
  EXPECT_EQ(TekstMemo(okno->Memo8), "1) seminarium");
  Wykonaj(*okno, &Tbaza_f::SpeedButton29Click);
  // Closing the panel leaves the memos' texts in place.
  EXPECT_EQ(TekstMemo(okno->Memo9), QString::fromUtf8("Cel:\u00a0zapoznanie\nz\nprzepisami"));

  // Another type without texts: every memo empty, no message.
  Otworz(2);
  // Row 2 is BHP rob, type 3, which has no files: every memo is emptied rather than keeping the
  // last opening's text.
  ASSERT_TRUE(Otwarty());
  for (QPlainTextEdit* m : {okno->Memo7, okno->Memo8, okno->Memo9}) EXPECT_EQ(TekstMemo(m), "");
  Wykonaj(*okno, &Tbaza_f::SpeedButton29Click);

  // The goals file gone after an earlier opening.
  QFile::remove(drzewo->Sciezka("ADMINI/opis_2.txt"));
  Otworz(1);
  EXPECT_EQ(TekstMemo(okno->Memo7), "Szkolenie okresowe\ndla pracodawców");
  // A missing file empties its own memo while the files still present load, and no message
  // appears.
  EXPECT_EQ(TekstMemo(okno->Memo9), "");
  EXPECT_TRUE(dialogi.zapis.isEmpty()) << dialogi.zapis.join("|").toStdString();
}

TEST_F(Zaswiadczenia, BladOdczytuPokazujeBladIOddajePrzyciski) {
  struct Przypadek {
    const char* plik;
    QByteArray tresc;  // empty: the file is removed
    const char* blad;
  };
  // A missing or too-short settings file stops the opening with exactly one read error.
  const Przypadek tabela[] = {
      {"Admini/numerator.dat", {}, "File not found"},
      {"Admini/panel.dat", "krótki", "Read beyond end of file"},
      {"Admini/formy.dat", {}, "File not found"},
      {"Admini/logo.dat", QByteArray(10, '\0'), "Read beyond end of file"},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.plik);
    // The file's original bytes are saved and written back at the end of each row, so the next
    // case starts from good settings.
    const QByteArray bylo = drzewo->Czytaj(p.plik);
    if (p.tresc.isEmpty()) QFile::remove(drzewo->Sciezka(p.plik));
    else drzewo->Zapisz(p.plik, p.tresc);
    dialogi.bledy.clear();
    Uczestnik(1, "PPOMOC");
    Otworz(1);
    EXPECT_EQ(dialogi.bledy, QStringList{p.blad});
    EXPECT_FALSE(Otwarty());
    // After a timer tick, all four buttons are enabled again.
    Tik();
    for (SpeedButton* b : {okno->SpeedButton1, okno->SpeedButton9, okno->SpeedButton14, okno->SpeedButton15})
      EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    drzewo->Zapisz(p.plik, bylo);
  }
}

TEST_F(Zaswiadczenia, LogoZaladowaneAlboPoprzednieGdyPlikuBrak) {
  // Logo returns the path of a JPEG that loads as 40×20.
  const QString jpg = Logo();
  Uczestnik(1, "BHP rob");

  TParametryLogo l;
  l.sciezka = drzewo->Sciezka("Admini/brak.jpg");
  Ustaw(l);
  Otworz(1);
  ASSERT_TRUE(Otwarty());
  // A missing logo file on the first opening leaves no picture and shows no error.
  EXPECT_TRUE(okno->Image7->pixmap().isNull());
  EXPECT_TRUE(okno->ObrazLogo.isNull());
  Wykonaj(*okno, &Tbaza_f::SpeedButton29Click);

  l.sciezka = jpg;
  Ustaw(l);
  Otworz(1);
  EXPECT_EQ(okno->ObrazLogo.size(), QSize(40, 20));
  EXPECT_FALSE(okno->Image7->pixmap().isNull());
  Wykonaj(*okno, &Tbaza_f::SpeedButton29Click);

  l.sciezka = drzewo->Sciezka("Admini/brak.jpg");
  Ustaw(l);
  // A missing file on a later opening keeps the picture loaded before.
  Otworz(1);
  EXPECT_EQ(okno->ObrazLogo.size(), QSize(40, 20));
  EXPECT_FALSE(okno->Image7->pixmap().isNull());
  Wykonaj(*okno, &Tbaza_f::SpeedButton29Click);

  // A picture that cannot be read stops the opening.
  drzewo->Zapisz("Admini/zly.jpg", "to nie jest JPEG");
  l.sciezka = drzewo->Sciezka("Admini/zly.jpg");
  Ustaw(l);
  Otworz(1);
  ASSERT_EQ(dialogi.bledy.size(), 1);
  // The message is "JPEG error #" followed by the library's error number.
  EXPECT_TRUE(dialogi.bledy[0].startsWith("JPEG error #")) << dialogi.bledy[0].toStdString();
  EXPECT_FALSE(Otwarty());
  EXPECT_TRUE(okno->SpeedButton1->isEnabled());
}

TEST_F(Zaswiadczenia, ZbytDuzeLogoOdrzuconeOdRazu) {
  Uczestnik(1, "BHP rob");
  // One file has a header claiming 16000×5000; the other holds a 32×16 JPEG written with a size
  // argument of 100 MiB (100 << 20 bytes).
  drzewo->Zapisz("Admini/ramka.jpg", ZFalszywymRozmiarem(16000, 5000));
  ASSERT_TRUE(ZapiszRozdety(drzewo->Sciezka("Admini/sto.jpg"), KodujJpeg(32, 16), qint64(100) << 20));
  for (const char* plik : {"Admini/ramka.jpg", "Admini/sto.jpg"}) {
    SCOPED_TRACE(plik);
    TParametryLogo l;
    l.sciezka = drzewo->Sciezka(plik);
    Ustaw(l);
    dialogi.bledy.clear();
    QElapsedTimer czas;
    czas.start();
    Otworz(1);
    // The one-second limit checks that each file is rejected before any full decode takes place.
    EXPECT_LT(czas.elapsed(), 1000);
    // Both files fail with libjpeg's image-too-big error code.
    EXPECT_EQ(dialogi.bledy, QStringList{QStringLiteral("JPEG error #%1").arg(JERR_IMAGE_TOO_BIG)});
    EXPECT_FALSE(Otwarty());
    EXPECT_TRUE(okno->SpeedButton1->isEnabled());
  }
}

}  // namespace
