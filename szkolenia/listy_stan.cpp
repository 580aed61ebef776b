// The state rules of the main window and the per-row course-type chooser.
#include "fokus.h"
#include "listy.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {
bool Ustawiony(const QString& t) { return !t.isEmpty(); }

QString PierwszaLinia(const QPlainTextEdit* memo) {
  const QTextBlock b = memo->document()->firstBlock();
  return b.isValid() ? b.text() : QString();
}
}  // namespace

// Runs every 100 ms, also while a dialog is open. Each rule reads the values
// as the rules before it left them, so a row filled by the defaults already
// counts for the hint and the certificate button of the same tick.
void Tbaza_f::Timer1Timer() {
  const int r = lista->Row();
  auto C = [this, r](int kolumna) { return lista->Cells(kolumna, r); };

  SpeedButton45->setEnabled(Ustawiony(C(1)));
  SpeedButton43->setEnabled(Ustawiony(OpenDialog1.FileName));
  SpeedButton42->setEnabled(Ustawiony(OpenDialog1.FileName));
  SpeedButton39->setEnabled(Ustawiony(C(1)));
  SpeedButton44->setEnabled(Ustawiony(C(1)));
  if (Ustawiony(C(1))) AutoUzupelnianie();
  if (Ustawiony(C(1)))
    SpeedButton14->setHint(QStringLiteral("Zaświadczanie dla:\r") + C(1) + QLatin1Char(' ') + C(2) +
                           QLatin1Char('\r') + C(5));
  const bool raport = Ustawiony(PierwszaLinia(Memo3));
  SpeedButton20->setEnabled(raport);
  SpeedButton22->setEnabled(raport);
  const bool plan = Ustawiony(PierwszaLinia(Memo4));
  SpeedButton25->setEnabled(plan);
  SpeedButton27->setEnabled(plan);
  BlokadaKursu(BiezacyKurs.StatusIndeks() == 1);
  const bool wolne = !PanelOtwarty();
  SpeedButton14->setEnabled(Ustawiony(C(5)) && Ustawiony(C(1)) && wolne);
  SpeedButton23->setEnabled(Ustawiony(typ_szkolenia->Text()) && wolne);
  int nazwiska = 0;
  for (int w = 1; w <= TDaneSzkolenia::Wiersze; ++w)
    if (Ustawiony(lista->Cells(1, w))) ++nazwiska;
  Label10->setText(QString::number(nazwiska));
  SpeedButton5->setEnabled(nazwiska > 0 && wolne);
  SpeedButton3->setEnabled(Ustawiony(zaklad1->text()) && wolne);
}

void Tbaza_f::BlokadaKursu(bool zablokowany) {
  PolaKursu->setEnabled(!zablokowany);
  Panel10->setEnabled(!zablokowany);
  lista->UstawZablokowana(zablokowany);
}

// Defaults of a new row: only empty cells of the current row are filled.
void Tbaza_f::AutoUzupelnianie() {
  const int r = lista->Row();
  if (lista->Cells(1, r).isEmpty()) return;
  if (lista->Cells(6, r).isEmpty()) lista->UstawKomorke(6, r, DataOdTekst);
  if (lista->Cells(7, r).isEmpty()) lista->UstawKomorke(7, r, DataDoTekst);
  if (lista->Cells(5, r).isEmpty()) lista->UstawKomorke(5, r, typ_szkolenia->Text());
}

void Tbaza_f::listaDblClick() {
  if (lista->Col() != 5 || lista->Cells(1, lista->Row()).isEmpty()) return;
  Panel9->setGeometry(287, 233, 185, 161);
  PokazPanel(Panel9);
}

void Tbaza_f::lista_typowChange() {
  // The empty item and typed text keep the row's type.
  const int i = lista_typow->ItemIndex();
  if (i > 0) lista->UstawKomorke(5, lista->Row(), lista_typow->itemText(i));
  Panel9->hide();
}

void Tbaza_f::SpeedButton49Click() { Panel9->hide(); }
