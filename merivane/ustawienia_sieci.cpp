#include "ustawienia_sieci.h"

#include "cp1250.h"
#include "pliki.h"

TUstawieniaSieci TUstawieniaSieci::Domyslne(const QString& katalog) {
  TUstawieniaSieci u;
  // A folder named in Windows-1250 bytes is written as it reads, by those same bytes.
  u.UstawSciezke1(pliki::DoPokazania(katalog));
  // A folder the field cannot hold exactly would name another folder once cut
  // or re-encoded (read back, the bytes of such a name read as UTF-8); such a
  // start folder stays the data root.
  const bool dokladnie = katalog.size() <= DlugoscSciezki && cp1250::dekoduj(cp1250::koduj(katalog)) == katalog;
  u.UstawTryb(dokladnie ? 1 : 0);
  return u;
}

QString TUstawieniaSieci::Sciezka1() const { return cp1250::czytajString(bajty_, OfSciezka1, DlugoscSciezki); }
QString TUstawieniaSieci::Sciezka2() const { return cp1250::czytajString(bajty_, OfSciezka2, DlugoscSciezki); }
void TUstawieniaSieci::UstawSciezke1(const QString& s) { cp1250::zapiszString(bajty_, OfSciezka1, DlugoscSciezki, s); }
void TUstawieniaSieci::UstawSciezke2(const QString& s) { cp1250::zapiszString(bajty_, OfSciezka2, DlugoscSciezki, s); }

TUstawieniaSieci TUstawieniaSieci::Czytaj(const QString& sciezka) {
  return TUstawieniaSieci(pliki::CzytajRekord(sciezka, Rozmiar));
}

void TUstawieniaSieci::Zapisz(const QString& sciezka) const { pliki::ZapiszRekord(sciezka, bajty_); }

QString TEtykietyInfo::Etykieta(int i) const { return cp1250::czytajString(bajty_, Offset(i), DlugoscEtykiety); }

void TEtykietyInfo::UstawEtykiete(int i, const QString& tekst) {
  cp1250::zapiszString(bajty_, Offset(i), DlugoscEtykiety, tekst);
}

TEtykietyInfo TEtykietyInfo::Czytaj(const QString& sciezka) {
  return TEtykietyInfo(pliki::CzytajRekord(sciezka, Rozmiar));
}

void TEtykietyInfo::Zapisz(const QString& sciezka) const { pliki::ZapiszRekord(sciezka, bajty_); }

QString UstalKatalogDanych() {
  QString katalog = pliki::KatalogBiezacy();
  const QString plik = pliki::Sciezka(katalog, QString::fromLatin1(TUstawieniaSieci::Plik));
  if (!pliki::PlikIstnieje(plik)) TUstawieniaSieci::Domyslne(katalog).Zapisz(plik);
  const TUstawieniaSieci u = TUstawieniaSieci::Czytaj(plik);
  if (u.Tryb() == 1) katalog = u.Sciezka1();
  else if (u.Tryb() == 2) katalog = u.Sciezka2();
  return katalog;
}
