// Opens the real open dialog in its current folder, as the programs do, and
// once the dialog is up writes the folder it shows on its output; then it
// waits for the user. The tests end it by a signal. Should the dialog give an
// answer, that is written too.
#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <cstdio>

#include "dialogi.h"
#include "platforma.h"
#include "pliki.h"

int main(int argc, char** argv) {
  proces::UstawSygnaly();
  QApplication app(argc, argv);
  proces::PrzygotujAplikacje(QStringLiteral("Szkolenia"));
  QTimer zegar;
  QObject::connect(&zegar, &QTimer::timeout, [&zegar] {
    const auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible()) return;
    zegar.stop();
    std::printf("%s\n", d->directory().absolutePath().toUtf8().constData());
    std::fflush(stdout);
  });
  zegar.start(20);
  DialogiQt dialogi;
  const std::optional<QString> plik = dialogi.otworzPlik(OpcjePliku{"Wszystkie|*.*", "", pliki::KatalogBiezacy()});
  std::printf("odpowiedz: %s\n", plik ? pliki::Bajty(*plik).constData() : "brak");
  return 0;
}
