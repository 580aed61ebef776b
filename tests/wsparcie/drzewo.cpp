/*
 * Builds and removes a temporary folder tree for one test. It works on raw path bytes through
 * POSIX calls, so names that are not UTF-8 can be made and removed. The constructors make the
 * listed folders under a QTemporaryDir, or under a byte-named root inside it, and make that root
 * the current directory. The destructor removes byte-named files, restores the old current
 * directory and deletes a byte-named root with nftw.
 */
#include "drzewo.h"

#include <QFile>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include "pliki.h"

namespace {
// Folders and files by the bytes of their paths, as the programs reach them.
void UtworzFoldery(const QString& korzen, const QString& wzgledna) {
  QString sciezka = korzen;
  for (const QString& nazwa : wzgledna.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    // Makes one folder per level: "A/B" makes root/A, then root/A/B. A folder that already exists
    // makes mkdir fail, and that failure is ignored.
    sciezka += QLatin1Char('/') + nazwa;
    ::mkdir(pliki::Bajty(sciezka).constData(), 0777);
  }
}

QByteArray PodBajtami(const QString& folder, const QByteArray& nazwa) { return pliki::Bajty(folder) + '/' + nazwa; }

// The whole file; nothing when it cannot be read.
QByteArray CzytajBajty(const QByteArray& sciezka) {
  const int fd = ::open(sciezka.constData(), O_RDONLY);
  if (fd < 0) return {};
  QByteArray wynik;
  char b[65536];
  ssize_t n;
  while ((n = ::read(fd, b, sizeof b)) > 0) wynik.append(b, n);
  ::close(fd);
  return wynik;
}
}  // namespace

// dir_ is declared before korzen_, so the temporary folder exists when its path is taken.
DrzewoTestowe::DrzewoTestowe(const QStringList& foldery) : korzen_(dir_.path()), poprzedni_(QDir::currentPath()) {
  for (const QString& f : foldery) UtworzFoldery(korzen_, f);
  QDir::setCurrent(korzen_);
}

DrzewoTestowe::DrzewoTestowe(const QStringList& foldery, const QByteArray& nazwaKorzenia)
    : korzenPodBajtami_(QFile::encodeName(dir_.path()) + '/' + nazwaKorzenia), poprzedni_(QDir::currentPath()) {
  ::mkdir(korzenPodBajtami_.constData(), 0777);
  // The root's QString comes from the program's own current-directory function after chdir, so it
  // keeps the bytes as the program would see them.
  if (::chdir(korzenPodBajtami_.constData()) == 0) korzen_ = pliki::KatalogBiezacy();
  for (const QString& f : foldery) UtworzFoldery(korzen_, f);
}

DrzewoTestowe::~DrzewoTestowe() {
  for (const QByteArray& p : podBajtami_) ::unlink(p.constData());
  // Leaves the tree before it is removed; the QTemporaryDir member removes the rest after this
  // body.
  QDir::setCurrent(poprzedni_);
  // Qt cannot remove what lies in a folder named otherwise than in UTF-8.
  if (!korzenPodBajtami_.isEmpty())
    ::nftw(
        korzenPodBajtami_.constData(), [](const char* p, const struct stat*, int, FTW*) { return ::remove(p); }, 16,
        FTW_DEPTH | FTW_PHYS);
}

QByteArray DrzewoTestowe::Czytaj(const QString& wzgledna) const { return CzytajBajty(pliki::Bajty(Sciezka(wzgledna))); }

void DrzewoTestowe::Zapisz(const QString& wzgledna, const QByteArray& dane) const {
  const int fd = ::open(pliki::Bajty(Sciezka(wzgledna)).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (fd < 0) return;
  if (::write(fd, dane.constData(), dane.size()) != dane.size()) { /* the test's own checks tell */ }
  ::close(fd);
}

bool DrzewoTestowe::ZapiszPodBajtami(const QString& wzgledna, const QByteArray& nazwa, const QByteArray& dane) {
  const QByteArray p = PodBajtami(Sciezka(wzgledna), nazwa);
  // The path is recorded before opening, so the destructor tries to unlink it even when the write
  // failed.
  podBajtami_ << p;
  const int fd = ::open(p.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const bool zapisany = ::write(fd, dane.constData(), dane.size()) == dane.size();
  return ::close(fd) == 0 && zapisany;
}

QByteArray DrzewoTestowe::CzytajPodBajtami(const QString& wzgledna, const QByteArray& nazwa) const {
  return CzytajBajty(PodBajtami(Sciezka(wzgledna), nazwa));
}

QString DrzewoTestowe::SciezkaDlugosci(const QString& wzgledna, int dlugosc, const QString& koniec) const {
  QString folder = Sciezka(wzgledna);
  // Folders of 100 characters until the rest fits one name.
  while (dlugosc - folder.size() - 1 > 150) {
    folder += QLatin1Char('/') + QString(100, QLatin1Char('f'));
    QDir().mkpath(folder);
  }
  const qsizetype nazwa = dlugosc - folder.size() - 1;
  // Returns empty when no name longer than `koniec` fits.
  if (nazwa <= koniec.size()) return {};
  return folder + QLatin1Char('/') + QString(nazwa - koniec.size(), QLatin1Char('n')) + koniec;
}
