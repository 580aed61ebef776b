// The client tools and the envelope for the client shown in the edits.
#include "klienci_narzedzia.h"

#include "bledy.h"
#include "cp1250.h"
#include "klienci.h"
#include "koperta.h"
#include "platforma.h"
#include "pliki.h"

PolecenieNarzedzia Polecenie(const QString& program, const QString& tytul, const QString& nip, const QString& nazwa1) {
  PolecenieNarzedzia p;
  p.program = program;
  const QString plik = nip + QStringLiteral(".kom");
  const QString tytulWiersza = tytul + nazwa1 + QLatin1Char(' ');
  p.argumenty = {plik, tytulWiersza};
  p.wiersz = program + QLatin1Char(' ') + plik + QStringLiteral(" \"") + tytulWiersza + QLatin1Char('"');
  return p;
}

namespace {
void Uruchom(const PolecenieNarzedzia& p) {
  // Measured as the line is stored, one byte per character.
  if (cp1250::koduj(p.wiersz).size() > NajdluzszyWierszPolecenia)
    throw Blad(QStringLiteral("Wiersz polecenia programu %1 jest dłuższy niż %2 znaków.")
                   .arg(p.program)
                   .arg(NajdluzszyWierszPolecenia));
  // A missing tool is not reported, as a start that fails is not.
  const QString sciezka = ZnajdzProgram(p.program, FolderyProgramow());
  if (!sciezka.isEmpty()) uruchamianie().UruchomProgram(sciezka, p.argumenty);
}
}  // namespace

void Tdokumenty::SpeedButton13Click() {
  Uruchom(Polecenie(QStringLiteral("ferulek.exe"), QStringLiteral("Komentarze dla: "), nip->text(), nazwa1->text()));
}

void Tdokumenty::SpeedButton15Click() {
  Uruchom(Polecenie(QStringLiteral("gormide.exe"), QStringLiteral("Dokumenty dla: "), nip->text(), nazwa1->text()));
}

void Tdokumenty::SpeedButton14Click() {
  const QString plik = Sciezka(QStringLiteral("\\ADMINI\\firma.dat"));
  // Read into a record of its own: a file that cannot be read leaves the
  // sender lines of the last good read, and the envelope is not opened.
  if (pliki::PlikIstnieje(plik)) DaneFirmy = TDaneFirmy::Czytaj(plik);
  Tkoperta_f& koperta = *koperta_f;
  koperta.o2->setText(nazwa1->text());
  koperta.o3->setText(nazwa2->text());
  koperta.o4->setText(ulica->text());
  koperta.o5->setText(miejscowosc->text());
  koperta.n1->setText(DaneFirmy.firma1);
  koperta.n2->setText(DaneFirmy.firma2);
  koperta.n3->setText(DaneFirmy.firma3);
  koperta.n4->clear();
  koperta.setEnabled(true);
  koperta.FormCreate();
  koperta.show();
  koperta.raise();
  koperta.activateWindow();
}
