#pragma once
// A main window on a fresh data tree, with a fixed clock and scripted dialogs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialogi_skryptowe.h"
#include "drzewo.h"
#include "listy.h"
#include "platforma.h"

struct OknoTestowe : ::testing::Test {
  DialogiSkryptowe dialogi;
  std::unique_ptr<DrzewoTestowe> drzewo;
  std::unique_ptr<Tbaza_f> okno;

  void SetUp() override {
    zegar::Ustaw(QDateTime(QDate(2026, 12, 15), QTime(8, 0)));
    drzewo = std::make_unique<DrzewoTestowe>();
    okno = std::make_unique<Tbaza_f>();
  }
  void TearDown() override {
    okno.reset();
    drzewo.reset();
    zegar::Ustaw(std::nullopt);
  }
  QString Plik(const QString& nazwa) const { return drzewo->Sciezka("Szkolenia/" + nazwa); }
  // "Zapisz listę" and "Czytaj listę" with the file dialog answered by `nazwa` in "Szkolenia".
  void Zapisz(const QString& nazwa) {
    dialogi.Plik(Plik(nazwa));
    Wykonaj(*okno, &Tbaza_f::SpeedButton3Click);
  }
  void Czytaj(const QString& nazwa) {
    dialogi.Plik(Plik(nazwa));
    Wykonaj(*okno, &Tbaza_f::SpeedButton4Click);
  }
  void Tik() { Wykonaj(*okno, &Tbaza_f::Timer1Timer); }
  // The archive lock as the user meets it: the course fields, their buttons and
  // the client base chooser disabled, the grid read-only yet enabled, so that
  // it still scrolls. Anything in between is reported as such.
  std::string Blokada() const {
    const bool pola = okno->PolaKursu->isEnabled(), baza = okno->Panel10->isEnabled();
    const bool siatka = okno->lista->isEnabled() && !okno->lista->Zablokowana();
    if (pola && baza && siatka) return "otwarty";
    if (!pola && !baza && okno->lista->isEnabled() && okno->lista->Zablokowana()) return "zablokowany";
    return "częściowo";
  }
};
