// The expired-course search over 10,000 course files of which 100 qualify,
// timed from the click on "Szukaj" to the report in its memo, against a
// minimal reader that opens each file, checks its size, reads the bytes the
// search needs and closes it (its folder listing timed apart).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "daty.h"
#include "dialogi_skryptowe.h"
#include "listy.h"
#include "memo_pliki.h"

namespace {
constexpr int kPliki = 10000;
constexpr int kPrzeterminowane = 100;
constexpr int kPowtorzenia = 9;

// Course files of full length whose cells are holes: only the header is written.
void Utworz(const QString& folder) {
  using T = TDaneSzkolenia;
  for (int i = 0; i < kPliki; ++i) {
    TDaneSzkolenia k;
    k.UstawTekst(T::OfZaklad1, T::DlugoscZakladu, QStringLiteral("Zakład nr %1").arg(i));
    k.UstawTekst(T::OfZaklad2, T::DlugoscZakladu, QStringLiteral("ul. Długa %1").arg(i));
    k.UstawTekst(T::OfZaklad3, T::DlugoscZakladu, QStringLiteral("00-950 Warszawa"));
    k.UstawTekst(T::OfTypTekst, T::DlugoscTypu, QStringLiteral("BHP rob"));
    const bool przeterminowany = i % (kPliki / kPrzeterminowane) == 0;
    // Half of the others are completed but still valid, half are current.
    k.UstawBajt(T::OfStatusIndeks, przeterminowany || i % 2 ? 3 : 2);
    k.UstawData(T::OfDataOd, daty::DoOle(QDate(2012, 3, 5), QTime(10, 29, 59, 608)));
    k.UstawData(T::OfDataWaznosci,
                daty::DoOle(przeterminowany ? QDate(2015, 3, 7) : QDate(2030, 1, 1), QTime(10, 33, 51, 946)));
    const QByteArray nazwa = QFile::encodeName(folder + QStringLiteral("/kurs_%1.szk").arg(i, 5, 10, QLatin1Char('0')));
    const int fd = ::open(nazwa.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, k.Bajty().constData(), T::RozmiarNaglowka) != T::RozmiarNaglowka ||
        ::ftruncate(fd, T::Rozmiar) != 0 || ::close(fd) != 0) {
      std::perror("course file");
      std::exit(1);
    }
  }
}

std::vector<std::string> Nazwy(const std::string& folder) {
  std::vector<std::string> nazwy;
  DIR* d = ::opendir(folder.c_str());
  while (const dirent* w = ::readdir(d)) {
    const std::string n = w->d_name;
    if (n.size() > 4 && n.compare(n.size() - 4, 4, ".szk") == 0) nazwy.push_back(folder + "/" + n);
  }
  ::closedir(d);
  return nazwy;
}

// What any search must do at least; gives a sum of the bytes read, so that
// nothing is optimised away.
long long Przeczytaj(const std::vector<std::string>& nazwy) {
  long long suma = 0;
  char bufor[TDaneSzkolenia::RozmiarNaglowka];
  for (const std::string& n : nazwy) {
    const int fd = ::open(n.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st{};
    if (fd < 0 || ::fstat(fd, &st) != 0 || st.st_size < TDaneSzkolenia::Rozmiar) std::exit(1);
    suma += ::read(fd, bufor, sizeof bufor) + bufor[TDaneSzkolenia::OfStatusIndeks];
    ::close(fd);
  }
  return suma;
}

double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QTemporaryDir drzewo;
  for (const char* f : {"Admini", "Szkolenia", "Raporty"}) QDir(drzewo.path()).mkdir(QString::fromLatin1(f));
  Utworz(drzewo.path() + QStringLiteral("/Szkolenia"));
  QDir::setCurrent(drzewo.path());

  DialogiSkryptowe dialogi;  // answers the closing notice
  Tbaza_f okno;
  okno.show();
  okno.SpeedButton6->click();
  okno.na_dzien->setDate(QDate(2020, 1, 1));

  const std::string folder = QFile::encodeName(drzewo.path() + QStringLiteral("/Szkolenia")).toStdString();
  std::vector<double> wyszukiwanie, lista, czytanie;
  long long kontrola = 0;
  for (int i = 0; i <= kPowtorzenia; ++i) {
    QElapsedTimer t;
    t.start();
    okno.SpeedButton12->click();
    const double ms = t.nsecsElapsed() / 1e6;
    if (!dialogi.bledy.isEmpty() || okno.Label42->text() != QString::number(kPliki) ||
        okno.Label43->text() != QString::number(kPrzeterminowane) ||
        LinieMemo(okno.Memo3).size() != 2 + 7 * kPrzeterminowane) {
      std::fprintf(stderr, "the search did not give the expected report: %s\n", qPrintable(dialogi.bledy.join(",")));
      return 1;
    }
    t.restart();
    const std::vector<std::string> nazwy = Nazwy(folder);
    const double msLista = t.nsecsElapsed() / 1e6;
    t.restart();
    kontrola += Przeczytaj(nazwy);
    const double msCzytanie = t.nsecsElapsed() / 1e6;
    if (i > 0) {  // the first round warms the caches
      wyszukiwanie.push_back(ms);
      lista.push_back(msLista);
      czytanie.push_back(msCzytanie);
    }
  }
  const double w = Mediana(wyszukiwanie), l = Mediana(lista), c = Mediana(czytanie);
  std::printf("search, click to report shown: %7.1f ms (median of %d rounds)\n", w, kPowtorzenia);
  std::printf("minimal reader, reading:       %7.1f ms (checksum %lld)\n", c, kontrola);
  std::printf("minimal reader, listing:       %7.1f ms\n", l);
  std::printf("ratio to the reading alone:    %7.2f (target: at most 1.5)\n", w / c);
  std::printf("ratio to listing and reading:  %7.2f\n", w / (l + c));
  return 0;
}
