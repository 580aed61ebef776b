#pragma once
// A temporary data tree for one test, made the current directory while it lives.
#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

class DrzewoTestowe {
 public:
  // `foldery`: folder names to create below the root, e.g. {"Admini", "Szkolenia"}.
  explicit DrzewoTestowe(const QStringList& foldery = {QStringLiteral("Admini"), QStringLiteral("Szkolenia")});
  ~DrzewoTestowe();
  QString Korzen() const { return dir_.path(); }
  QString Sciezka(const QString& wzgledna) const { return dir_.path() + QLatin1Char('/') + wzgledna; }
  QByteArray Czytaj(const QString& wzgledna) const;
  void Zapisz(const QString& wzgledna, const QByteArray& dane) const;

 private:
  QTemporaryDir dir_;
  QString poprzedni_;
};
