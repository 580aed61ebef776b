#include "drzewo.h"

#include <QFile>

DrzewoTestowe::DrzewoTestowe(const QStringList& foldery) : poprzedni_(QDir::currentPath()) {
  for (const QString& f : foldery) QDir(dir_.path()).mkpath(f);
  QDir::setCurrent(dir_.path());
}

DrzewoTestowe::~DrzewoTestowe() { QDir::setCurrent(poprzedni_); }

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
