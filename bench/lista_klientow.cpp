// Operations on a full client list against the floor of reading and writing
// its file once: open, sort ascending, sort descending (from the reverse
// order each time), search for a text in the last entry.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "bledy.h"
#include "dialogi.h"
#include "klienci.h"
#include "platforma.h"
#include "zbior_klientow.h"

namespace {
// Answers every question Yes, every file dialog with the list, every query with the text.
class Odpowiedzi : public DialogiQt {
 public:
  // plik is the path every open or save dialog returns and tekst the answer to every query; main
  // sets both before any handler runs.
  QString plik, tekst;
  // Any text collected here makes main fail and print the first one, so an error box during timing
  // cannot go unnoticed.
  QStringList bledy;
  bool pytanie(const QString&) override { return true; }
  void informacja(const QString& t) override { bledy << t; }
  void blad(const QString& t) override { bledy << t; }
  std::optional<QString> otworzPlik(const OpcjePliku&) override { return plik; }
  std::optional<QString> zapiszPlik(const OpcjePliku&) override { return plik; }
  std::optional<QString> zapytanie(const QString&, const QString&, const QString&) override { return tekst; }
};

// Only the entry numbered 1, at the last index, gets this description, so the search has to pass
// every entry before finding it.
const char* const kSzukany = "tekst do znalezienia";

// 501 named entries in descending name order, every field filled.
TZbiorKlientow PelnaLista() {
  using Z = TZbiorKlientow;
  Z z = Z::Pusty();
  for (int i = 0; i < LiczbaPozycji; ++i) {
    // numer counts down: with 501 entries index 0 gets 501 and index 500 gets 1, so the list
    // starts in descending order.
    const int numer = LiczbaPozycji - i;
    // Padding to four digits makes text order follow number order: 0007 sorts before 0012, where 7
    // would sort after 12.
    z.UstawTekst(Z::nazwa1, i, QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe %1").arg(numer, 4, 10, QLatin1Char('0')));
    z.UstawTekst(Z::nazwa2, i, QStringLiteral("Spółka z ograniczoną odpowiedzialnością"));
    z.UstawTekst(Z::ulica, i, QStringLiteral("ul. Długa %1").arg(numer));
    z.UstawTekst(Z::miejscowosc, i, QStringLiteral("00-%1 Łódź").arg(numer, 3, 10, QLatin1Char('0')));
    z.UstawTekst(Z::nip, i, QStringLiteral("%1.123.45.67").arg(numer));
    z.UstawTekst(Z::opis, i, numer == 1 ? QString::fromLatin1(kSzukany) : QStringLiteral("stały klient %1").arg(numer));
    // Columns 7 to 12 of Z::Kolumny get a fixed text each, so no field of an entry is empty.
    for (int k = 7; k < 13; ++k) z.UstawTekst(Z::Kolumny[k], i, QStringLiteral("informacja %1").arg(k));
  }
  return z;
}

// Takes a copy so sorting leaves the caller's samples alone; with 61 values it returns index 30,
// the middle one. It needs at least one value.
double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

struct Pomiar {
  double krok, zOdswiezeniem;  // ms: the handler alone, and with the window's repaint after it
};

Pomiar Czas(const std::function<void()>& krok) {
  QElapsedTimer t;
  t.start();
  krok();
  const double sam = t.nsecsElapsed() / 1e6;
  // The first reading covers the handler alone; processing events lets the repaint the handler
  // queued run, and the second reading, from the same start, includes it.
  QCoreApplication::processEvents();
  return {sam, t.nsecsElapsed() / 1e6};
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QTemporaryDir drzewo;
  QDir(drzewo.path()).mkpath(QStringLiteral("Admini"));
  QDir(drzewo.path()).mkpath(QStringLiteral("Firmy"));
  QDir::setCurrent(drzewo.path());
  Odpowiedzi odpowiedzi;
  UstawDialogi(&odpowiedzi);
  odpowiedzi.plik = drzewo.path() + QStringLiteral("/Firmy/klienci.dat");
  odpowiedzi.tekst = QString::fromLatin1(kSzukany);
  const TZbiorKlientow lista = PelnaLista();

  Tdokumenty okno;
  okno.show();
  QCoreApplication::processEvents();
  // Two warm-up passes (r 0 and 1) come on top, giving 63 passes in all.
  constexpr int kPowtorzenia = 61;
  std::vector<double> podloga;
  struct Operacja {
    const char* nazwa;
    void (Tdokumenty::*obsluga)();
    std::vector<double> krok, zOdswiezeniem;
  } operacje[] = {{"open a full list", &Tdokumenty::SpeedButton11Click, {}, {}},
                  {"sort ascending", &Tdokumenty::SpeedButton3Click, {}, {}},
                  {"sort descending", &Tdokumenty::SpeedButton2Click, {}, {}},
                  {"search, found in the last entry", &Tdokumenty::SpeedButton9Click, {}, {}}};
  for (int r = 0; r < kPowtorzenia + 2; ++r) {
    // Rewriting the list first gives every pass the same descending file, so opening loads it and
    // ascending sorts from the reverse order; the operations then run in array order, each on the
    // state the one before left.
    lista.Zapisz(odpowiedzi.plik);
    // The floor: read the file once and write it back, with no window involved.
    const double p = Czas([&] { TZbiorKlientow::Czytaj(odpowiedzi.plik).Zapisz(odpowiedzi.plik); }).krok;
    for (Operacja& o : operacje) {
      const Pomiar m = Czas([&] { Wykonaj(okno, o.obsluga); });
      if (r < 2) continue;  // warm-up
      o.krok.push_back(m.krok);
      o.zOdswiezeniem.push_back(m.zOdswiezeniem);
    }
    if (r >= 2) podloga.push_back(p);
  }
  if (!odpowiedzi.bledy.isEmpty()) {
    std::fprintf(stderr, "failed: %s\n", qPrintable(odpowiedzi.bledy.first()));
    return 1;
  }
  // After the last pass the search must have selected the last index and shown its description, or
  // the timings did not measure a real find.
  if (okno.lista->ItemIndex() != LiczbaPozycji - 1 || okno.opis->text() != QString::fromLatin1(kSzukany)) {
    std::fprintf(stderr, "the search did not find the last entry\n");
    return 1;
  }
  const double f = Mediana(podloga);
  std::printf("floor, read and write the %d-byte file: %.3f ms\n", TZbiorKlientow::Rozmiar, f);
  std::printf("%-32s %19s %27s\n", "", "handler", "handler and repaint");
  bool wCelu = true;
  for (const Operacja& o : operacje) {
    const double k = Mediana(o.krok), z = Mediana(o.zOdswiezeniem);
    std::printf("%-32s %8.3f ms %5.2f x floor %8.3f ms %5.2f x floor\n", o.nazwa, k, k / f, z, z / f);
    // Only the handler times are checked against the target: with a floor of 0.500 ms each median
    // may be at most 1.000 ms. Times with repaint are printed only.
    wCelu = wCelu && k / f <= 2.0;
  }
  std::printf("median of %d runs; target: each handler at most 2 x floor: %s\n", kPowtorzenia, wCelu ? "met" : "NOT met");
  // Clears the replacement before odpowiedzi goes out of scope, so dialogi() no longer points at
  // it.
  UstawDialogi(nullptr);
  return 0;
}
