// A bare Qt Widgets program that shows one window and ends; with an argument
// the window shows one line of text, so that the font set-up is counted too.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget okno;
  okno.resize(864, 637);
  if (argc > 1) (new QLabel(QStringLiteral("Szkolenia"), &okno))->move(10, 10);
  okno.show();
  QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
  return app.exec();
}
