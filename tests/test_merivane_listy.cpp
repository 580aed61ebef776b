// Client-list files: new, open, delete, the entry display and the NIP keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTest>
#include <functional>

#include "okno_klientow.h"

namespace {
using Z = TZbiorKlientow;

struct Listy : OknoKlientow {
  QString Edycje() const {
    QStringList w;
    for (QLineEdit* e : {okno->lp, okno->nazwa1, okno->nazwa2, okno->ulica, okno->miejscowosc, okno->nip, okno->opis,
                         okno->info1, okno->info2, okno->info3, okno->info4, okno->info5, okno->info6})
      w << e->text();
    return w.join('|');
  }
  // Moves the current directory away, as a file dialog on the original platform did.
  void Odejdz() { QDir::setCurrent(drzewo->Sciezka("Firmy")); }
  bool WKatalogu() const { return QDir::currentPath() == okno->KatalogDanych; }
};

TEST_F(Listy, NowaListaMa501NumerowanychWolnychWpisow) {
  Zapisz("stara.dat", ListaZ({{0, "Firma"}, {7, "Inna"}}));
  Odejdz();
  NowaLista("stara.dat");  // the replace prompt belongs to the dialog
  ASSERT_TRUE(dialogi.bledy.isEmpty());
  EXPECT_EQ(dialogi.ostatnieOpcje.filtr, "Lista klientów|*.dat");
  EXPECT_EQ(dialogi.ostatnieOpcje.domyslneRozszerzenie, "*.dat");
  EXPECT_EQ(dialogi.ostatnieOpcje.katalogPoczatkowy, "Firmy");
  EXPECT_TRUE(dialogi.ostatnieOpcje.pytajPrzedZastapieniem);
  EXPECT_EQ(drzewo->Czytaj("Firmy/stara.dat"), Z::Pusty().Bajty());
  ASSERT_EQ(okno->lista->Count(), 501);
  EXPECT_EQ(Linia(0), "01  ");
  EXPECT_EQ(Linia(8), "09  ");
  EXPECT_EQ(Linia(9), "10  ");
  EXPECT_EQ(Linia(99), "100  ");
  EXPECT_EQ(Linia(500), "501  ");
  EXPECT_EQ(Edycje(), "01||||||||||||");
  EXPECT_EQ(okno->lista->ItemIndex(), 0);
  EXPECT_EQ(okno->Label1->text(), "Lista klientów bazy " + Plik("stara.dat"));
  EXPECT_EQ(okno->BiezacaLista, Plik("stara.dat"));
  EXPECT_TRUE(okno->SpeedButton6->isEnabled());
  EXPECT_TRUE(okno->SpeedButton9->isEnabled());
  EXPECT_TRUE(WKatalogu());
}

TEST_F(Listy, CzytajListeOtwieraListeInnegoProgramuBezZmian) {
  // As another program leaves it: bytes after the lengths are not zero.
  Z z = Z::Pusty();
  z.UstawPole(Z::nazwa1, 137, QByteArray("\x05\xD3semka resztki", 15));
  for (int k = 2; k < 13; ++k) z.UstawTekst(Z::Kolumny[k], 137, QStringLiteral("p%1").arg(k));
  z.UstawTekst(Z::nazwa1, 500, QString(80, QChar(u'Ż')));
  Zapisz("obca.dat", z);
  Odejdz();
  CzytajListe("obca.dat");
  ASSERT_TRUE(dialogi.bledy.isEmpty());
  EXPECT_EQ(dialogi.ostatnieOpcje.katalogPoczatkowy, okno->KatalogDanych + "/Firmy");
  EXPECT_TRUE(WKatalogu());
  EXPECT_EQ(Linia(137), "138 Ósemk p2");
  EXPECT_EQ(Linia(500), "501 " + QString(80, QChar(u'Ż')) + " ");
  Wybierz(137);
  EXPECT_EQ(Edycje(), "138|Ósemk|p2|p3|p4|p5|p6|p7|p8|p9|p10|p11|p12");
  EXPECT_EQ(drzewo->Czytaj("Firmy/obca.dat"), z.Bajty());
  // Each choice reads the file again: what is typed and not stored is dropped.
  okno->nazwa1->setText("wpisane");
  z.UstawTekst(Z::nazwa1, 137, "Zmieniona obok");
  Zapisz("obca.dat", z);
  Wybierz(137);
  EXPECT_EQ(okno->nazwa1->text(), "Zmieniona obok");
  EXPECT_EQ(okno->lista->ItemIndex(), 137);
}

// A list that cannot be read or created leaves the open list, its name and its file alone.
TEST_F(Listy, NieudanyOdczytLubUtworzenieZostawiaOtwartaListe) {
  NowaLista("a.dat");
  Dodaj("03", "Pierwsza");
  drzewo->Zapisz("Firmy/krotka.dat", QByteArray(1000, '\0'));
  QDir().mkpath(drzewo->Sciezka("Firmy/folder.dat"));
  struct {
    const char* opis;
    bool nowa;
    QString nazwa;
    const char* blad;
  } przypadki[] = {
      {"brak pliku", false, Plik("brak.dat"), "File not found"},
      {"plik krótszy od listy", false, Plik("krotka.dat"), "Read beyond end of file"},
      {"brak folderu", false, Plik("nie/ma.dat"), "Invalid filename"},
      {"nowa w braku folderu", true, Plik("nie/ma.dat"), "Invalid filename"},
      {"nowa na miejscu folderu", true, Plik("folder.dat"), "File access denied"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    dialogi.bledy.clear();
    Odejdz();
    dialogi.Plik(p.nazwa);
    Uruchom(p.nowa ? &Tdokumenty::SpeedButton10Click : &Tdokumenty::SpeedButton11Click);
    EXPECT_EQ(dialogi.bledy, QStringList{p.blad});
    EXPECT_EQ(okno->BiezacaLista, Plik("a.dat"));
    EXPECT_EQ(okno->Label1->text(), "Lista klientów bazy " + Plik("a.dat"));
    EXPECT_EQ(Linia(2), "03 Pierwsza ");
    EXPECT_FALSE(WKatalogu());  // left where it was
    EXPECT_EQ(drzewo->Czytaj("Firmy/krotka.dat").size(), 1000);
  }
  // The next store goes into the list on screen.
  dialogi.bledy.clear();
  Dodaj("04", "Druga");
  EXPECT_TRUE(dialogi.bledy.isEmpty());
  EXPECT_EQ(Zbior("a.dat").Tekst(Z::nazwa1, 2), "Pierwsza");
  EXPECT_EQ(Zbior("a.dat").Tekst(Z::nazwa1, 3), "Druga");
  EXPECT_FALSE(QFileInfo::exists(Plik("brak.dat")));
}

TEST_F(Listy, UsunListe) {
  NowaLista("a.dat");
  Dodaj("01", "Firma");
  Zapisz("b.dat", Z::Pusty());
  // Cancel: nothing, not even the directory.
  Odejdz();
  dialogi.Anuluj();
  Uruchom(&Tdokumenty::SpeedButton12Click);
  EXPECT_FALSE(WKatalogu());
  // No: nothing deleted, no notice, the directory back at the data root.
  dialogi.Plik(Plik("b.dat"));
  dialogi.Nie();
  Uruchom(&Tdokumenty::SpeedButton12Click);
  EXPECT_TRUE(QFileInfo::exists(Plik("b.dat")));
  EXPECT_TRUE(dialogi.zapis.filter("informacja").isEmpty());
  EXPECT_TRUE(WKatalogu());
  EXPECT_EQ(dialogi.zapis.filter("pytanie").last(), "pytanie: Usunąć listę ?");
  // Yes on the open list: gone, the window still shows it, the next choice fails.
  Odejdz();
  dialogi.Plik(Plik("a.dat"));
  dialogi.Tak();
  Uruchom(&Tdokumenty::SpeedButton12Click);
  EXPECT_FALSE(QFileInfo::exists(Plik("a.dat")));
  EXPECT_EQ(dialogi.zapis.last(), "informacja: Lista została usunięta.");
  EXPECT_TRUE(WKatalogu());
  EXPECT_EQ(Linia(0), "01 Firma ");
  EXPECT_EQ(okno->BiezacaLista, Plik("a.dat"));
  Wybierz(5);
  EXPECT_EQ(dialogi.bledy, QStringList{"File not found"});
  EXPECT_EQ(okno->lp->text(), "01");
  EXPECT_EQ(okno->nazwa1->text(), "Firma");
  // A file that is not there, or one marked read-only: nothing deleted, no notice.
  dialogi.Plik(Plik("a.dat"));
  dialogi.Tak();
  Uruchom(&Tdokumenty::SpeedButton12Click);
  QFile::setPermissions(Plik("b.dat"), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
  dialogi.Plik(Plik("b.dat"));
  dialogi.Tak();
  Uruchom(&Tdokumenty::SpeedButton12Click);
  EXPECT_TRUE(QFileInfo::exists(Plik("b.dat")));
  EXPECT_EQ(dialogi.zapis.filter("informacja").size(), 1);
  EXPECT_EQ(dialogi.bledy, QStringList{"File not found"}) << "a failed deletion shows no error of its own";
}

// A line chosen with the mouse or the keyboard shows its entry; one the program selects does not.
TEST_F(Listy, WyborLiniiMyszaIKlawiatura) {
  Zapisz("a.dat", ListaZ({{2, "Trzecia"}, {3, "Czwarta"}}));
  CzytajListe("a.dat");
  okno->show();
  okno->lista->UstawIndeks(2);
  EXPECT_EQ(okno->nazwa1->text(), "");
  const QRect linia = okno->lista->visualRect(okno->lista->model()->index(2, 0));
  QTest::mouseClick(okno->lista->viewport(), Qt::LeftButton, {}, linia.center());
  EXPECT_EQ(okno->nazwa1->text(), "Trzecia");
  EXPECT_EQ(okno->lp->text(), "03");
  QTest::keyClick(okno->lista, Qt::Key_Down);
  EXPECT_EQ(okno->nazwa1->text(), "Czwarta");
  EXPECT_EQ(okno->lista->ItemIndex(), 3);
  EXPECT_TRUE(dialogi.bledy.isEmpty());
}

// Every fill of the list box ends with a chosen line, and that line in
// view: the first after opening, creating or sorting a list, the stored entry after a store.
TEST_F(Listy, PoWypelnieniuWybranaLiniaWidoczna) {
  Zapisz("a.dat", ListaZ({{0, "Pierwsza"}, {300, "Trzechsetna"}}));
  okno->show();
  ListaPozycji* l = okno->lista;
  const auto widoczna = [&](int i) { return l->viewport()->rect().contains(l->visualRect(l->model()->index(i, 0))); };
  const struct {
    const char* krok;
    std::function<void()> wykonaj;
    int wybrana;
  } kroki[] = {
      {"Czytaj listę", [&] { CzytajListe("a.dat"); }, 0},
      {"Dodaj do listy", [&] { Dodaj("301", "Trzechsetna prim"); }, 300},
      {"Nowa lista", [&] { NowaLista("b.dat"); }, 0},
      {"Czytaj listę", [&] { CzytajListe("a.dat"); }, 0},
      {"Sortuj", [&] {
         dialogi.Tak();
         Uruchom(&Tdokumenty::SpeedButton3Click);
       },
       0},
  };
  for (const auto& k : kroki) {
    // The view away from the line the step chooses.
    if (l->Count() > 0) l->scrollTo(l->model()->index(k.wybrana > 250 ? 0 : 500, 0));
    k.wykonaj();
    QTest::qWait(0);
    EXPECT_EQ(l->ItemIndex(), k.wybrana) << k.krok;
    EXPECT_TRUE(widoczna(k.wybrana)) << k.krok;
  }
  EXPECT_TRUE(dialogi.bledy.isEmpty());
}

TEST_F(Listy, PoleNipPrzyjmujeTylkoCyfryIKropke) {
  QTest::keyClicks(okno->nip, "12,5");
  EXPECT_EQ(okno->nip->text(), "12.5");
  QTest::keyClicks(okno->nip, "-a /");
  QKeyEvent litera(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("Ż"));
  QApplication::sendEvent(okno->nip, &litera);
  QTest::keyClick(okno->nip, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(okno->nip, Qt::Key_Return);
  EXPECT_EQ(okno->nip->text(), "12.5");
  QTest::keyClick(okno->nip, Qt::Key_Backspace);
  QTest::keyClick(okno->nip, Qt::Key_Left);
  QTest::keyClicks(okno->nip, "9");
  EXPECT_EQ(okno->nip->text(), "129.");
  QTest::keyClick(okno->nip, Qt::Key_Delete);
  EXPECT_EQ(okno->nip->text(), "129");
  // Text set by the program is not filtered.
  okno->nip->setText("PL 123-45");
  EXPECT_EQ(okno->nip->text(), "PL 123-45");
}
}  // namespace
