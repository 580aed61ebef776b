#include "platforma.h"

#include <QDesktopServices>
#include <cerrno>
#include <csignal>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

#include "pliki.h"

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
  // Started by the bytes of its path, which Qt's start would take as UTF-8
  // text: a program in a folder named in Windows-1250 bytes runs as well.
  // The process in between ends at once, so the program is no child of
  // this one and is never waited for.
  void UruchomProgram(const QString& program, const QStringList& argumenty) override {
    std::vector<QByteArray> bajty{pliki::Bajty(program)};
    for (const QString& a : argumenty) bajty.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& b : bajty) argv.push_back(b.data());
    argv.push_back(nullptr);
    // Only calls that are safe after a fork run in the new processes.
    const pid_t posredni = ::fork();
    if (posredni == 0) {
      ::setsid();
      // _Fork runs no library's fork handlers, which need not be safe here.
      if (::_Fork() == 0) {
        // What this program ignores or blocks is not the started one's business.
        struct sigaction domyslna{};
        domyslna.sa_handler = SIG_DFL;
        sigemptyset(&domyslna.sa_mask);
        for (const int sygnal : proces::kSygnalyPomijane) ::sigaction(sygnal, &domyslna, nullptr);
        sigset_t zaden;
        sigemptyset(&zaden);
        ::sigprocmask(SIG_SETMASK, &zaden, nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
      }
      ::_exit(0);
    }
    if (posredni > 0)
      while (::waitpid(posredni, nullptr, 0) < 0 && errno == EINTR) {
      }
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
