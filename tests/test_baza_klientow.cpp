/*
 * Tests how the course window picks a client list from the Firmy folder with SpeedButton40Click,
 * and how a double click on lista_kl copies an entry into the six company fields. BazaKlientow
 * builds on OknoTestowe, adds the Firmy folder, and scripts the file dialog's answer before each
 * click. Lists are built in memory with Pusty and UstawTekst and saved as files. The tests cover
 * making a new list, truncating long values, joining street and town, free entries, cancelling,
 * file errors, files longer than a list, and how the view and selection are reset.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include "cp1250.h"
#include "okno_testowe.h"
#include "zbior_klientow.h"

namespace {
using Z = TZbiorKlientow;
using T = TDaneSzkolenia;

struct BazaKlientow : OknoTestowe {
  void SetUp() override {
    OknoTestowe::SetUp();
    // Firmy must exist; the file dialog starts in it.
    QDir(drzewo->Korzen()).mkpath("Firmy");
  }
  QString Lista(const QString& nazwa) const { return drzewo->Sciezka("Firmy/" + nazwa); }
  // The dialog's answer is scripted before the click, because the handler asks for the file during
  // the click.
  void Wybierz(const QString& nazwa) {
    dialogi.Plik(Lista(nazwa));
    Wykonaj(*okno, &Tbaza_f::SpeedButton40Click);
  }
  // Sets the index and calls the handler directly, without the mouse.
  void Kliknij(int wpis) {
    okno->lista_kl->UstawIndeks(wpis);
    Wykonaj(*okno, &Tbaza_f::lista_klDblClick);
  }
  QStringList Pola() const {
    QStringList w;
    for (const QLineEdit* e : {okno->zaklad1, okno->zaklad2, okno->zaklad3, okno->zaklad_tel, okno->zaklad_fax,
                               okno->zaklad_mail})
      w << e->text();
    return w;
  }
  void UstawPola(const QString& t) {
    for (QLineEdit* e : {okno->zaklad1, okno->zaklad2, okno->zaklad3, okno->zaklad_tel, okno->zaklad_fax,
                         okno->zaklad_mail})
      e->setText(t);
  }
  // A list as the client-list program leaves it: two entries filled.
  Z DwaWpisy() const {
    // Entry 0 is filled normally, and its street ends in ", " so the joined address needs no added
    // blank. Entry 250 holds values longer than the course fields: street and town of 80
    // characters, and contact values of 40.
    Z z = Z::Pusty();
    z.UstawTekst(Z::nazwa1, 0, "Zakład Energetyczny");
    z.UstawTekst(Z::nazwa2, 0, "S.A.");
    z.UstawTekst(Z::ulica, 0, "ul. Długa 5, ");
    z.UstawTekst(Z::miejscowosc, 0, "Łódź");
    z.UstawTekst(Z::info1, 0, "42 111 22 33");
    z.UstawTekst(Z::info2, 0, "42 111 22 34");
    z.UstawTekst(Z::info3, 0, "biuro@ze.pl");
    z.UstawTekst(Z::nip, 0, "725-000-00-00");
    z.UstawTekst(Z::nazwa1, 250, "Piekarnia");
    z.UstawTekst(Z::ulica, 250, QString(80, 'u'));
    z.UstawTekst(Z::miejscowosc, 250, QString(80, 'm'));
    z.UstawTekst(Z::info1, 250, QString(40, '1'));
    z.UstawTekst(Z::info2, 250, QString(40, '2'));
    z.UstawTekst(Z::info3, 250, QString(40, '3'));
    return z;
  }
  QStringList Linie() const {
    QStringList w;
    for (int i = 0; i < okno->lista_kl->count(); ++i) w << okno->lista_kl->Linia(i);
    return w;
  }
};

// A name that does not exist yet makes a new list file of 349698 bytes. Its 501 six-byte slots
// each hold a length byte and then the number: entry 0 gives 2,'0','1', and entry 99 gives
// 3,'1','0','0' at offset 594.
TEST_F(BazaKlientow, NowaNazwaTworzyPustaListeZTabeli) {
  Wybierz("nowa.dat");
  EXPECT_TRUE(dialogi.bledy.isEmpty());
  EXPECT_EQ(dialogi.ostatnieOpcje.filtr, "Bazy danych|*.dat");
  EXPECT_EQ(dialogi.ostatnieOpcje.domyslneRozszerzenie, "*.dat");
  EXPECT_EQ(dialogi.ostatnieOpcje.katalogPoczatkowy, drzewo->Sciezka("Firmy"));
  // Built from the layout alone: zeros, then lp[i] = "01".."09", "10".."501" in 6-byte slots from 0.
  QByteArray wzor(349698, '\0');
  for (int i = 0; i < 501; ++i) {
    // A leading zero is added only for the first nine: i = 8 gives "09" and i = 9 gives "10".
    const QByteArray lp = (i < 9 ? "0" : "") + QByteArray::number(i + 1);
    wzor[i * 6] = char(lp.size());
    wzor.replace(i * 6 + 1, lp.size(), lp);
  }
  EXPECT_EQ(drzewo->Czytaj("Firmy/nowa.dat"), wzor);
  const QStringList linie = Linie();
  ASSERT_EQ(linie.size(), 501);
  // Each line is the number, a blank, the first name, a blank and the second name, so an empty
  // entry ends in two blanks.
  EXPECT_EQ(linie.first(), "01  ");
  EXPECT_EQ(linie[99], "100  ");
  EXPECT_EQ(linie.last(), "501  ");
  EXPECT_FALSE(okno->Panel10->isHidden());
  EXPECT_EQ(okno->Panel10->parentWidget(), okno->Panel1);
  EXPECT_EQ(okno->Panel10->geometry(), QRect(1, 93, 704, 529));
  // Choosing a list also sets the current folder to the data root.
  EXPECT_EQ(QDir::currentPath(), QDir(drzewo->Korzen()).canonicalPath());
  // The same name again: read, not written anew.
  const QDateTime czas = QFileInfo(Lista("nowa.dat")).lastModified();
  Wybierz("nowa.dat");
  // The same name again is only read; the unchanged modification time shows it was not rewritten.
  EXPECT_EQ(QFileInfo(Lista("nowa.dat")).lastModified(), czas);
}

TEST_F(BazaKlientow, WybranaFirmaWypelniaSzescPol) {
  DwaWpisy().Zapisz(Lista("klienci.dat"));
  Wybierz("klienci.dat");
  const QStringList linie = Linie();
  ASSERT_EQ(linie.size(), 501);
  EXPECT_EQ(linie[0], "01 Zakład Energetyczny S.A.");
  EXPECT_EQ(linie[1], "02  ");
  EXPECT_EQ(linie[250], "251 Piekarnia ");
  Kliknij(0);
  // The third field joins street and town; after a choice the list panel hides.
  EXPECT_EQ(Pola(), (QStringList{"Zakład Energetyczny", "S.A.", "ul. Długa 5, Łódź", "42 111 22 33", "42 111 22 34",
                                 "biuro@ze.pl"}));
  EXPECT_TRUE(okno->Panel10->isHidden());
  EXPECT_TRUE(dialogi.bledy.isEmpty());
}

// Longer values are cut to the course's fields at once, so the fields show what a save keeps.
TEST_F(BazaKlientow, DlugieWartosciUcinaneDoPolKursu) {
  DwaWpisy().Zapisz(Lista("klienci.dat"));
  Wybierz("klienci.dat");
  Kliknij(250);
  // The street fills all 80 characters, so the town is dropped entirely; the 40-character contact
  // values are cut to 20.
  EXPECT_EQ(Pola(), (QStringList{"Piekarnia", "", QString(80, 'u'), QString(20, '1'), QString(20, '2'),
                                 QString(20, '3')}));
  Zapisz("k.szk");
  const T kurs = T::Czytaj(Plik("k.szk"));
  EXPECT_EQ(kurs.Tekst(T::OfZaklad3, T::DlugoscZakladu), QString(80, 'u'));
  EXPECT_EQ(kurs.Tekst(T::OfTel, T::DlugoscKontaktu), QString(20, '1'));
  EXPECT_EQ(kurs.Tekst(T::OfFax, T::DlugoscKontaktu), QString(20, '2'));
  EXPECT_EQ(kurs.Tekst(T::OfMail, T::DlugoscKontaktu), QString(20, '3'));
}

// Street and town are joined with one blank unless the street already ends in one. The result is
// cut to 80 characters, so 79 'u' plus the blank leaves no room for the town.
TEST_F(BazaKlientow, UlicaIMiejscowoscRozdzieloneJednymOdstepem) {
  const struct {
    QString ulica, miejscowosc, adres;
  } przypadki[] = {
      {"ul. Ogrodowa 5", "00-950 Warszawa", "ul. Ogrodowa 5 00-950 Warszawa"},
      {"ul. Ogrodowa 5 ", "00-950 Warszawa", "ul. Ogrodowa 5 00-950 Warszawa"},  // the street brings its blank
      {"", "00-950 Warszawa", "00-950 Warszawa"},
      {"ul. Ogrodowa 5", "", "ul. Ogrodowa 5"},
      {"", "", ""},
      {QString(79, 'u'), "Łódź", QString(79, 'u') + ' '},  // the blank is the 80th character
      {QString(80, 'u'), QString(80, 'm'), QString(80, 'u')},
  };
  Z z = Z::Pusty();
  int i = 0;
  for (const auto& p : przypadki) {
    z.UstawTekst(Z::nazwa1, i, QStringLiteral("Firma %1").arg(i));
    z.UstawTekst(Z::ulica, i, p.ulica);
    z.UstawTekst(Z::miejscowosc, i++, p.miejscowosc);
  }
  z.Zapisz(Lista("klienci.dat"));
  i = 0;
  for (const auto& p : przypadki) {
    Wybierz("klienci.dat");
    Kliknij(i++);
    EXPECT_EQ(okno->zaklad3->text(), p.adres) << p.ulica.toStdString() << "|" << p.miejscowosc.toStdString();
    Zapisz("k.szk");
    // Offset 162 and length 80 locate the third company field in the saved course file, read as
    // CP1250.
    EXPECT_EQ(cp1250::czytajString(drzewo->Czytaj("Szkolenia/k.szk"), 162, 80), p.adres)
        << p.ulica.toStdString() << "|" << p.miejscowosc.toStdString();
  }
  EXPECT_TRUE(dialogi.bledy.isEmpty());
}

// An entry with no names clears all six fields. Entry 7 still shows its street, so any column that
// is set is copied.
TEST_F(BazaKlientow, WolnyWpisOprozniaPola) {
  Z z = DwaWpisy();
  z.UstawTekst(Z::ulica, 7, "ulica wolnego wpisu");  // a free entry may still hold other columns
  z.Zapisz(Lista("klienci.dat"));
  Wybierz("klienci.dat");
  UstawPola("stare");
  Kliknij(1);
  EXPECT_EQ(Pola(), QStringList(6, QString()));
  Wybierz("klienci.dat");
  Kliknij(7);
  EXPECT_EQ(Pola(), (QStringList{"", "", "ulica wolnego wpisu", "", "", ""}));
}

// Cancelling with no list chosen leaves the panel hidden and makes no file. Once a list is chosen,
// cancelling keeps the panel, its lines and the chosen list as they were.
TEST_F(BazaKlientow, AnulowanieNiczegoNieZmienia) {
  dialogi.Anuluj();
  Wykonaj(*okno, &Tbaza_f::SpeedButton40Click);
  EXPECT_TRUE(okno->Panel10->isHidden());
  EXPECT_EQ(QDir(drzewo->Sciezka("Firmy")).entryList(QDir::Files), QStringList());

  DwaWpisy().Zapisz(Lista("klienci.dat"));
  Wybierz("klienci.dat");
  const QByteArray zbior = okno->WybranyZbior.Bajty();
  dialogi.Anuluj();
  Wykonaj(*okno, &Tbaza_f::SpeedButton40Click);
  EXPECT_FALSE(okno->Panel10->isHidden());
  EXPECT_EQ(Linie().value(0), "01 Zakład Energetyczny S.A.");
  EXPECT_EQ(okno->WybranyZbior.Bajty(), zbior);
  // "Zaniechaj" hides it and leaves the fields.
  UstawPola("x");
  okno->SpeedButton41->click();
  EXPECT_TRUE(okno->Panel10->isHidden());
  EXPECT_EQ(Pola(), QStringList(6, "x"));
}

// Each file error shows one message, keeps the panel as it was (tried both shown and hidden), and
// keeps the chosen list. 349697 is one byte short of a full list.
TEST_F(BazaKlientow, BledyPlikuZostawiajaWybranaListe) {
  DwaWpisy().Zapisz(Lista("klienci.dat"));
  Wybierz("klienci.dat");
  const QByteArray zbior = okno->WybranyZbior.Bajty();
  drzewo->Zapisz("Firmy/pusty.dat", "");
  drzewo->Zapisz("Firmy/krotki.dat", Z::Pusty().Bajty().left(349697));
  QDir(drzewo->Korzen()).mkpath("Firmy/folder.dat");
  struct {
    const char* nazwa;
    const char* blad;
  } przypadki[] = {
      {"pusty.dat", "Read beyond end of file"},
      {"krotki.dat", "Read beyond end of file"},
      {"brak/lista.dat", "Invalid filename"},
      {"folder.dat", "File access denied"},
  };
  for (bool pokazany : {true, false}) {
    for (const auto& p : przypadki) {
      okno->Panel10->setVisible(pokazany);
      dialogi.bledy.clear();
      Wybierz(p.nazwa);
      EXPECT_EQ(dialogi.bledy, QStringList{p.blad}) << p.nazwa;
      EXPECT_EQ(okno->Panel10->isHidden(), !pokazany) << p.nazwa;
      EXPECT_EQ(okno->WybranyZbior.Bajty(), zbior) << p.nazwa;
      EXPECT_EQ(Linie().value(0), "01 Zakład Energetyczny S.A.") << p.nazwa;
    }
  }
  // A file that exists is never replaced, whatever it holds.
  EXPECT_EQ(drzewo->Czytaj("Firmy/pusty.dat"), "");
  EXPECT_EQ(drzewo->Czytaj("Firmy/krotki.dat").size(), 349697);
  EXPECT_FALSE(QFile::exists(Lista("brak")));
}

// Only the first 349698 bytes are taken; the extra 1000 are ignored and the file is left at its
// full length.
TEST_F(BazaKlientow, DluzszyPlikCzytanyDoRozmiaruRekordu) {
  drzewo->Zapisz("Firmy/dlugi.dat", DwaWpisy().Bajty() + QByteArray(1000, 'x'));
  Wybierz("dlugi.dat");
  EXPECT_TRUE(dialogi.bledy.isEmpty());
  EXPECT_EQ(okno->WybranyZbior.Bajty(), DwaWpisy().Bajty());
  EXPECT_EQ(drzewo->Czytaj("Firmy/dlugi.dat").size(), 349698 + 1000);
}

TEST_F(BazaKlientow, PodwojneKlikniecieBezWybranegoWpisuNicNieRobi) {
  DwaWpisy().Zapisz(Lista("klienci.dat"));
  Wybierz("klienci.dat");
  EXPECT_EQ(okno->lista_kl->ItemIndex(), -1);
  UstawPola("x");
  Wykonaj(*okno, &Tbaza_f::lista_klDblClick);
  EXPECT_TRUE(dialogi.bledy.isEmpty());
  EXPECT_FALSE(okno->Panel10->isHidden());
  EXPECT_EQ(Pola(), QStringList(6, "x"));
  // With the mouse, on a line: that entry is taken.
  okno->show();
  const QRect r = okno->lista_kl->visualItemRect(okno->lista_kl->item(0));
  QTest::mouseDClick(okno->lista_kl->viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_EQ(okno->zaklad1->text(), "Zakład Energetyczny");
  EXPECT_TRUE(okno->Panel10->isHidden());
}

// A list chosen again shows from its first line with no line chosen, however
// far the last one was scrolled: a double click where the old view was takes
// what the new view shows there.
TEST_F(BazaKlientow, ListaWybranaPonownieOdPierwszejLiniiBezWyboru) {
  Z z = Z::Pusty();
  for (int i = 0; i < 40; ++i) z.UstawTekst(Z::nazwa1, i, QStringLiteral("Firma %1").arg(i + 1));
  z.Zapisz(Lista("klienci.dat"));
  okno->show();
  ListBox* l = okno->lista_kl;
  Wybierz("klienci.dat");
  // Lets pending layout events run before line positions are read.
  QTest::qWait(0);
  const QPoint miejsce = l->visualItemRect(l->item(5)).center();
  l->scrollToItem(l->item(45), QAbstractItemView::PositionAtTop);
  ASSERT_EQ(l->indexAt(QPoint(2, 2)).row(), 45);
  const int wolny = l->indexAt(miejsce).row();
  ASSERT_GE(wolny, 40);
  QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, miejsce);
  ASSERT_TRUE(okno->Panel10->isHidden());
  EXPECT_EQ(Pola(), QStringList(6, QString()));

  Wybierz("klienci.dat");
  QTest::qWait(0);
  EXPECT_EQ(l->indexAt(QPoint(2, 2)).row(), 0);
  EXPECT_EQ(l->ItemIndex(), -1);
  EXPECT_TRUE(l->selectedItems().isEmpty());
  // Focus that reaches the list without a click chooses nothing either.
  l->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(l->ItemIndex(), -1);
  QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, miejsce);
  EXPECT_EQ(okno->zaklad1->text(), "Firma 6");
  EXPECT_TRUE(okno->Panel10->isHidden());
  EXPECT_TRUE(dialogi.bledy.isEmpty());
}

}  // namespace
