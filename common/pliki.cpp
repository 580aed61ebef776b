#include "pliki.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>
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

// Reads up to `ile` bytes, fewer only at the end of the file. On an error the
// file is closed and the error raised.
qsizetype CzytajZ(int fd, char* cel, qsizetype ile) {
  qsizetype przeczytane = 0;
  while (przeczytane < ile) {
    const ssize_t n = ::read(fd, cel + przeczytane, ile - przeczytane);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int e = errno;
      ::close(fd);
      throw BladWeWy(KodBledu(e));
    }
    if (n == 0) break;
    przeczytane += n;
  }
  return przeczytane;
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
  qsizetype n;
  do {
    n = CzytajZ(fd, bufor, sizeof bufor);
    wynik.append(bufor, n);
  } while (n == static_cast<qsizetype>(sizeof bufor));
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
  const qsizetype przeczytane = CzytajZ(fd, rekord.data(), rozmiar);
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

void UstawKatalog(const QString& katalog) {
  if (::chdir(Natywna(katalog).constData()) == 0) return;
  const int e = errno;
  throw BladWeWy(e == ENOENT ? BladWeWy::ZlaNazwaPliku : KodBledu(e));
}

QString CzytajTekst(const QString& sciezka) { return NaLinie(CzytajCaly(sciezka)); }

QByteArray CzytajBajty(const QString& sciezka) { return CzytajCaly(sciezka); }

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

bool MaZnakiSpozaAscii(std::string_view t) {
  return std::any_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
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

// A name as it stands in the folder against a pattern; plain ASCII is
// compared byte by byte, anything else as decoded text.
class Wzorzec {
 public:
  explicit Wzorzec(const QString& w) : tekst_(w), ascii_(w.toLatin1().toStdString()) {
    prosty_ = std::all_of(w.begin(), w.end(), [](QChar c) { return c.unicode() < 0x80; });
  }
  bool Pasuje(std::string_view nazwa) const {
    if (prosty_ && !MaZnakiSpozaAscii(nazwa))
      return Dopasuj(nazwa, std::string_view(ascii_), [](char a, char b) {
        auto male = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return male(a) == male(b);
      });
    return PasujeDoWzorca(QFile::decodeName(QByteArray(nazwa.data(), nazwa.size())), tekst_);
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
  QStringList wynik;
  const Wzorzec w(wzorzec);
  PrzejdzKatalog(katalog, [&](std::string_view n) {
    if (w.Pasuje(n)) wynik << QFile::decodeName(QByteArray(n.data(), n.size()));
  });
  std::sort(wynik.begin(), wynik.end(), [](const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
  });
  return wynik;
}

int Licz(const QString& katalog, const QString& wzorzec) {
  int ile = 0;
  const Wzorzec w(wzorzec);
  PrzejdzKatalog(katalog, [&](std::string_view n) { ile += w.Pasuje(n); });
  return ile;
}

QByteArray CzytajPoczatekRekordu(const QString& sciezka, int rozmiar, int ile) {
  const int fd = ::open(Natywna(sciezka).constData(), O_RDWR | O_CLOEXEC);
  if (fd < 0) ZglosBladOtwarcia(sciezka, errno);
  struct stat st{};
  if (::fstat(fd, &st) != 0) {
    const int e = errno;
    ::close(fd);
    throw BladWeWy(KodBledu(e));
  }
  if (st.st_size < rozmiar) {
    ::close(fd);
    throw BladWeWy(BladWeWy::OdczytZaKoncem);
  }
  QByteArray poczatek(ile, '\0');
  const qsizetype przeczytane = CzytajZ(fd, poczatek.data(), ile);
  ::close(fd);
  if (przeczytane < ile) throw BladWeWy(BladWeWy::OdczytZaKoncem);
  return poczatek;
}

}  // namespace pliki
