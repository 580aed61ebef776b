#include <QApplication>

#include "firma.h"
#include "listy.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Szkolenia"));
  Tbaza_f baza_f;
  Tfirma_f firma(baza_f.KatalogDanych);
  baza_f.show();
  return app.exec();
}
