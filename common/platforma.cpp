#include "platforma.h"

#include <QDesktopServices>
#include <QProcess>

namespace zegar {
namespace {
std::optional<QDateTime> g_ustawiona;
std::optional<QLocale> g_jezyk;
}  // namespace
QDateTime Teraz() { return g_ustawiona ? *g_ustawiona : QDateTime::currentDateTime(); }
void Ustaw(std::optional<QDateTime> chwila) { g_ustawiona = chwila; }
QLocale JezykSystemu() { return g_jezyk ? *g_jezyk : QLocale::system(); }
void UstawJezykSystemu(std::optional<QLocale> jezyk) { g_jezyk = std::move(jezyk); }
}  // namespace zegar

namespace {
class UruchamianieSystemowe : public Uruchamianie {
 public:
  void UruchomProgram(const QString& program, const QStringList& argumenty) override {
    QProcess::startDetached(program, argumenty);
  }
  void OtworzAdres(const QUrl& adres) override { QDesktopServices::openUrl(adres); }
};
Uruchamianie* g_uruchamianie = nullptr;
}  // namespace

Uruchamianie& uruchamianie() {
  static UruchamianieSystemowe systemowe;
  return g_uruchamianie ? *g_uruchamianie : systemowe;
}

void UstawUruchamianie(Uruchamianie* zastepstwo) { g_uruchamianie = zastepstwo; }
