// The client base chooser Panel10: a client list of the client-list program
// shown whole, and its chosen company taken into the course's fields.
#include "fokus.h"
#include "listy.h"
#include "pliki.h"

namespace {
// Street and town on one line, one blank between them unless the street brings its own.
QString Adres(const QString& ulica, const QString& miejscowosc) {
  if (ulica.isEmpty() || miejscowosc.isEmpty() || ulica.endsWith(QLatin1Char(' '))) return ulica + miejscowosc;
  return ulica + QLatin1Char(' ') + miejscowosc;
}
}  // namespace

void Tbaza_f::ZbudujPanel10() {
  Panel10->setGeometry(1, 93, 704, 529);
  lista_kl = new ListBox(Panel10, QStringLiteral("lista_kl"));
  lista_kl->setGeometry(15, 10, 677, 472);
  SpeedButton41 = new SpeedButton(Panel10, QStringLiteral("SpeedButton41"), QStringLiteral("Zaniechaj"), 571, 496, 121, 22);
  OpenDialog6.opcje.filtr = QStringLiteral("Bazy danych|*.dat");
  OpenDialog6.opcje.domyslneRozszerzenie = QStringLiteral("*.dat");
  connect(lista_kl, &ListBox::DblClick, this, [this] { Wykonaj(*this, &Tbaza_f::lista_klDblClick); });
  Polacz(SpeedButton40, this, &Tbaza_f::SpeedButton40Click);
  Polacz(SpeedButton41, this, &Tbaza_f::SpeedButton41Click);
}

void Tbaza_f::SpeedButton40Click() {
  OpenDialog6.opcje.katalogPoczatkowy = Sciezka(QStringLiteral("\\Firmy"));
  if (!OpenDialog6.Otworz()) return;
  const QString& nazwa = OpenDialog6.FileName;
  // Written whole or not at all, so a failure leaves no short file behind.
  if (!pliki::PlikIstnieje(nazwa)) TZbiorKlientow::Pusty().Zapisz(nazwa);
  // Read aside first: a failed read keeps the list shown and the record behind it.
  const TZbiorKlientow zbior = TZbiorKlientow::Czytaj(nazwa);
  WybranyZbior = zbior;
  Panel10->setGeometry(1, 93, 704, 529);
  PokazPanel(Panel10);
  QStringList linie;
  for (int i = 0; i < LiczbaPozycji; ++i) linie << LiniaPozycji(WybranyZbior, i);
  lista_kl->UstawLinie(linie);
  pliki::UstawKatalog(KatalogDanych);
}

void Tbaza_f::lista_klDblClick() {
  const int i = lista_kl->ItemIndex();
  // No line chosen: nothing to take.
  if (i < 0 || i >= LiczbaPozycji) return;
  using Z = TZbiorKlientow;
  zaklad1->setText(WybranyZbior.Tekst(Z::nazwa1, i));
  zaklad2->setText(WybranyZbior.Tekst(Z::nazwa2, i));
  zaklad3->setText(Adres(WybranyZbior.Tekst(Z::ulica, i), WybranyZbior.Tekst(Z::miejscowosc, i)));
  zaklad_tel->setText(WybranyZbior.Tekst(Z::info1, i));
  zaklad_mail->setText(WybranyZbior.Tekst(Z::info3, i));
  zaklad_fax->setText(WybranyZbior.Tekst(Z::info2, i));
  Panel10->hide();
}

void Tbaza_f::SpeedButton41Click() { Panel10->hide(); }
