#pragma once
// Settings of the update check, fixed when the program is built.
#include <QString>

struct UstawieniaAktualizacji {
  QString AdresAktualizacji;   // the three-line update information file
  QString WersjaProgramu;      // what that file's first line says when nothing is newer
  QString AdresWitrynyAutora;  // named in the update messages
};

const UstawieniaAktualizacji& ustawieniaAktualizacji();
// Replaces the settings (tests); nullptr gives the built-in ones back.
void UstawUstawieniaAktualizacji(const UstawieniaAktualizacji* zastepstwo);
