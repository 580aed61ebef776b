#pragma once
// A temporary data tree for one test, made the current directory while it lives.
#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>
#include <QTemporaryDir>

class DrzewoTestowe {
 public:
  // `foldery`: folder names to create below the root, e.g. {"Admini", "Szkolenia"}.
  explicit DrzewoTestowe(const QStringList& foldery = {QStringLiteral("Admini"), QStringLiteral("Szkolenia")});
  // The root is a folder named by the bytes `nazwaKorzenia`, which need not be
  // UTF-8 (a folder copied from Windows); its paths keep such bytes as the
  // programs' own file functions do, and it goes with the tree.
  DrzewoTestowe(const QStringList& foldery, const QByteArray& nazwaKorzenia);
  ~DrzewoTestowe();
  QString Korzen() const { return korzen_; }
  QString Sciezka(const QString& wzgledna) const { return korzen_ + QLatin1Char('/') + wzgledna; }
  QByteArray Czytaj(const QString& wzgledna) const;
  void Zapisz(const QString& wzgledna, const QByteArray& dane) const;
  // A file in the folder `wzgledna` named by the bytes `nazwa`, which need not
  // be UTF-8 (Qt could neither write nor remove it); it goes with the tree.
  bool ZapiszPodBajtami(const QString& wzgledna, const QByteArray& nazwa, const QByteArray& dane);
  QByteArray CzytajPodBajtami(const QString& wzgledna, const QByteArray& nazwa) const;
  // A full path of exactly `dlugosc` characters below the folder `wzgledna`,
  // ending in `koniec`: its folders are made, the file is not.
  QString SciezkaDlugosci(const QString& wzgledna, int dlugosc, const QString& koniec) const;

 private:
  QTemporaryDir dir_;
  QString korzen_;
  QByteArray korzenPodBajtami_;  // a root named by bytes, removed by them
  QString poprzedni_;
  QList<QByteArray> podBajtami_;
};
