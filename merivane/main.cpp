/*
 * Runs the process setup calls, creates each window on main's stack, publishes it through its
 * global pointer, then shows the documents window and runs the event loop.
 */
#include <QApplication>

#include "czcionki.h"
#include "klienci.h"
#include "koperta.h"
#include "platforma.h"
#include "wizyt.h"

int main(int argc, char** argv) {
  proces::UstawSygnaly();
  QApplication app(argc, argv);
  proces::PrzygotujAplikacje(QStringLiteral("Merivane"));
  Tdokumenty dokumenty;
  Tkoperta_f koperta;
  koperta_f = &koperta;
  Tform3 okno3;  // never shown in this program
  form3 = &okno3;
  Tfont_f font;
  font_f = &font;
  dokumenty.show();
  return app.exec();
}
