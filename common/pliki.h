#pragma once
// Files of the data tree: record files (one fixed-size record, read and
// written whole), text files, paths and listings.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace pliki {

// Native path for a folder and a tail of the form "\Admini\panel.dat".
// Each name of the tail is matched against what exists without regard to
// case, as the original file system did; a name that does not exist keeps
// the spelling given.
QString Sciezka(const QString& katalog, const QString& ogon);

// True for an existing file; a folder of that name does not count.
bool PlikIstnieje(const QString& sciezka);

// Reads the first record of `rozmiar` bytes. Throws BladWeWy: a missing file
// "File not found", a missing folder "Invalid filename", a short file
// "Read beyond end of file".
QByteArray CzytajRekord(const QString& sciezka, int rozmiar);
// The first `ile` bytes of a record of `rozmiar` bytes, with the errors of
// CzytajRekord (a file shorter than the whole record included); only the
// bytes asked for are read.
QByteArray CzytajPoczatekRekordu(const QString& sciezka, int rozmiar, int ile);

// Replaces the file with `dane` atomically: on any failure the previous file
// stays whole and no temporary file is left. Throws BladWeWy.
void ZapiszPlik(const QString& sciezka, const QByteArray& dane);
inline void ZapiszRekord(const QString& sciezka, const QByteArray& rekord) { ZapiszPlik(sciezka, rekord); }

// Whole text file in Windows-1250; CR LF, lone CR and lone LF become "\n".
QString CzytajTekst(const QString& sciezka);
// Lines of a text file (the same line breaks); no empty line after a final break.
QStringList CzytajLinie(const QString& sciezka);
// The whole file as it is stored, for texts whose encoding the caller decides.
QByteArray CzytajBajty(const QString& sciezka);
// Whole text in Windows-1250 with CR LF between lines, no break after the last.
void ZapiszTekst(const QString& sciezka, const QString& tekst);

// Names in `katalog` that match the wildcard `wzorzec` without regard to case,
// hidden entries and folders included, in case-insensitive name order.
// A missing folder gives an empty list.
QStringList Lista(const QString& katalog, const QString& wzorzec);
// Makes `katalog` the current directory; throws BladWeWy (a missing folder
// "Invalid filename") and leaves the current directory as it was.
void UstawKatalog(const QString& katalog);

// How many names Lista would give, without building the list.
int Licz(const QString& katalog, const QString& wzorzec);
// Wildcard match of one name ('*' and '?'), without regard to case.
bool PasujeDoWzorca(QStringView nazwa, QStringView wzorzec);

}  // namespace pliki
