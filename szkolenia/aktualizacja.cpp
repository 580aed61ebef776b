// The update check, the sibling programs, the company data button and "Koniec".
#include "aktualizacja.h"

#include "aktualizacja_budowa.h"
#include "ustawienia_budowy.h"
#include "dialogi.h"
#include "firma.h"
#include "listy.h"
#include "platforma.h"
#include "pliki.h"

namespace {
// Null selects the built-in settings; the pointee is not owned and must outlive any use of
// ustawieniaAktualizacji.
const UstawieniaAktualizacji* g_zastepstwo = nullptr;
}

const UstawieniaAktualizacji& ustawieniaAktualizacji() {
  // Built once, on the first call, from values fixed at build time.
  static const UstawieniaAktualizacji wbudowane{QStringLiteral(SZKOLENIA_ADRES_AKTUALIZACJI),
                                                QStringLiteral(SZKOLENIA_WERSJA_PROGRAMU), AdresWitrynyAutora};
  return g_zastepstwo ? *g_zastepstwo : wbudowane;
}

void UstawUstawieniaAktualizacji(const UstawieniaAktualizacji* zastepstwo) { g_zastepstwo = zastepstwo; }

void Tbaza_f::SpeedButton18Click() {
  const UstawieniaAktualizacji& u = ustawieniaAktualizacji();
  // With no connection the button returns without any message.
  if (!siec().Polaczenie()) return;
  const QString plik = Sciezka(QStringLiteral("\\Admini\\34.txt"));
  // A failed download is the only case reported as no information about new versions.
  if (!siec().Pobierz(QUrl(u.AdresAktualizacji), plik)) {
    dialogi().informacja(QStringLiteral("Brak informacji o nowych wersjach tego programu."));
    return;
  }
  QStringList linie = pliki::CzytajLinie(plik);
  while (linie.size() < 3) linie << QString();
  // The file was padded to three lines, so these reads stay in range; a one-line file gives empty
  // rodzaj and zakonczenie.
  const QString& najnowsza = linie[0];
  const QString& rodzaj = linie[1];
  const QString& zakonczenie = linie[2];

  // Message lines are joined with a bare carriage return.
  const QString cr(QLatin1Char('\r'));
  const QString darmowa = QStringLiteral("Na stronie ") + u.AdresWitrynyAutora +
                          QStringLiteral(" znajduję się nowa, darmowa aktualizacja programu.") + cr +
                          QStringLiteral("Pobierz aktualną wersje programu ") + zakonczenie;
  const QString platna = QStringLiteral("Na stronie ") + u.AdresWitrynyAutora +
                         QStringLiteral(" znajduję się nowa, płatna aktualizacja programu.") + cr +
                         QStringLiteral("Pobierz aktualną wersje programu ") + zakonczenie;

  // Same version with kind "k" says up to date, same version with "d" announces a free update, any
  // other version announces a paid one, and the same version with any other kind shows nothing.
  const bool taSama = u.WersjaProgramu == najnowsza;
  if (rodzaj == QLatin1String("k") && taSama) dialogi().informacja(QStringLiteral("Posiadasz aktualną wersje programu."));
  else if (rodzaj == QLatin1String("d") && taSama) dialogi().informacja(darmowa);
  else if (!taSama) dialogi().informacja(platna);
}

// An empty result means the program was not found among the folders, and nothing is started.
void Tbaza_f::UruchomProgramObok(const QString& nazwa) {
  const QString program = ZnajdzProgram(nazwa, FolderyProgramow());
  if (!program.isEmpty()) uruchamianie().UruchomProgram(program, {});
}

void Tbaza_f::SpeedButton17Click() { UruchomProgramObok(QStringLiteral("osterk.exe")); }
void Tbaza_f::SpeedButton38Click() { UruchomProgramObok(QStringLiteral("pallund.exe")); }
void Tbaza_f::SpeedButton50Click() { UruchomProgramObok(QStringLiteral("vexomar.exe")); }
void Tbaza_f::SpeedButton7Click() { UruchomProgramObok(QStringLiteral("quillet.exe")); }
void Tbaza_f::SpeedButton8Click() { UruchomProgramObok(QStringLiteral("daverno.exe")); }

// Does nothing while firma_f is not set.
void Tbaza_f::SpeedButton19Click() {
  if (firma_f) firma_f->Otworz();
}

void Tbaza_f::SpeedButton1Click() {
  if (dialogi().pytanie(QStringLiteral("Koniec pracy ?"))) proces::Zakoncz();
}
