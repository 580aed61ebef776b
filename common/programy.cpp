// Finding a program named without a folder, and ending this one.
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <csignal>

#include "platforma.h"
#include "pliki.h"

// Search order is the program's own folder, then the current folder, then each PATH entry in turn;
// empty PATH entries are dropped.
QStringList FolderyProgramow() {
  QStringList foldery = {QCoreApplication::applicationDirPath(), pliki::KatalogBiezacy()};
  foldery += qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
  return foldery;
}

QString ZnajdzProgram(const QString& nazwa, const QStringList& foldery) {
  QStringList nazwy = {nazwa};
  // A name ending in ".exe" in any case is also tried without those four characters, so "gs.exe"
  // can find "gs". Within a folder the name as given is tried first.
  if (nazwa.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) nazwy << nazwa.chopped(4);
  for (const QString& folder : foldery) {
    for (const QString& n : nazwy) {
      const QString sciezka = pliki::Sciezka(folder, QLatin1Char('/') + n);
      // The first runnable match in folder order wins; an empty string means none was found.
      if (pliki::MoznaUruchomic(sciezka)) return sciezka;
    }
  }
  return {};
}

namespace proces {
namespace {
std::function<void()> g_zakonczenie;
}

void UstawSygnaly() {
  struct sigaction pomin{};
  pomin.sa_handler = SIG_IGN;
  sigemptyset(&pomin.sa_mask);
  // Each listed signal is set to be ignored, with an empty mask.
  for (const int sygnal : kSygnalyPomijane) ::sigaction(sygnal, &pomin, nullptr);
}

void PrzygotujAplikacje(const QString& nazwa) {
  QCoreApplication::setApplicationName(nazwa);
  // Before any window: each takes the default locale when it is made.
  QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
  // The application owns the translator, so it lives as long as the app. If loading fails it is
  // deleted at once.
  auto* tlumaczenie = new QTranslator(QCoreApplication::instance());
  if (tlumaczenie->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(tlumaczenie);
  else
    delete tlumaczenie;
}

// A handler set through UstawZakonczenie replaces the default exit of the event loop with code 0.
void Zakoncz() {
  if (g_zakonczenie) g_zakonczenie();
  else QCoreApplication::exit(0);
}

// Passing an empty function restores the default exit.
void UstawZakonczenie(std::function<void()> zakonczenie) { g_zakonczenie = std::move(zakonczenie); }
}  // namespace proces
