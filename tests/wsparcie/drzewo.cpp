#include "drzewo.h"

#include <QFile>
#include <fcntl.h>
#include <unistd.h>

DrzewoTestowe::DrzewoTestowe(const QStringList& foldery) : poprzedni_(QDir::currentPath()) {
  for (const QString& f : foldery) QDir(dir_.path()).mkpath(f);
  QDir::setCurrent(dir_.path());
}

DrzewoTestowe::~DrzewoTestowe() {
  for (const QByteArray& p : podBajtami_) ::unlink(p.constData());
  QDir::setCurrent(poprzedni_);
}

QByteArray DrzewoTestowe::Czytaj(const QString& wzgledna) const {
  QFile f(Sciezka(wzgledna));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

void DrzewoTestowe::Zapisz(const QString& wzgledna, const QByteArray& dane) const {
  QFile f(Sciezka(wzgledna));
  f.open(QIODevice::WriteOnly);
  f.write(dane);
}

namespace {
QByteArray PodBajtami(const QString& folder, const QByteArray& nazwa) { return QFile::encodeName(folder) + '/' + nazwa; }
}  // namespace

bool DrzewoTestowe::ZapiszPodBajtami(const QString& wzgledna, const QByteArray& nazwa, const QByteArray& dane) {
  const QByteArray p = PodBajtami(Sciezka(wzgledna), nazwa);
  podBajtami_ << p;
  const int fd = ::open(p.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const bool zapisany = ::write(fd, dane.constData(), dane.size()) == dane.size();
  return ::close(fd) == 0 && zapisany;
}

QByteArray DrzewoTestowe::CzytajPodBajtami(const QString& wzgledna, const QByteArray& nazwa) const {
  const int fd = ::open(PodBajtami(Sciezka(wzgledna), nazwa).constData(), O_RDONLY);
  if (fd < 0) return {};
  QByteArray wynik;
  char b[65536];
  ssize_t n;
  while ((n = ::read(fd, b, sizeof b)) > 0) wynik.append(b, n);
  ::close(fd);
  return wynik;
}

QString DrzewoTestowe::SciezkaDlugosci(const QString& wzgledna, int dlugosc, const QString& koniec) const {
  QString folder = Sciezka(wzgledna);
  // Folders of 100 characters until the rest fits one name.
  while (dlugosc - folder.size() - 1 > 150) {
    folder += QLatin1Char('/') + QString(100, QLatin1Char('f'));
    QDir().mkpath(folder);
  }
  const qsizetype nazwa = dlugosc - folder.size() - 1;
  if (nazwa <= koniec.size()) return {};
  return folder + QLatin1Char('/') + QString(nazwa - koniec.size(), QLatin1Char('n')) + koniec;
}
