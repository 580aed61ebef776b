#include "pliki.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "bledy.h"
#include "cp1250.h"

namespace pliki {
namespace {

int KodBledu(int e) {
  switch (e) {
    case ENOENT: return BladWeWy::PlikNieZnaleziony;
    case ENOTDIR:
    case ENAMETOOLONG:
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
    default: return e;
  }
}

// A missing file in a missing folder is an invalid name, as on the original platform.
[[noreturn]] void ZglosBladOtwarcia(const QString& sciezka, int e) {
  if (e == ENOENT && !QFileInfo(QFileInfo(sciezka).absolutePath()).isDir())
    throw BladWeWy(BladWeWy::ZlaNazwaPliku);
  throw BladWeWy(KodBledu(e));
}

QByteArray Natywna(const QString& sciezka) { return QFile::encodeName(sciezka); }

QString NaLinie(const QByteArray& bajty) {
  QString t = cp1250::dekoduj(bajty);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

QByteArray CzytajCaly(const QString& sciezka) {
  const int fd = ::open(Natywna(sciezka).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) ZglosBladOtwarcia(sciezka, errno);
  struct stat st{};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    throw BladWeWy(BladWeWy::OdmowaDostepu);
  }
  QByteArray wynik;
  char bufor[65536];
  for (;;) {
    const ssize_t n = ::read(fd, bufor, sizeof bufor);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int e = errno;
      ::close(fd);
      throw BladWeWy(KodBledu(e));
    }
    if (n == 0) break;
    wynik.append(bufor, n);
  }
  ::close(fd);
  return wynik;
}

}  // namespace

QString Sciezka(const QString& katalog, const QString& ogon) {
  QString wynik = katalog;
  const QStringList nazwy = ogon.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::KeepEmptyParts);
  bool istnieje = QFileInfo(katalog).isDir();
  for (int i = 0; i < nazwy.size(); ++i) {
    const QString& nazwa = nazwy[i];
    if (i > 0 || !nazwa.isEmpty() || wynik.isEmpty()) wynik += QLatin1Char('/');
    if (nazwa.isEmpty()) continue;
    QString wybrana = nazwa;
    if (istnieje && !nazwa.contains(QLatin1Char('*')) && !nazwa.contains(QLatin1Char('?'))) {
      const QString dokladna = wynik + nazwa;
      if (!QFileInfo::exists(dokladna)) {
        const QStringList wpisy = QDir(wynik).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        auto it = std::find_if(wpisy.begin(), wpisy.end(), [&](const QString& w) {
          return w.compare(nazwa, Qt::CaseInsensitive) == 0;
        });
        if (it != wpisy.end()) wybrana = *it;
      }
      istnieje = QFileInfo(wynik + wybrana).isDir();
    } else {
      istnieje = false;
    }
    wynik += wybrana;
  }
  return wynik;
}

bool PlikIstnieje(const QString& sciezka) {
  const QFileInfo fi(sciezka);
  return fi.exists() && !fi.isDir();
}

QByteArray CzytajRekord(const QString& sciezka, int rozmiar) {
  // Opened for reading and writing, as record files always were.
  const int fd = ::open(Natywna(sciezka).constData(), O_RDWR | O_CLOEXEC);
  if (fd < 0) ZglosBladOtwarcia(sciezka, errno);
  QByteArray rekord(rozmiar, '\0');
  qsizetype przeczytane = 0;
  while (przeczytane < rozmiar) {
    const ssize_t n = ::read(fd, rekord.data() + przeczytane, rozmiar - przeczytane);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int e = errno;
      ::close(fd);
      throw BladWeWy(KodBledu(e));
    }
    if (n == 0) break;
    przeczytane += n;
  }
  ::close(fd);
  if (przeczytane < rozmiar) throw BladWeWy(BladWeWy::OdczytZaKoncem);
  return rekord;
}

void ZapiszPlik(const QString& sciezka, const QByteArray& dane) {
  const QFileInfo fi(sciezka);
  if (fi.isDir()) throw BladWeWy(BladWeWy::OdmowaDostepu);
  const QString folder = fi.absolutePath();
  if (!QFileInfo(folder).isDir()) throw BladWeWy(BladWeWy::ZlaNazwaPliku);

  QByteArray wzor = Natywna(folder + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".XXXXXX"));
  const int fd = ::mkstemp(wzor.data());
  if (fd < 0) throw BladWeWy(KodBledu(errno));
  auto porzuc = [&](int e) {
    ::close(fd);
    ::unlink(wzor.constData());
    throw BladWeWy(KodBledu(e));
  };
  // Keep the mode of the file being replaced; a new one gets the usual mode.
  struct stat st{};
  mode_t tryb = 0666;
  if (::stat(Natywna(sciezka).constData(), &st) == 0) {
    tryb = st.st_mode & 07777;
  } else {
    const mode_t maska = ::umask(0);
    ::umask(maska);
    tryb &= ~maska;
  }
  ::fchmod(fd, tryb);
  qsizetype zapisane = 0;
  while (zapisane < dane.size()) {
    const ssize_t n = ::write(fd, dane.constData() + zapisane, dane.size() - zapisane);
    if (n < 0) {
      if (errno == EINTR) continue;
      porzuc(errno);
    }
    zapisane += n;
  }
  if (::fsync(fd) != 0 && errno != EINVAL) porzuc(errno);
  if (::close(fd) != 0) {
    const int e = errno;
    ::unlink(wzor.constData());
    throw BladWeWy(KodBledu(e));
  }
  if (::rename(wzor.constData(), Natywna(sciezka).constData()) != 0) {
    const int e = errno;
    ::unlink(wzor.constData());
    throw BladWeWy(KodBledu(e));
  }
}

QString CzytajTekst(const QString& sciezka) { return NaLinie(CzytajCaly(sciezka)); }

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

bool PasujeDoWzorca(QStringView nazwa, QStringView wzorzec) {
  // Iterative matcher with one backtrack point for the last '*'.
  qsizetype n = 0, w = 0, gwiazdka = -1, powrot = 0;
  auto rowne = [](QChar a, QChar b) { return a == b || a.toCaseFolded() == b.toCaseFolded(); };
  while (n < nazwa.size()) {
    if (w < wzorzec.size() && wzorzec[w] == QLatin1Char('*')) {
      gwiazdka = w++;
      powrot = n;
    } else if (w < wzorzec.size() && (wzorzec[w] == QLatin1Char('?') || rowne(wzorzec[w], nazwa[n]))) {
      ++w;
      ++n;
    } else if (gwiazdka >= 0) {
      w = gwiazdka + 1;
      n = ++powrot;
    } else {
      return false;
    }
  }
  while (w < wzorzec.size() && wzorzec[w] == QLatin1Char('*')) ++w;
  return w == wzorzec.size();
}

namespace {
// Every entry of a folder but "." and "..", read without a stat of each.
template <typename F>
void PrzejdzKatalog(const QString& katalog, F&& kazdy) {
  DIR* d = ::opendir(Natywna(katalog).constData());
  if (!d) return;
  while (const dirent* w = ::readdir(d)) {
    const char* n = w->d_name;
    if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0'))) continue;
    kazdy(QFile::decodeName(n));
  }
  ::closedir(d);
}
}  // namespace

QStringList Lista(const QString& katalog, const QString& wzorzec) {
  QStringList wynik;
  PrzejdzKatalog(katalog, [&](const QString& n) {
    if (PasujeDoWzorca(n, wzorzec)) wynik << n;
  });
  std::sort(wynik.begin(), wynik.end(), [](const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
  });
  return wynik;
}

int Licz(const QString& katalog, const QString& wzorzec) {
  int ile = 0;
  PrzejdzKatalog(katalog, [&](const QString& n) { ile += PasujeDoWzorca(n, wzorzec); });
  return ile;
}

}  // namespace pliki
