#include <QApplication>

#include "listy.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Szkolenia"));
  Tbaza_f baza_f;
  baza_f.show();
  return app.exec();
}
