/*
 * Replays scripted answers to the program's dialog calls and records every dialog shown. Each call
 * that waits for an answer goes through Nastepna, which logs the dialog through Pokazany and takes
 * the next answer from the front of skrypt; informacja and blad only log. An answer of the wrong
 * kind for the dialog is read as no or cancel, so a test must queue answers in the order the
 * dialogs appear.
 */
#include "dialogi_skryptowe.h"

#include <gtest/gtest.h>

#include "drukarka.h"

void DialogiSkryptowe::Pokazany(const QString& co) {
  zapis << co;
  if (przyPokazaniu) przyPokazaniu(co);
}

// When the script is used up, the test fails but goes on: false is returned, which every dialog
// below reads as no or cancel.
DialogiSkryptowe::Odpowiedz DialogiSkryptowe::Nastepna(const QString& co) {
  Pokazany(co);
  if (skrypt.empty()) {
    ADD_FAILURE() << "unscripted dialog: " << co.toStdString();
    return false;
  }
  Odpowiedz o = skrypt.front();
  skrypt.pop_front();
  return o;
}

bool DialogiSkryptowe::pytanie(const QString& tekst) {
  const auto o = Nastepna(QStringLiteral("pytanie: ") + tekst);
  return std::holds_alternative<bool>(o) && std::get<bool>(o);
}

void DialogiSkryptowe::informacja(const QString& tekst) { Pokazany(QStringLiteral("informacja: ") + tekst); }

void DialogiSkryptowe::blad(const QString& tekst) {
  Pokazany(QStringLiteral("blad: ") + tekst);
  bledy << tekst;
}

std::optional<QString> DialogiSkryptowe::otworzPlik(const OpcjePliku& opcje) {
  ostatnieOpcje = opcje;
  const auto o = Nastepna(QStringLiteral("otworz"));
  return std::holds_alternative<std::optional<QString>>(o) ? std::get<std::optional<QString>>(o) : std::nullopt;
}

std::optional<QString> DialogiSkryptowe::zapiszPlik(const OpcjePliku& opcje) {
  ostatnieOpcje = opcje;
  const auto o = Nastepna(QStringLiteral("zapisz"));
  return std::holds_alternative<std::optional<QString>>(o) ? std::get<std::optional<QString>>(o) : std::nullopt;
}

bool DialogiSkryptowe::drukowanie(Drukarka&) {
  const auto o = Nastepna(QStringLiteral("drukuj"));
  return std::holds_alternative<bool>(o) && std::get<bool>(o);
}

// Only an optional<QFont> answer counts here; one queued with Czcionka() holds WyborCzcionki and
// so cancels this dialog.
std::optional<QFont> DialogiSkryptowe::czcionka(const QFont&) {
  const auto o = Nastepna(QStringLiteral("czcionka"));
  return std::holds_alternative<std::optional<QFont>>(o) ? std::get<std::optional<QFont>>(o) : std::nullopt;
}

std::optional<WyborCzcionki> DialogiSkryptowe::czcionkaZKolorem(const WyborCzcionki& poczatkowa) {
  ostatniaCzcionka = poczatkowa;
  const auto o = Nastepna(QStringLiteral("czcionka"));
  return std::holds_alternative<std::optional<WyborCzcionki>>(o) ? std::get<std::optional<WyborCzcionki>>(o)
                                                                  : std::nullopt;
}

// The preset value is not logged, and the answer alone decides the result.
std::optional<QString> DialogiSkryptowe::zapytanie(const QString& tytul, const QString& etykieta, const QString&) {
  const auto o = Nastepna(QStringLiteral("zapytanie: ") + tytul + QStringLiteral(" / ") + etykieta);
  return std::holds_alternative<std::optional<QString>>(o) ? std::get<std::optional<QString>>(o) : std::nullopt;
}
