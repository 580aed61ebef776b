#pragma once
// The main window with a few participants on the list, a recording printer
// and the steps of the certificate panel as a user takes them.
#include <QImage>
#include <QMap>

#include "bledy.h"
#include "drukarka_testowa.h"
#include "firma.h"
#include "okno_testowe.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

struct OknoZaswiadczen : OknoTestowe {
  DrukarkaRejestrujaca drukarka{300, 300};

  void SetUp() override {
    OknoTestowe::SetUp();
    BiezaceDaneFirmy = TDaneFirmy();
    BiezaceDaneFirmy.firma1 = QStringLiteral("Ośrodek Szkoleń BHP");
    BiezaceDaneFirmy.firma2 = QStringLiteral("Kraków");
  }
  void TearDown() override {
    BiezaceDaneFirmy = TDaneFirmy();
    OknoTestowe::TearDown();
  }

  // One participant row: first name, surname, birth date, birthplace, type, from, to, number.
  void Uczestnik(int r, const QString& typ, const QString& numer = QString()) {
    const QStringList komorki = {QStringLiteral("Jan%1").arg(r), QStringLiteral("Kowalski%1").arg(r),
                                 QStringLiteral("01-02-1970"), QStringLiteral("Łódź"), typ,
                                 QStringLiteral("05-03-2012"), QStringLiteral("07-03-2012"), numer};
    for (int c = 1; c <= 8; ++c) okno->lista->UstawKomorke(c, r, komorki[c - 1]);
  }
  // "Zaświadczenia" for row r.
  void Otworz(int r) {
    okno->lista->UstawBiezaca(1, r);
    Wykonaj(*okno, &Tbaza_f::SpeedButton14Click);
  }
  bool Otwarty() const { return !okno->Panel6->isHidden(); }
  // "Drukuj" with the print dialog confirmed.
  void Drukuj() {
    dialogi.Tak();
    Wykonaj(*okno, &Tbaza_f::SpeedButton28Click);
  }
  void Ustaw(const TNumerator& n) const { drzewo->Zapisz(QStringLiteral("Admini/numerator.dat"), n.Bajty()); }
  void Ustaw(const TParametryPanelu& p) const { drzewo->Zapisz(QStringLiteral("Admini/panel.dat"), p.Bajty()); }
  void Ustaw(const TMarginesy& m) const { drzewo->Zapisz(QStringLiteral("Admini/margines.dat"), m.Bajty()); }
  void Ustaw(const TParametryLogo& l) const { drzewo->Zapisz(QStringLiteral("Admini/logo.dat"), l.Bajty()); }
  void Ustaw(const TFormySzkolen& f) const { drzewo->Zapisz(QStringLiteral("Admini/formy.dat"), f.Bajty()); }
  TNumerator Numerator() const { return TNumerator::Z(drzewo->Czytaj(QStringLiteral("Admini/numerator.dat"))); }
  TParametryPanelu Panel() const { return TParametryPanelu::Z(drzewo->Czytaj(QStringLiteral("Admini/panel.dat"))); }
  // A 40 x 20 JPEG picture in "Admini"; its path.
  QString Logo() const {
    const QString jpg = drzewo->Sciezka(QStringLiteral("Admini/logo.jpg"));
    QImage obraz(40, 20, QImage::Format_RGB32);
    obraz.fill(Qt::blue);
    EXPECT_TRUE(obraz.save(jpg, "JPG"));
    return jpg;
  }
  // Every file of the tree with its bytes.
  QMap<QString, QByteArray> Pliki() const {
    QMap<QString, QByteArray> m;
    for (const QString& folder : {QStringLiteral("Admini"), QStringLiteral("Szkolenia")})
      for (const QString& n : QDir(drzewo->Sciezka(folder)).entryList(QDir::Files))
        m[folder + QLatin1Char('/') + n] = drzewo->Czytaj(folder + QLatin1Char('/') + n);
    return m;
  }
};
