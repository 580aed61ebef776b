// Client-list files: new, open, delete, and the display of one entry.
#include <QFile>
#include <QKeyEvent>

#include "klienci.h"
#include "pliki.h"

void Tdokumenty::CzytajZbior() { ZbiorKlientow = TZbiorKlientow::Czytaj(BiezacaLista); }

void Tdokumenty::ZapiszZbior(const TZbiorKlientow& zbior) { zbior.Zapisz(BiezacaLista); }

void Tdokumenty::WypelnijListe() { lista->Wypelnij(ZbiorKlientow); }

void Tdokumenty::PokazPozycje(int i) {
  using Z = TZbiorKlientow;
  lp->setText(ZbiorKlientow.Tekst(Z::lp, i));
  const QList<QLineEdit*> pola = PolaDanych();
  for (int k = 0; k < pola.size(); ++k) pola[k]->setText(ZbiorKlientow.Tekst(Z::Kolumny[k + 1], i));
}

QList<QLineEdit*> Tdokumenty::PolaDanych() const {
  return {nazwa1, nazwa2, ulica, miejscowosc, nip, opis, info1, info2, info3, info4, info5, info6};
}

void Tdokumenty::PokazZbior(int i) {
  WypelnijListe();
  PokazPozycje(i);
  lista->UstawIndeks(i);
  BiezacaPozycja = i;
}

void Tdokumenty::OtworzZbior(const QString& nazwa, const TZbiorKlientow& zbior) {
  BiezacaLista = nazwa;
  Label1->setText(QStringLiteral("Lista klientów bazy ") + pliki::DoPokazania(BiezacaLista));
  ZbiorKlientow = zbior;
  PokazZbior(0);
  PrzyciskiListy(true);
  pliki::UstawKatalog(KatalogDanych);
}

// The file is written or read before the window takes its name: a list that
// cannot be created or read leaves the open list, its name and its file as they were.
void Tdokumenty::SpeedButton10Click() {
  if (!SaveDialog1.Zapisz()) return;
  const TZbiorKlientow pusty = TZbiorKlientow::Pusty();
  pusty.Zapisz(SaveDialog1.FileName);
  OtworzZbior(SaveDialog1.FileName, pusty);
}

void Tdokumenty::SpeedButton11Click() {
  OpenDialog2.opcje.katalogPoczatkowy = Sciezka(QStringLiteral("\\Firmy"));
  if (!OpenDialog2.Otworz()) return;
  OtworzZbior(OpenDialog2.FileName, TZbiorKlientow::Czytaj(OpenDialog2.FileName));
}

void Tdokumenty::SpeedButton12Click() {
  if (!OpenDialog2.Otworz()) return;
  if (dialogi().pytanie(QStringLiteral("Usunąć listę ?")) && pliki::UsunPlik(OpenDialog2.FileName))
    dialogi().informacja(QStringLiteral("Lista została usunięta."));
  pliki::UstawKatalog(KatalogDanych);
}

void Tdokumenty::listaClick() {
  const int i = lista->ItemIndex();
  if (i < 0) return;
  BiezacaPozycja = i;
  CzytajZbior();
  PokazPozycje(i);
  lista->UstawIndeks(i);
}

void Tdokumenty::nipKeyPress(QChar& Key) {
  if (Key == QLatin1Char(',')) Key = QLatin1Char('.');
  if (Key != QLatin1Char('\b') && !QStringLiteral("0123456789.").contains(Key)) Key = QChar();
}

// Every character typed into nip goes through nipKeyPress; keys that type
// nothing (arrows, Delete, Tab) are left to the edit.
bool Tdokumenty::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (obiekt != nip || zdarzenie->type() != QEvent::KeyPress) return QWidget::eventFilter(obiekt, zdarzenie);
  const auto* klawisz = static_cast<const QKeyEvent*>(zdarzenie);
  const QString tekst = klawisz->text();
  if (tekst.isEmpty() || klawisz->key() == Qt::Key_Tab || klawisz->key() == Qt::Key_Backtab ||
      klawisz->key() == Qt::Key_Delete)
    return false;
  if (tekst.size() != 1) return true;
  QChar Key = tekst.at(0);
  nipKeyPress(Key);
  if (Key.isNull()) return true;
  if (Key == tekst.at(0)) return false;
  nip->insert(QString(Key));
  return true;
}
