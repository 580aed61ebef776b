#include "pliki.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "bledy.h"
#include "cp1250.h"
#include "utf8.h"

namespace pliki {

int KodBledu(int e) {
  switch (e) {
    case ENOENT: return BladWeWy::PlikNieZnaleziony;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL: return BladWeWy::ZlaNazwaPliku;
    case EMFILE:
    case ENFILE: return BladWeWy::ZaDuzoOtwartych;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY: return BladWeWy::OdmowaDostepu;
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return BladWeWy::DyskPelny;
    default: return KodInnegoBledu + e;
  }
}

namespace {

// Repeats a system call that a signal interrupted.
template <typename F>
auto BezPrzerwan(F wywolanie) {
  decltype(wywolanie()) wynik;
  do {
    wynik = wywolanie();
  } while (wynik == -1 && errno == EINTR);
  return wynik;
}

// A descriptor is closed whatever close() says: after EINTR it is gone as well.
int Zamknij(int fd) {
  const int r = ::close(fd);
  return r != 0 && errno == EINTR ? 0 : r;
}

// A name that is not UTF-8 (a file copied from Windows keeps its name in
// Windows-1250 bytes) must open again by the bytes the folder gave. Qt's own
// decodeName puts U+FFFD in place of such a byte and the byte is lost, so the
// names listed here keep each byte that is no part of a UTF-8 character as the
// lone surrogate U+DC00 + byte, which no real name holds; Natywna turns it back.
constexpr char16_t kBajtNazwy = 0xDC00;

bool JestBajtemNazwy(char16_t z) { return z >= kBajtNazwy + 0x80 && z <= kBajtNazwy + 0xFF; }

bool MaBajtyNazw(const QString& sciezka) {
  return std::any_of(sciezka.begin(), sciezka.end(), [](QChar z) { return JestBajtemNazwy(z.unicode()); });
}

// Decoded character by character: Qt's UTF-8 decoders drop a U+FEFF that
// starts their input, and "a.szk" with EF BB BF before it is another file.
QString NazwaBezStrat(std::string_view b) {
  if (utf8::TylkoAscii(b)) return QString::fromLatin1(b.data(), qsizetype(b.size()));
  QString wynik;
  wynik.reserve(qsizetype(b.size()));
  for (std::size_t i = 0; i < b.size();) {
    const qsizetype n = utf8::DlugoscZnaku(b.substr(i));
    if (n == 0) {
      wynik += QChar(char16_t(kBajtNazwy + static_cast<unsigned char>(b[i])));
      ++i;
      continue;
    }
    const char32_t z = utf8::Znak(b.substr(i), n);
    if (QChar::requiresSurrogates(z)) {
      wynik += QChar(QChar::highSurrogate(z));
      wynik += QChar(QChar::lowSurrogate(z));
    } else {
      wynik += QChar(char16_t(z));
    }
    i += std::size_t(n);
  }
  return wynik;
}

// A name as a user reads it: UTF-8, or else Windows-1250.
QString NazwaCzytelna(std::string_view b) {
  return utf8::Poprawne(b) ? NazwaBezStrat(b) : cp1250::dekoduj(QByteArray(b.data(), qsizetype(b.size())));
}

QByteArray Natywna(const QString& sciezka) {
  if (!MaBajtyNazw(sciezka)) return sciezka.toUtf8();
  QByteArray wynik;
  qsizetype od = 0;  // start of the text not yet encoded
  for (qsizetype i = 0; i < sciezka.size(); ++i) {
    const char16_t z = sciezka[i].unicode();
    if (QChar::isHighSurrogate(z) && i + 1 < sciezka.size() && QChar::isLowSurrogate(sciezka[i + 1].unicode())) {
      ++i;  // a character beyond the basic plane, not a kept byte
    } else if (JestBajtemNazwy(z)) {
      wynik += QStringView(sciezka).mid(od, i - od).toUtf8();
      wynik += char(z - kBajtNazwy);
      od = i + 1;
    }
  }
  return wynik + QStringView(sciezka).mid(od).toUtf8();
}

// Every entry of a folder but "." and "..", read without a stat of each.
template <typename F>
void PrzejdzKatalog(const QString& katalog, F&& kazdy) {
  DIR* d = ::opendir(Natywna(katalog).constData());
  if (!d) return;
  while (const dirent* w = ::readdir(d)) {
    const char* n = w->d_name;
    if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0'))) continue;
    kazdy(std::string_view(n));
  }
  ::closedir(d);
}

QByteArray FolderNatywny(const QByteArray& sciezka) {
  const qsizetype ukosnik = sciezka.lastIndexOf('/');
  if (ukosnik < 0) return QByteArrayLiteral(".");
  if (ukosnik == 0) return QByteArrayLiteral("/");
  return sciezka.left(ukosnik);
}

bool JestFolderem(const QByteArray& sciezka) {
  struct stat st{};
  return ::stat(sciezka.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A missing file in a missing folder is an invalid name, as on the original platform.
[[noreturn]] void ZglosBladOtwarcia(const QByteArray& sciezka, int e) {
  if (e == ENOENT && !JestFolderem(FolderNatywny(sciezka))) throw BladWeWy(BladWeWy::ZlaNazwaPliku);
  throw BladWeWy(KodBledu(e));
}

[[noreturn]] void ZamknijIZglos(int fd, int kod) {
  Zamknij(fd);
  throw BladWeWy(kod);
}

// A file that no one may write: its mode has no write bit (the read-only
// attribute of the original file system, which stops every user, root
// included), or this user may not write it.
bool TylkoDoOdczytu(const QByteArray& sciezka, const struct stat& st) {
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  return ::faccessat(AT_FDCWD, sciezka.constData(), W_OK, AT_EACCESS) != 0;
}

// Opens an existing file, never waiting: a named pipe, a device or any other
// file that is not a regular file is refused with "File access denied", as a
// folder is. For a write the file must be writable by the rule above; the open
// for writing has already shown that this user may write it. The file's
// status goes to `st` when asked for.
int OtworzIstniejacy(const QByteArray& sciezka, bool doZapisu, struct stat* st = nullptr) {
  const int flagi = (doZapisu ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  const int fd = BezPrzerwan([&] { return ::open(sciezka.constData(), flagi); });
  if (fd < 0) {
    const int e = errno;
    // A socket cannot be opened at all (ENXIO); it is no file either.
    struct stat s{};
    if (::stat(sciezka.constData(), &s) == 0 && !S_ISREG(s.st_mode)) throw BladWeWy(BladWeWy::OdmowaDostepu);
    ZglosBladOtwarcia(sciezka, e);
  }
  struct stat s{};
  if (::fstat(fd, &s) != 0) ZamknijIZglos(fd, KodBledu(errno));
  if (!S_ISREG(s.st_mode)) ZamknijIZglos(fd, BladWeWy::OdmowaDostepu);
  if (doZapisu && (s.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) ZamknijIZglos(fd, BladWeWy::OdmowaDostepu);
  // O_NONBLOCK only kept the open from waiting; reads of a regular file ignore it.
  if (st) *st = s;
  return fd;
}

QString NaLinie(const QByteArray& bajty) {
  QString t = cp1250::dekoduj(bajty);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

// Reads up to `ile` bytes, fewer only at the end of the file. On an error the
// file is closed and the error raised.
qsizetype CzytajZ(int fd, char* cel, qsizetype ile) {
  qsizetype przeczytane = 0;
  while (przeczytane < ile) {
    const ssize_t n = BezPrzerwan([&] { return ::read(fd, cel + przeczytane, ile - przeczytane); });
    if (n < 0) ZamknijIZglos(fd, KodBledu(errno));
    if (n == 0) break;
    przeczytane += n;
  }
  return przeczytane;
}

// Up to the end, or until more than `najwiecej` bytes are read (-1: no limit).
QByteArray CzytajDoKonca(int fd, qint64 najwiecej = -1) {
  QByteArray wynik;
  char bufor[65536];
  qsizetype n;
  do {
    n = CzytajZ(fd, bufor, sizeof bufor);
    wynik.append(bufor, n);
  } while (n == static_cast<qsizetype>(sizeof bufor) && (najwiecej < 0 || wynik.size() <= najwiecej));
  return wynik;
}

// The whole file; nothing when it holds more than `najwiecej` bytes (-1: no limit).
std::optional<QByteArray> CzytajCaly(const QString& sciezka, qint64 najwiecej = -1) {
  struct stat st{};
  const int fd = OtworzIstniejacy(Natywna(sciezka), false, &st);
  std::optional<QByteArray> wynik;
  // The size is checked before the read and again after it, for a file that grew meanwhile.
  if (najwiecej < 0 || st.st_size <= najwiecej) {
    wynik = CzytajDoKonca(fd, najwiecej);
    if (najwiecej >= 0 && wynik->size() > najwiecej) wynik.reset();
  }
  Zamknij(fd);
  return wynik;
}

// Writes all of `dane` at `offset`; false with errno set on a failure.
bool PiszWszystko(int fd, const QByteArray& dane, off_t offset) {
  qsizetype zapisane = 0;
  while (zapisane < dane.size()) {
    const ssize_t n =
        BezPrzerwan([&] { return ::pwrite(fd, dane.constData() + zapisane, dane.size() - zapisane, offset + zapisane); });
    if (n < 0) return false;
    zapisane += n;
  }
  return true;
}

// fsync, where the file system can sync at all.
bool Synchronizuj(int fd) { return BezPrzerwan([&] { return ::fsync(fd); }) == 0 || errno == EINVAL; }

// The name a write goes to: a symbolic link is followed to the file it names,
// which need not exist yet; the link itself stays.
QByteArray CelZapisu(const QByteArray& sciezka) {
  QByteArray cel = sciezka;
  for (int skok = 0; skok < 40; ++skok) {
    struct stat st{};
    if (::lstat(cel.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return cel;
    QByteArray wskazany(st.st_size > 0 ? st.st_size + 1 : 4096, '\0');
    const ssize_t n = ::readlink(cel.constData(), wskazany.data(), wskazany.size());
    if (n < 0) throw BladWeWy(KodBledu(errno));
    wskazany.truncate(n);
    cel = wskazany.startsWith('/') ? wskazany : FolderNatywny(cel) + '/' + wskazany;
  }
  throw BladWeWy(KodBledu(ELOOP));
}

// Writes an existing file over its own bytes, for a folder that takes no new
// file. A failed write puts the old bytes back before the error is raised.
void ZapiszWMiejscu(const QByteArray& cel, const QByteArray& dane) {
  const int fd = OtworzIstniejacy(cel, true);
  const QByteArray stare = CzytajDoKonca(fd);
  if (PiszWszystko(fd, dane, 0) && BezPrzerwan([&] { return ::ftruncate(fd, dane.size()); }) == 0 && Synchronizuj(fd)) {
    if (Zamknij(fd) != 0) throw BladWeWy(KodBledu(errno));
    return;
  }
  const int e = errno;
  PiszWszystko(fd, stare, 0);
  BezPrzerwan([&] { return ::ftruncate(fd, stare.size()); });
  Synchronizuj(fd);
  ZamknijIZglos(fd, KodBledu(e));
}

bool FolderOdmawia(int e) { return e == EACCES || e == EPERM; }

}  // namespace

QString Sciezka(const QString& katalog, const QString& ogon) {
  QString wynik = katalog;
  // Split by hand: a regular expression takes no text that holds a kept byte
  // of a listed name (a lone surrogate) and would leave the tail whole.
  QStringList nazwy{QString()};
  for (const QChar z : ogon) {
    if (z == QLatin1Char('\\') || z == QLatin1Char('/')) nazwy << QString();
    else nazwy.last() += z;
  }
  bool istnieje = JestFolderem(Natywna(katalog));
  for (int i = 0; i < nazwy.size(); ++i) {
    const QString& nazwa = nazwy[i];
    if (i > 0 || !nazwa.isEmpty() || wynik.isEmpty()) wynik += QLatin1Char('/');
    if (nazwa.isEmpty()) continue;
    QString wybrana = nazwa;
    if (istnieje && !nazwa.contains(QLatin1Char('*')) && !nazwa.contains(QLatin1Char('?'))) {
      struct stat st{};
      if (::stat(Natywna(wynik + nazwa).constData(), &st) != 0) {
        // Of several spellings the first in name order, whatever order the folder keeps.
        bool znaleziona = false;
        PrzejdzKatalog(wynik, [&](std::string_view n) {
          const QString w = NazwaBezStrat(n);
          if (w.compare(nazwa, Qt::CaseInsensitive) != 0 || (znaleziona && w >= wybrana)) return;
          wybrana = w;
          znaleziona = true;
        });
      }
      istnieje = JestFolderem(Natywna(wynik + wybrana));
    } else {
      istnieje = false;
    }
    wynik += wybrana;
  }
  return wynik;
}

bool PlikIstnieje(const QString& sciezka) {
  struct stat st{};
  return ::stat(Natywna(sciezka).constData(), &st) == 0 && !S_ISDIR(st.st_mode);
}

QByteArray CzytajRekord(const QString& sciezka, int rozmiar) {
  // Opened for reading and writing, as record files always were: a file
  // that cannot be written cannot be read as a record either.
  const int fd = OtworzIstniejacy(Natywna(sciezka), true);
  QByteArray rekord(rozmiar, '\0');
  const qsizetype przeczytane = CzytajZ(fd, rekord.data(), rozmiar);
  Zamknij(fd);
  if (przeczytane < rozmiar) throw BladWeWy(BladWeWy::OdczytZaKoncem);
  return rekord;
}

QByteArray CzytajPlik(const QString& sciezka) { return *CzytajCaly(sciezka); }

std::optional<QByteArray> CzytajPlikNajwyzej(const QString& sciezka, qint64 najwiecej) {
  return CzytajCaly(sciezka, najwiecej);
}

void ZapiszPlik(const QString& sciezka, const QByteArray& dane) {
  const QByteArray cel = CelZapisu(Natywna(sciezka));
  const QByteArray folder = FolderNatywny(cel);
  struct stat st{};
  const bool istnieje = ::stat(cel.constData(), &st) == 0;
  if (istnieje) {
    // A file the user protected stays as it is; so does anything that is not a regular file.
    if (!S_ISREG(st.st_mode) || TylkoDoOdczytu(cel, st)) throw BladWeWy(BladWeWy::OdmowaDostepu);
  } else if (errno != ENOENT) {
    throw BladWeWy(KodBledu(errno));
  } else if (!JestFolderem(folder)) {
    throw BladWeWy(BladWeWy::ZlaNazwaPliku);
  }

  // A short name of its own, so that a name as long as the file system
  // allows can still be saved.
  QByteArray wzor;
  const int fd = BezPrzerwan([&] {
    wzor = folder + "/.~XXXXXX";
    return ::mkstemp(wzor.data());
  });
  if (fd < 0) {
    // A folder that takes no new file: the file itself is written in place.
    if (istnieje && FolderOdmawia(errno)) return ZapiszWMiejscu(cel, dane);
    throw BladWeWy(KodBledu(errno));
  }
  auto porzuc = [&](int e) {
    Zamknij(fd);
    ::unlink(wzor.constData());
    throw BladWeWy(KodBledu(e));
  };
  // Keep the mode and, where this user may, the owner of the file being
  // replaced; a new one gets the usual mode.
  mode_t tryb = 0666;
  if (istnieje) {
    tryb = st.st_mode & 07777;
    if (::fchown(fd, st.st_uid, st.st_gid) != 0) { /* only root may give a file away */ }
  } else {
    const mode_t maska = ::umask(0);
    ::umask(maska);
    tryb &= ~maska;
  }
  ::fchmod(fd, tryb);
  if (!PiszWszystko(fd, dane, 0)) porzuc(errno);
  if (!Synchronizuj(fd)) porzuc(errno);
  if (Zamknij(fd) != 0) {
    const int e = errno;
    ::unlink(wzor.constData());
    throw BladWeWy(KodBledu(e));
  }
  if (BezPrzerwan([&] { return ::rename(wzor.constData(), cel.constData()); }) != 0) {
    const int e = errno;
    ::unlink(wzor.constData());
    // A folder that lets no one replace this file (a sticky folder, for one).
    if (istnieje && FolderOdmawia(e)) return ZapiszWMiejscu(cel, dane);
    throw BladWeWy(KodBledu(e));
  }
  // The folder too, so that a power cut leaves the old file or the new one.
  // The file already holds the new bytes: a folder that cannot be synced does
  // not make the save a failed one, and callers take it as done.
  const int katalog = BezPrzerwan([&] { return ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (katalog >= 0) {
    Synchronizuj(katalog);
    Zamknij(katalog);
  }
}

bool UsunPlik(const QString& sciezka) {
  const QByteArray n = Natywna(sciezka);
  struct stat st{};
  if (::lstat(n.constData(), &st) != 0) return false;
  if (S_ISLNK(st.st_mode)) return ::unlink(n.constData()) == 0;  // the link goes, not what it names
  if (!S_ISREG(st.st_mode) || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
  return ::unlink(n.constData()) == 0;
}

void UstawKatalog(const QString& katalog) {
  if (BezPrzerwan([&] { return ::chdir(Natywna(katalog).constData()); }) == 0) return;
  const int e = errno;
  throw BladWeWy(e == ENOENT ? BladWeWy::ZlaNazwaPliku : KodBledu(e));
}

QString KatalogBiezacy() {
  QByteArray bufor(4096, '\0');
  while (!::getcwd(bufor.data(), std::size_t(bufor.size()))) {
    if (errno != ERANGE) return {};
    bufor.resize(bufor.size() * 2);
  }
  return NazwaBezStrat(std::string_view(bufor.constData()));
}

bool MoznaUruchomic(const QString& sciezka) {
  const QByteArray n = Natywna(sciezka);
  struct stat st{};
  return ::stat(n.constData(), &st) == 0 && !S_ISDIR(st.st_mode) && ::access(n.constData(), X_OK) == 0;
}

PrzejscieDlaQt::~PrzejscieDlaQt() {
  for (const Lacze& l : lacza_) {
    const QByteArray lacze = Natywna(l.dlaQt);
    ::unlink(lacze.constData());
    if (FolderNatywny(lacze) != folder_) ::rmdir(FolderNatywny(lacze).constData());
  }
  if (!folder_.isEmpty()) ::rmdir(folder_.constData());
}

int PrzejscieDlaQt::Zaloz(const char* sciezka, const char* cel) {
  return (cel ? ::symlink(cel, sciezka) : ::mkdir(sciezka, 0700)) == 0 ? 0 : errno;
}

int PrzejscieDlaQt::ZalozDla(const QByteArray& sciezka, const char* cel) {
  return zakladanie_ ? zakladanie_->Zaloz(sciezka, cel) : Zaloz(sciezka.constData(), cel);
}

QString PrzejscieDlaQt::DlaQt(const QString& sciezka) {
  if (!MaBajtyNazw(sciezka)) return sciezka;
  QByteArray bajty = Natywna(sciezka);
  if (!bajty.startsWith('/')) bajty = Natywna(KatalogBiezacy()) + '/' + bajty;
  // The link stands for the folder up to the last name that is not UTF-8;
  // the rest of the path is UTF-8 and goes on below the link.
  qsizetype poczatek = -1, koniec = -1;
  for (qsizetype od = 0; od <= bajty.size();) {
    qsizetype do_ = bajty.indexOf('/', od);
    if (do_ < 0) do_ = bajty.size();
    if (!utf8::Poprawne(std::string_view(bajty.constData() + od, std::size_t(do_ - od)))) {
      poczatek = od;
      koniec = do_;
    }
    od = do_ + 1;
  }
  if (koniec < 0) return sciezka;
  const QString cel = NazwaBezStrat(std::string_view(bajty.constData(), std::size_t(koniec)));
  const QString reszta = NazwaBezStrat(std::string_view(bajty.constData() + koniec, std::size_t(bajty.size() - koniec)));
  for (const Lacze& l : lacza_)
    if (l.cel == cel) return l.dlaQt + reszta;

  if (folder_.isEmpty()) {
    const QString nazwa = QCoreApplication::applicationName().isEmpty() ? QStringLiteral("program")
                                                                         : QCoreApplication::applicationName();
    const QByteArray przedrostek = (QDir::tempPath() + QLatin1Char('/') + nazwa).toUtf8() + '-';
    // Named here, not by mkdtemp, so that the name is known before the folder
    // exists; a name already taken is drawn again.
    static constexpr char kZnaki[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int proba = 0; folder_.isEmpty(); ++proba) {
      QByteArray wybrana = przedrostek;
      for (int i = 0; i < 6; ++i) wybrana += kZnaki[QRandomGenerator::system()->bounded(int(sizeof kZnaki) - 1)];
      const int blad = ZalozDla(wybrana, nullptr);
      if (blad == 0) folder_ = wybrana;
      else if (blad != EEXIST || proba == 100) return sciezka;
    }
  }
  // Two folders that read alike get a folder each.
  QByteArray rodzic = folder_;
  if (!lacza_.isEmpty()) {
    rodzic += '/' + QByteArray::number(lacza_.size());
    if (ZalozDla(rodzic, nullptr) != 0) return sciezka;
  }
  const QByteArray lacze =
      rodzic + '/' + NazwaCzytelna(std::string_view(bajty.constData() + poczatek, std::size_t(koniec - poczatek))).toUtf8();
  if (ZalozDla(lacze, bajty.left(koniec).constData()) != 0) {
    if (rodzic != folder_) ::rmdir(rodzic.constData());
    return sciezka;
  }
  lacza_.push_back({QString::fromUtf8(lacze), cel});
  return lacza_.last().dlaQt + reszta;
}

QString PrzejscieDlaQt::ZQt(const QString& sciezka) const {
  for (const Lacze& l : lacza_)
    if (sciezka == l.dlaQt || sciezka.startsWith(l.dlaQt + QLatin1Char('/'))) return l.cel + sciezka.mid(l.dlaQt.size());
  return sciezka;
}

QString CzytajTekst(const QString& sciezka) { return NaLinie(CzytajPlik(sciezka)); }


QStringList CzytajLinie(const QString& sciezka) {
  const QString t = CzytajTekst(sciezka);
  if (t.isEmpty()) return {};
  QStringList linie = t.split(QLatin1Char('\n'));
  if (linie.last().isEmpty()) linie.removeLast();
  return linie;
}

void ZapiszTekst(const QString& sciezka, const QString& tekst) {
  QString t = tekst;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  ZapiszPlik(sciezka, cp1250::koduj(t));
}

namespace {
// Iterative wildcard matcher with one backtrack point for the last '*'.
template <typename Nazwa, typename Wzorzec, typename Rowne>
bool Dopasuj(const Nazwa& nazwa, const Wzorzec& wzorzec, Rowne rowne) {
  qsizetype n = 0, w = 0, gwiazdka = -1, powrot = 0;
  const qsizetype dn = nazwa.size(), dw = wzorzec.size();
  while (n < dn) {
    if (w < dw && wzorzec[w] == '*') {
      gwiazdka = w++;
      powrot = n;
    } else if (w < dw && (wzorzec[w] == '?' || rowne(wzorzec[w], nazwa[n]))) {
      ++w;
      ++n;
    } else if (gwiazdka >= 0) {
      w = gwiazdka + 1;
      n = ++powrot;
    } else {
      return false;
    }
  }
  while (w < dw && wzorzec[w] == '*') ++w;
  return w == dw;
}

// A name as it stands in the folder against a pattern; plain ASCII is
// compared byte by byte, anything else as decoded text.
class Wzorzec {
 public:
  explicit Wzorzec(const QString& w) : tekst_(w), ascii_(w.toLatin1().toStdString()) {
    prosty_ = std::all_of(w.begin(), w.end(), [](QChar c) { return c.unicode() < 0x80; });
  }
  bool Pasuje(std::string_view nazwa) const {
    if (prosty_ && utf8::TylkoAscii(nazwa))
      return Dopasuj(nazwa, std::string_view(ascii_), [](char a, char b) {
        auto male = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return male(a) == male(b);
      });
    return PasujeDoWzorca(NazwaCzytelna(nazwa), tekst_);
  }

 private:
  QString tekst_;
  std::string ascii_;
  bool prosty_;
};
}  // namespace

bool PasujeDoWzorca(QStringView nazwa, QStringView wzorzec) {
  return Dopasuj(nazwa, wzorzec, [](QChar a, QChar b) { return a == b || a.toCaseFolded() == b.toCaseFolded(); });
}

QStringList Lista(const QString& katalog, const QString& wzorzec) {
  struct Wpis {
    QString czytelna, bezStrat;
  };
  std::vector<Wpis> wpisy;
  const Wzorzec w(wzorzec);
  PrzejdzKatalog(katalog, [&](std::string_view n) {
    if (w.Pasuje(n)) wpisy.push_back({NazwaCzytelna(n), NazwaBezStrat(n)});
  });
  std::sort(wpisy.begin(), wpisy.end(), [](const Wpis& a, const Wpis& b) {
    const int r = a.czytelna.compare(b.czytelna, Qt::CaseInsensitive);
    return r != 0 ? r < 0 : a.bezStrat < b.bezStrat;
  });
  QStringList wynik;
  wynik.reserve(qsizetype(wpisy.size()));
  for (const Wpis& p : wpisy) wynik << p.bezStrat;
  return wynik;
}

QString DoPokazania(const QString& sciezka) {
  if (!MaBajtyNazw(sciezka)) return sciezka;
  QStringList nazwy;
  for (const QByteArray& n : Natywna(sciezka).split('/'))
    nazwy << NazwaCzytelna(std::string_view(n.constData(), std::size_t(n.size())));
  return nazwy.join(QLatin1Char('/'));
}

QString Odszukaj(const QString& sciezka) {
  struct stat st{};
  if (!sciezka.startsWith(QLatin1Char('/')) || ::lstat(Natywna(sciezka).constData(), &st) == 0) return sciezka;
  QString wynik;
  const QStringList nazwy = sciezka.split(QLatin1Char('/'));
  for (qsizetype i = 1; i < nazwy.size(); ++i) {
    const QString& nazwa = nazwy[i];
    QString nastepna = wynik + QLatin1Char('/') + nazwa;
    if (!nazwa.isEmpty() && ::lstat(Natywna(nastepna).constData(), &st) != 0) {
      QString znaleziona;
      PrzejdzKatalog(wynik.isEmpty() ? QStringLiteral("/") : wynik, [&](std::string_view n) {
        if (znaleziona.isEmpty() && !utf8::Poprawne(n) && NazwaCzytelna(n) == nazwa) znaleziona = NazwaBezStrat(n);
      });
      if (znaleziona.isEmpty()) return sciezka;
      nastepna = wynik + QLatin1Char('/') + znaleziona;
    }
    wynik = nastepna;
  }
  return wynik;
}

QByteArray Bajty(const QString& sciezka) { return Natywna(sciezka); }

QUrl Adres(const QString& sciezka) {
  return QUrl::fromEncoded("file://" + Natywna(sciezka).toPercentEncoding("/"));
}

int Licz(const QString& katalog, const QString& wzorzec) {
  int ile = 0;
  const Wzorzec w(wzorzec);
  PrzejdzKatalog(katalog, [&](std::string_view n) { ile += w.Pasuje(n); });
  return ile;
}

QByteArray CzytajPoczatekRekordu(const QString& sciezka, int rozmiar, int ile) {
  struct stat st{};
  const int fd = OtworzIstniejacy(Natywna(sciezka), true, &st);
  if (st.st_size < rozmiar) ZamknijIZglos(fd, BladWeWy::OdczytZaKoncem);
  QByteArray poczatek(ile, '\0');
  const qsizetype przeczytane = CzytajZ(fd, poczatek.data(), ile);
  Zamknij(fd);
  if (przeczytane < ile) throw BladWeWy(BladWeWy::OdczytZaKoncem);
  return poczatek;
}

}  // namespace pliki
