#pragma once
// The start of a client tool: its command line and the same line as an argument list.
#include <QString>
#include <QStringList>

struct PolecenieNarzedzia {
  QString program;         // the tool's bare file name
  QStringList argumenty;   // the ".kom" name and the title
  QString wiersz;          // the whole command line, quotes included
};

// The longest command line a tool is started with.
constexpr int NajdluzszyWierszPolecenia = 200;

// "ferulek.exe 123.456.kom "Komentarze dla: Firma "; the title is one
// argument whatever quotes or blanks the name line holds.
PolecenieNarzedzia Polecenie(const QString& program, const QString& tytul, const QString& nip, const QString& nazwa1);
