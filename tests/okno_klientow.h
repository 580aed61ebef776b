#pragma once
// A client-list window on a fresh data tree ("Admini", "Firmy"), with a fixed
// clock, scripted dialogs and the end of the process counted, not done.
#include <gtest/gtest.h>

#include <QDir>
#include <memory>

#include "dialogi_skryptowe.h"
#include "drzewo.h"
#include "klienci.h"
#include "platforma.h"
#include "zbior_klientow.h"

struct OknoKlientow : ::testing::Test {
  DialogiSkryptowe dialogi;
  std::unique_ptr<DrzewoTestowe> drzewo;
  std::unique_ptr<Tdokumenty> okno;
  int zakonczenia = 0;

  void SetUp() override {
    zegar::Ustaw(QDateTime(QDate(2026, 12, 15), QTime(8, 0, 5)));
    proces::UstawZakonczenie([this] { ++zakonczenia; });
    drzewo = std::make_unique<DrzewoTestowe>(QStringList{QStringLiteral("Admini"), QStringLiteral("Firmy")});
    okno = std::make_unique<Tdokumenty>();
  }
  void TearDown() override {
    okno.reset();
    drzewo.reset();
    proces::UstawZakonczenie({});
    zegar::Ustaw(std::nullopt);
  }

  QString Plik(const QString& nazwa) const { return drzewo->Sciezka(QStringLiteral("Firmy/") + nazwa); }
  TZbiorKlientow Zbior(const QString& nazwa) const {
    return TZbiorKlientow(drzewo->Czytaj(QStringLiteral("Firmy/") + nazwa));
  }
  void Zapisz(const QString& nazwa, const TZbiorKlientow& z) const { drzewo->Zapisz(QStringLiteral("Firmy/") + nazwa, z.Bajty()); }

  void Uruchom(void (Tdokumenty::*obsluga)()) { Wykonaj(*okno, obsluga); }
  void NowaLista(const QString& nazwa) {
    dialogi.Plik(Plik(nazwa));
    Uruchom(&Tdokumenty::SpeedButton10Click);
  }
  void CzytajListe(const QString& nazwa) {
    dialogi.Plik(Plik(nazwa));
    Uruchom(&Tdokumenty::SpeedButton11Click);
  }
  // A line chosen as the user chooses it.
  void Wybierz(int i) {
    okno->lista->UstawIndeks(i);
    Uruchom(&Tdokumenty::listaClick);
  }
  // "Dodaj do listy" with `lp` and the first name line typed.
  void Dodaj(const QString& numer, const QString& nazwa, const QString& nazwaDruga = QString()) {
    okno->lp->setText(numer);
    okno->nazwa1->setText(nazwa);
    okno->nazwa2->setText(nazwaDruga);
    Uruchom(&Tdokumenty::SpeedButton6Click);
  }
  void Tik() { Uruchom(&Tdokumenty::Timer1Timer); }
  QString Linia(int i) const { return i < okno->lista->Count() ? okno->lista->Items(i) : QStringLiteral("<brak>"); }
  // A list with names at the given indexes.
  static TZbiorKlientow ListaZ(const QList<std::pair<int, QString>>& nazwy) {
    TZbiorKlientow z = TZbiorKlientow::Pusty();
    for (const auto& [i, n] : nazwy) z.UstawTekst(TZbiorKlientow::nazwa1, i, n);
    return z;
  }
};
