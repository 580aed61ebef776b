// The certificate panel's text libraries: any ".txt" file loaded into or
// saved from one of its three memos, and the per-type default texts.
#include "bledy.h"
#include "listy.h"
#include "memo_pliki.h"
#include "pliki.h"
#include "zaswiadczenia.h"

void Tbaza_f::ZbudujBiblioteki() {
  for (DialogPliku* d : {&OpenDialog4, &SaveDialog4}) {
    d->opcje.filtr = QStringLiteral("Tytuły szkoleń|*.txt|Cele szkoleń|*.txt|Stopki wydruku|*.txt");
    d->opcje.domyslneRozszerzenie = QStringLiteral("*.txt");
    d->opcje.katalogPoczatkowy = QStringLiteral("Biblioteki");
  }
  SaveDialog4.opcje.pytajPrzedZastapieniem = true;
}

void Tbaza_f::WczytajZBiblioteki(QPlainTextEdit* memo, int indeksFiltra) {
  OpenDialog4.opcje.katalogPoczatkowy = Sciezka(QStringLiteral("\\Biblioteki\\"));
  OpenDialog4.opcje.indeksFiltra = indeksFiltra;
  if (!OpenDialog4.Otworz()) return;
  memo::Czytaj(memo, OpenDialog4.FileName);
  pliki::UstawKatalog(KatalogDanych);
}

void Tbaza_f::ZapiszDoBiblioteki(const QPlainTextEdit* memo, int indeksFiltra) {
  SaveDialog4.opcje.indeksFiltra = indeksFiltra;
  if (!SaveDialog4.Zapisz()) return;
  memo::Zapisz(memo, SaveDialog4.FileName);
  pliki::UstawKatalog(KatalogDanych);
}

void Tbaza_f::SpeedButton30Click() { WczytajZBiblioteki(Memo7, 1); }
void Tbaza_f::SpeedButton31Click() { ZapiszDoBiblioteki(Memo7, 1); }
void Tbaza_f::SpeedButton32Click() { WczytajZBiblioteki(Memo9, 2); }
void Tbaza_f::SpeedButton33Click() { ZapiszDoBiblioteki(Memo9, 2); }
void Tbaza_f::SpeedButton34Click() { WczytajZBiblioteki(Memo8, 3); }
void Tbaza_f::SpeedButton35Click() { ZapiszDoBiblioteki(Memo8, 3); }

void Tbaza_f::SpeedButton36Click() {
  // The type the panel was opened for, not whatever the default type shows now.
  const int t = Zaswiadczenie.typ;
  if (t < 1 || t > 5) return;
  const zaswiadczenia::TypSzkolenia& typ = zaswiadczenia::Typ(t);
  memo::Zapisz(Memo7, Sciezka(zaswiadczenia::PlikTypu(typ.tytul)));
  memo::Zapisz(Memo9, Sciezka(zaswiadczenia::PlikTypu(typ.opis)));
  memo::Zapisz(Memo8, Sciezka(zaswiadczenia::PlikTypu(typ.stopka)));
}
