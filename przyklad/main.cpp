// Writes the demo sample into a data tree: dane_przykladowe <data root>.
#include <QCoreApplication>
#include <QTextStream>

#include "bledy.h"
#include "platforma.h"
#include "przyklad.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream err(stderr);
  if (argc != 2) {
    err << "użycie: dane_przykladowe <katalog danych>\n";
    return 2;
  }
  try {
    // By its bytes: Qt's own arguments lose those of a name that is not UTF-8.
    for (const QString& ogon : przyklad::Zapisz(przyklad::KatalogArgumentu(argv[1]), zegar::Dzis()))
      QTextStream(stdout) << "  " << QString(ogon).mid(1).replace(QLatin1Char('\\'), QLatin1Char('/')) << "\n";
  } catch (const Blad& b) {
    err << b.komunikat() << "\n";
    return 1;
  }
  return 0;
}
