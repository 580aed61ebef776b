#pragma once
// Files of the data tree: record files (one fixed-size record, read and
// written whole), text files, paths and listings.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUrl>
#include <optional>

namespace pliki {

// Native path for a folder and a tail of the form "\Admini\panel.dat".
// Each name of the tail is matched against what exists without regard to
// case, as the original file system did; a name that does not exist keeps
// the spelling given.
QString Sciezka(const QString& katalog, const QString& ogon);

// True for an existing file; a folder of that name does not count.
bool PlikIstnieje(const QString& sciezka);

// The runtime's input/output code for a system error number: the errors that
// have a text of their own map to it ("File not found", "Invalid filename",
// "Too many open files", "File access denied", "Disk full"); every other
// error gives KodInnegoBledu + the number, shown as "I/O error %d".
constexpr int KodInnegoBledu = 1000;
int KodBledu(int errnoSystemu);

// Every open, read and write below waits for nothing: a named pipe, a device
// or anything else that is not a regular file gives "File access denied", as a
// folder does. Calls interrupted by a signal are repeated.

// Reads the first record of `rozmiar` bytes. Throws BladWeWy: a missing file
// "File not found", a missing folder "Invalid filename", a short file
// "Read beyond end of file". A record file is opened for reading and writing,
// so a file that may not be written (below) gives "File access denied".
QByteArray CzytajRekord(const QString& sciezka, int rozmiar);
// The first `ile` bytes of a record of `rozmiar` bytes, with the errors of
// CzytajRekord (a file shorter than the whole record included); only the
// bytes asked for are read.
QByteArray CzytajPoczatekRekordu(const QString& sciezka, int rozmiar, int ile);

// The whole file as it is. Throws BladWeWy.
QByteArray CzytajPlik(const QString& sciezka);
// The same for a file that may hold at most `najwiecej` bytes: nothing when
// it holds more, and then no more than that is read.
std::optional<QByteArray> CzytajPlikNajwyzej(const QString& sciezka, qint64 najwiecej);

// Replaces the file with `dane` atomically: on any failure the previous file
// stays whole and no temporary file is left. Throws BladWeWy.
// - An existing file whose mode has no write bit, or that this user may not
//   write, is left as it is: "File access denied".
// - A symbolic link is written through to the file it names; the link stays.
// - Where the folder takes no new file but the file itself may be written, the
//   file is written in place, and a failed write puts its old bytes back.
// - The folder is synced after the file replaced the old one; once the file is
//   in place the save is done, and a folder that cannot be synced is no error.
void ZapiszPlik(const QString& sciezka, const QByteArray& dane);
inline void ZapiszRekord(const QString& sciezka, const QByteArray& rekord) { ZapiszPlik(sciezka, rekord); }

// Whole text file in Windows-1250; CR LF, lone CR and lone LF become "\n".
QString CzytajTekst(const QString& sciezka);
// Lines of a text file (the same line breaks); no empty line after a final break.
QStringList CzytajLinie(const QString& sciezka);
// Whole text in Windows-1250 with CR LF between lines, no break after the last.
void ZapiszTekst(const QString& sciezka, const QString& tekst);

// Names in `katalog` that match the wildcard `wzorzec` without regard to case,
// hidden entries and folders included, in case-insensitive name order.
// A missing folder gives an empty list. A name that is not UTF-8 (Windows-1250
// bytes of a file copied from Windows) matches and sorts as it reads in
// Windows-1250, and every function here opens it by the bytes the folder holds
// (its text stands for those bytes and is not for showing).
QStringList Lista(const QString& katalog, const QString& wzorzec);
// A path as a user reads it, for messages, captions and the fields that keep
// a path: each name of it UTF-8, or else Windows-1250. A path of UTF-8 names
// comes back as it is.
QString DoPokazania(const QString& sciezka);
// The file a path in that form names (as a Windows-1250 field keeps it): a
// name that does not exist as written is looked for among the folder's names
// as they read. An absolute path only; the path as it is when none is found.
QString Odszukaj(const QString& sciezka);
// The bytes the system takes for a path of this unit.
QByteArray Bajty(const QString& sciezka);
// A "file:" address of an absolute path, by those bytes: the program the
// desktop opens it with finds a file named in Windows-1250 bytes too.
QUrl Adres(const QString& sciezka);
// Deletes a file as the original file system did: false, and the file
// stays, when it is missing, is no regular file or has no write bit in its
// mode (the read-only attribute).
bool UsunPlik(const QString& sciezka);

// Makes `katalog` the current directory; throws BladWeWy (a missing folder
// "Invalid filename") and leaves the current directory as it was.
void UstawKatalog(const QString& katalog);
// The current directory, its names kept as Lista keeps them: a folder named
// in Windows-1250 bytes (copied from Windows) is reached again by its bytes.
// Empty when the system cannot tell it (the folder was removed).
QString KatalogBiezacy();

// True for an existing file that this user may run.
bool MoznaUruchomic(const QString& sciezka);

// Qt's own file access (its file dialog) takes only UTF-8 names. While it
// lives, this stands for a folder whose name is not UTF-8 by a link named as
// that folder reads, in a temporary folder of its own, so that Qt reaches the
// path through the link.
class PrzejscieDlaQt {
 public:
  // Makes each folder and link for it, for whoever must learn a path before
  // the folder or link exists (to remove it should the program end abruptly).
  class Zakladanie {
   public:
    // As Zaloz below does; 0 or the error.
    virtual int Zaloz(const QByteArray& sciezka, const char* cel) = 0;

   protected:
    ~Zakladanie() = default;
  };
  // With no `zakladanie` it makes them itself.
  explicit PrzejscieDlaQt(Zakladanie* zakladanie = nullptr) : zakladanie_(zakladanie) {}
  ~PrzejscieDlaQt();
  PrzejscieDlaQt(const PrzejscieDlaQt&) = delete;
  PrzejscieDlaQt& operator=(const PrzejscieDlaQt&) = delete;
  // The path for Qt: one of UTF-8 names as it is, another through a link;
  // as it is, too, when no link can be made.
  QString DlaQt(const QString& sciezka);
  // A path Qt gave back, as the path it stands for.
  QString ZQt(const QString& sciezka) const;
  // Makes `sciezka`: a folder only its owner may enter when `cel` is null,
  // else a link to `cel`. 0, or the errno of the call that failed.
  static int Zaloz(const char* sciezka, const char* cel);

 private:
  int ZalozDla(const QByteArray& sciezka, const char* cel);
  Zakladanie* zakladanie_;
  QByteArray folder_;  // the temporary folder, made when first needed
  struct Lacze {
    QString dlaQt, cel;  // the link's path for Qt, the folder it stands for
  };
  QList<Lacze> lacza_;
};

// How many names Lista would give, without building the list.
int Licz(const QString& katalog, const QString& wzorzec);
// Wildcard match of one name ('*' and '?'), without regard to case.
bool PasujeDoWzorca(QStringView nazwa, QStringView wzorzec);

}  // namespace pliki
