// Breaking one plan paragraph into printed lines, on the real printer's
// font metrics (Qt's PDF output at 600 dpi, "Arial" 10 at the default left
// margin, as "Drukuj plan" prints): a paragraph of 10,000 characters against
// one of 160,000. The cost must grow with the length, not with its square.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "drukarka_qt.h"
#include "wydruk.h"

namespace {
constexpr int kLewyMargines = 20;

QString Akapit(qsizetype dlugosc) {
  const QString zdanie = QStringLiteral("Zażółć gęślą jaźń, pchnąć w tę łódź jeża lub ośm skrzyń fig. ");
  QString t;
  while (t.size() < dlugosc) t += zdanie;
  t.truncate(dlugosc);
  return t;
}

struct Pomiar {
  double ms;
  qsizetype linie;
};

Pomiar Zmierz(qsizetype dlugosc, int powtorzenia) {
  const QString akapit = Akapit(dlugosc);
  std::vector<double> czasy;
  qsizetype linie = 0;
  for (int i = 0; i <= powtorzenia; ++i) {
    QElapsedTimer t;
    t.start();
    linie = LinieDoKrawedzi(kLewyMargines, akapit).size();
    if (i > 0) czasy.push_back(t.nsecsElapsed() / 1e6);  // the first round warms the font caches
  }
  std::sort(czasy.begin(), czasy.end());
  return {czasy[czasy.size() / 2], linie};
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QTemporaryDir katalog;
  DrukarkaQt pdf;
  pdf.DrukujDoPdf(katalog.filePath(QStringLiteral("plan.pdf")), 600);
  ZastapDrukarke(&pdf);
  UstawDrukarke();
  UstawCzcionke(QStringLiteral("Arial"), 10);

  const Pomiar krotki = Zmierz(10'000, 9);
  const Pomiar dlugi = Zmierz(160'000, 5);
  std::printf("paragraph of  10,000 characters: %8.1f ms, %5lld lines (median of 9 rounds)\n", krotki.ms,
              static_cast<long long>(krotki.linie));
  std::printf("paragraph of 160,000 characters: %8.1f ms, %5lld lines (median of 5 rounds)\n", dlugi.ms,
              static_cast<long long>(dlugi.linie));
  std::printf("ratio: %.1f for 16 times the length (target: at most about 20)\n", dlugi.ms / krotki.ms);
  ZastapDrukarke(nullptr);
  return 0;
}
