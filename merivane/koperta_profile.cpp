// Envelope profiles "*.pro" in "Koperty": the window's settings under a name.
#include "koperta.h"
#include "pliki.h"

void Tkoperta_f::SpeedButton11Click() {
  SaveDialog1.opcje.katalogPoczatkowy = pliki::Sciezka(KatalogDanych, QStringLiteral("\\Koperty"));
  if (!SaveDialog1.Zapisz()) return;
  // Each part is updated in the working copy, so its spare bytes stay.
  TUstawieniaKoperty ustawienia = ProfilKoperty.Ustawienia();
  Przepisz(ustawienia);
  ProfilKoperty.UstawUstawienia(ustawienia);
  TLogoKoperty logo_ = ProfilKoperty.Logo();
  Przepisz(logo_);
  ProfilKoperty.UstawLogo(logo_);
  TOpcjeKoperty opcje = ProfilKoperty.Opcje();
  Przepisz(opcje);
  ProfilKoperty.UstawOpcje(opcje);
  ProfilKoperty.Zapisz(SaveDialog1.FileName);
  pliki::UstawKatalog(KatalogDanych);
}

void Tkoperta_f::SpeedButton10Click() {
  OpenDialog2.opcje.katalogPoczatkowy = pliki::Sciezka(KatalogDanych, QStringLiteral("\\Koperty"));
  if (!OpenDialog2.Otworz()) return;
  // Nothing on screen changes before the whole record has been read.
  ProfilKoperty.Czytaj(OpenDialog2.FileName);
  const TUstawieniaKoperty ustawienia = ProfilKoperty.Ustawienia();
  PokazNadawce(ustawienia);
  PokazPozycje(ustawienia);
  PokazLogo(ProfilKoperty.Logo());
  // No reset first: a byte without a meaning leaves its control as it stood.
  ZastosujOpcje(ProfilKoperty.Opcje());
  PokazRozmiar(WybranyRozmiar());
  WczytajObrazek();
  SprawdzLogo();
  pliki::UstawKatalog(KatalogDanych);
  setWindowTitle(QStringLiteral("Adresowanie kopert ") + pliki::DoPokazania(OpenDialog2.FileName));
}
