#include <QApplication>

#include "firma.h"
#include "info.h"
#include "listy.h"
#include "platforma.h"
#include "wizyt.h"

int main(int argc, char** argv) {
  proces::UstawSygnaly();
  QApplication app(argc, argv);
  proces::PrzygotujAplikacje(QStringLiteral("Szkolenia"));
  Tbaza_f baza_f;
  Tform3 okno3;  // hidden until "O programie"
  form3 = &okno3;
  Tfirma_f firma(baza_f.KatalogDanych);
  Tuczestnik_f uczestnik;  // hidden until a row is shown in it
  baza_f.show();
  return app.exec();
}
