// Starts the main window as the program does and ends once it has been shown.
#include <QApplication>
#include <QTimer>

#include "listy.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Tbaza_f baza_f;
  baza_f.show();
  QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
  return app.exec();
}
