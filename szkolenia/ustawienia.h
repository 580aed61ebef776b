#pragma once
// The settings records in "Admini": numbering, panel parameters, logo,
// margins and forms of training. Each is one record file.
#include <QByteArray>
#include <QString>

#include "pliki.h"

struct TNumerator {
  static constexpr int Rozmiar = 22;
  static constexpr const char* Plik = "\\Admini\\numerator.dat";
  static constexpr int DlugoscNumeru = 20;
  QString nr_wspolny = QStringLiteral("1");
  int rodzaj_numeratora = 1;  // 0 common, 1 separate per type
  QByteArray Bajty() const;
  static TNumerator Z(const QByteArray& b);
};

struct TParametryPanelu {
  static constexpr int Rozmiar = 272;
  static constexpr const char* Plik = "\\Admini\\panel.dat";
  static constexpr int DlugoscNumeru = TNumerator::DlugoscNumeru;  // numbers and suffixes alike
  static constexpr int DlugoscWystawcy = 30;
  // Stored in the control panel's row order: admin, rob, kier, ppomoc, ppoz.
  QString bhp_admin, bhp_rob, bhp_kier, ppomoc, ppoz;
  QString bhp_admin_roz, bhp_rob_roz, bhp_kier_roz, ppomoc_roz, ppoz_roz;
  QString podpis_wystawcy, miejscowosc_wystawcy;
  QByteArray Bajty() const;
  static TParametryPanelu Z(const QByteArray& b);
};

struct TParametryLogo {
  static constexpr int Rozmiar = 295;
  static constexpr const char* Plik = "\\Admini\\logo.dat";
  static constexpr int DlugoscWymiaru = 10, DlugoscSciezki = 250;
  QString x = QStringLiteral("100"), y = QStringLiteral("100"), dx = QStringLiteral("250"), dy = QStringLiteral("50");
  QString sciezka;
  QByteArray Bajty() const;
  static TParametryLogo Z(const QByteArray& b);
};

struct TMarginesy {
  static constexpr int Rozmiar = 44;
  static constexpr const char* Plik = "\\Admini\\margines.dat";
  static constexpr int DlugoscMarginesu = 10;
  QString mg = QStringLiteral("10"), ml = QStringLiteral("10"), mg2 = QStringLiteral("5"), ml2 = QStringLiteral("20");
  QByteArray Bajty() const;
  static TMarginesy Z(const QByteArray& b);
};

struct TFormySzkolen {
  static constexpr int Rozmiar = 505;
  static constexpr const char* Plik = "\\Admini\\formy.dat";
  static constexpr int DlugoscFormy = 100;
  // Index t-1 for course type t.
  QString forma[5] = {QStringLiteral("seminarium"), QStringLiteral("samokształcenie kierowane"),
                      QStringLiteral("instruktaż"),
                      QStringLiteral("zajęcia teoretyczne oraz praktyczne w formie ćwiczeń"), QString()};
  QByteArray Bajty() const;
  static TFormySzkolen Z(const QByteArray& b);
};

// One settings record read whole from its file; throws BladWeWy.
template <class Rekord>
Rekord CzytajUstawienie(const QString& sciezka) {
  return Rekord::Z(pliki::CzytajRekord(sciezka, Rekord::Rozmiar));
}

// Writes one settings record whole and gives back what the file now holds
// (texts cut to their fields); throws BladWeWy.
template <class Rekord>
Rekord ZapiszUstawienie(const QString& sciezka, const Rekord& rekord) {
  const QByteArray bajty = rekord.Bajty();
  pliki::ZapiszRekord(sciezka, bajty);
  return Rekord::Z(bajty);
}
