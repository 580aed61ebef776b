// Each edit whose text a record keeps in a string[n] field takes at most n
// characters, typed or pasted, and saving stores exactly what it shows.
#include <gtest/gtest.h>

#include "firma.h"
#include "okno_testowe.h"
#include "wpisywanie.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using SzerokosciPol = OknoTestowe;

TEST_F(SzerokosciPol, PolaKursu) {
  okno->show();
  const char* kurs = "Szkolenia/k.szk";
  const std::vector<PoleRekordu> pola = {
      {okno->zaklad1, kurs, 0, 80},
      {okno->zaklad2, kurs, 81, 80},
      {okno->zaklad3, kurs, 162, 80},
      {okno->zaklad_tel, kurs, 243, 20},
      {okno->zaklad_fax, kurs, 264, 20},
      {okno->zaklad_mail, kurs, 285, 20},
      {okno->typ_szkolenia->lineEdit(), kurs, 397, 20},
      {okno->status_szkolenia->lineEdit(), kurs, 419, 20},
  };
  const QStringList teksty = WpiszIWklejPonadSzerokosc(pola);
  Zapisz("k.szk");
  EXPECT_TRUE(dialogi.bledy.isEmpty());
  SprawdzZapisane(*drzewo, pola, teksty);
  SprawdzPrzeczytane(pola, teksty, [this] { Czytaj("k.szk"); });
}

TEST_F(SzerokosciPol, PanelKontrolny) {
  okno->show();
  Wykonaj(*okno, &Tbaza_f::SpeedButton9Click);
  ASSERT_TRUE(okno->Panel2->isVisible());
  const char* numerator = "Admini/numerator.dat";
  const char* panel = "Admini/panel.dat";
  const char* logo = "Admini/logo.dat";
  const char* marginesy = "Admini/margines.dat";
  const std::vector<PoleRekordu> pola = {
      {okno->nr_wspolny, numerator, 0, 20},
      {okno->bhp_admin, panel, 0, 20},
      {okno->bhp_rob, panel, 21, 20},
      {okno->bhp_kier, panel, 42, 20},
      {okno->ppomoc, panel, 63, 20},
      {okno->ppoz, panel, 84, 20},
      {okno->bhp_admin_roz, panel, 105, 20},
      {okno->bhp_rob_roz, panel, 126, 20},
      {okno->bhp_kier_roz, panel, 147, 20},
      {okno->ppomoc_roz, panel, 168, 20},
      {okno->ppoz_roz, panel, 189, 20},
      {okno->podpis_wystawcy, panel, 210, 30},
      {okno->miejscowosc_wystawcy, panel, 241, 30},
      {okno->x, logo, 0, 10},
      {okno->y, logo, 11, 10},
      {okno->dx, logo, 22, 10},
      {okno->dy, logo, 33, 10},
      {okno->sciezka, logo, 44, 250},
      {okno->mg, marginesy, 0, 10},
      {okno->ml, marginesy, 11, 10},
      {okno->mg2, marginesy, 22, 10},
      {okno->ml2, marginesy, 33, 10},
  };
  const QStringList teksty = WpiszIWklejPonadSzerokosc(pola);
  Wykonaj(*okno, &Tbaza_f::SpeedButton10Click);
  EXPECT_TRUE(dialogi.bledy.isEmpty());
  EXPECT_FALSE(okno->Panel2->isVisible());
  SprawdzZapisane(*drzewo, pola, teksty);
  SprawdzPrzeczytane(pola, teksty, [this] { Wykonaj(*okno, &Tbaza_f::SpeedButton9Click); });
}

TEST_F(SzerokosciPol, DaneFirmy) {
  Tfirma_f forma(okno->KatalogDanych);
  Wykonaj(*okno, &Tbaza_f::SpeedButton19Click);
  ASSERT_TRUE(forma.isVisible());
  const char* firma = "Admini/firma.dat";
  const std::vector<PoleRekordu> pola = {
      {forma.firma1, firma, 0, 50},   {forma.firma2, firma, 51, 50},  {forma.firma3, firma, 102, 50},
      {forma.firma4, firma, 153, 50}, {forma.firma5, firma, 204, 50}, {forma.firma6, firma, 255, 50},
  };
  const QStringList teksty = WpiszIWklejPonadSzerokosc(pola);
  Wykonaj(forma, &Tfirma_f::SpeedButton2Click);
  EXPECT_TRUE(dialogi.bledy.isEmpty());
  SprawdzZapisane(*drzewo, pola, teksty);
  SprawdzPrzeczytane(pola, teksty, [this] { Wykonaj(*okno, &Tbaza_f::SpeedButton19Click); });
}

// A character outside the BMP takes two UTF-16 units, one stored byte each.
// Where the width falls between them it is left out whole, as any character
// that does not fit: no half of it shows in the edit or reaches the file.
TEST_F(SzerokosciPol, ZnakSpozaBmpNaGranicyWypadaCaly) {
  Tfirma_f forma(okno->KatalogDanych);
  okno->show();
  const QString znak = QStringLiteral("\U0001F600");
  const struct {
    QLineEdit* edycja;
    int n;
  } pola[] = {{okno->zaklad1, 80}, {okno->zaklad_tel, 20}, {okno->typ_szkolenia->lineEdit(), 20}, {forma.firma1, 50}};
  for (const auto& p : pola) {
    const std::string nazwa = p.edycja->objectName().toStdString();
    // Pasted at the end: the first half would be the last unit that fits.
    Wklej(p.edycja, QString(p.n - 1, 'a') + znak + "b");
    EXPECT_EQ(p.edycja->text(), QString(p.n - 1, 'a')) << nazwa;
    // Pasted inside a text with two units left: it fits whole and stays whole.
    p.edycja->setText(QString(p.n - 2, 'a'));
    p.edycja->setCursorPosition(1);
    QApplication::clipboard()->setText(znak + "bc");
    QTest::keyClick(p.edycja, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(p.edycja->text(), 'a' + znak + QString(p.n - 3, 'a')) << nazwa;
    EXPECT_EQ(p.edycja->cursorPosition(), 3) << nazwa;
    // Set by the program, cut the same way.
    p.edycja->setText(QString(p.n - 1, 'a') + znak);
    EXPECT_EQ(p.edycja->text(), QString(p.n - 1, 'a')) << nazwa;
  }
  okno->zaklad_tel->setText(QString(18, '1') + znak);  // a whole pair at the end is kept
  Zapisz("k.szk");
  Wykonaj(forma, &Tfirma_f::SpeedButton2Click);
  EXPECT_TRUE(dialogi.bledy.isEmpty());
  const QByteArray kurs = drzewo->Czytaj("Szkolenia/k.szk");
  EXPECT_EQ(kurs.mid(0, 80), PoleZapisane(QString(79, 'a')));
  EXPECT_EQ(kurs.mid(243, 21), PoleZapisane(QString(18, '1') + "??"));
  EXPECT_EQ(kurs.mid(397, 20), PoleZapisane(QString(19, 'a')));
  EXPECT_EQ(drzewo->Czytaj("Admini/firma.dat").mid(0, 50), PoleZapisane(QString(49, 'a')));
}

}  // namespace
