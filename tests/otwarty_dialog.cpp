// Opens the real open dialog in its current folder, as the programs do, and
// once the dialog is up writes the folder it shows on its output; then it
// waits for the user. The tests end it by a signal. Should the dialog give an
// answer, that is written too.
//
// Started as `otwarty_dialog SIGNAL N przed|po raise|kill`, it sends itself
// that signal as the Nth folder or link of its temporary folder (TMPDIR) is
// made, just before or just after the system makes it: by raise, to the
// thread making it, or by kill, to the process, which any of its threads may
// take; a thread of its own that does nothing else is there to take it.
#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "dialogi.h"
#include "platforma.h"
#include "pliki.h"

namespace {
struct Wyzwalacz {
  int sygnal = 0;  // 0: none is sent
  int ktory = 0;
  bool przed = false;
  bool doProcesu = false;
  const char* folder = nullptr;
};
Wyzwalacz g_wyzwalacz;
std::atomic<int> g_zrobione{0};

// Whether a signal sent to the process is still waiting for a thread to take it.
bool CzekaNaWatek(int sygnal) {
  char stan[4096];
  const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
  const ssize_t n = fd < 0 ? -1 : ::read(fd, stan, sizeof stan - 1);
  if (fd >= 0) ::close(fd);
  if (n <= 0) return false;
  stan[n] = '\0';
  const char* pole = std::strstr(stan, "ShdPnd:");
  return pole && (std::strtoull(pole + 7, nullptr, 16) >> (sygnal - 1) & 1);
}

void Wyslij() {
  if (!g_wyzwalacz.doProcesu) {
    ::raise(g_wyzwalacz.sygnal);
    return;
  }
  ::kill(::getpid(), g_wyzwalacz.sygnal);
  // The thread making the path goes on only once another thread has the signal.
  while (CzekaNaWatek(g_wyzwalacz.sygnal)) ::usleep(1000);
}

// mkdir and symlink below stand in for the C library's, for the program's own
// calls and Qt's alike; only paths in the temporary folder are counted.
template <typename F>
int Zrob(const char* sciezka, F wywolanie) {
  const Wyzwalacz& w = g_wyzwalacz;
  const std::size_t dlugosc = w.folder ? std::strlen(w.folder) : 0;
  const bool teraz = w.sygnal && dlugosc && std::strncmp(sciezka, w.folder, dlugosc) == 0 && sciezka[dlugosc] == '/' &&
                     ++g_zrobione == w.ktory;
  if (teraz && w.przed) Wyslij();
  const int wynik = int(wywolanie());
  const int blad = errno;
  if (teraz && !w.przed) Wyslij();
  errno = blad;
  return wynik;
}
}  // namespace

extern "C" int mkdir(const char* sciezka, mode_t tryb) noexcept {
  return Zrob(sciezka, [&] { return ::syscall(SYS_mkdirat, AT_FDCWD, sciezka, tryb); });
}

extern "C" int symlink(const char* cel, const char* sciezka) noexcept {
  return Zrob(sciezka, [&] { return ::syscall(SYS_symlinkat, cel, AT_FDCWD, sciezka); });
}

int main(int argc, char** argv) {
  proces::UstawSygnaly();
  if (argc == 5) {
    std::thread([] {
      for (;;) ::pause();
    }).detach();
    g_wyzwalacz = {std::atoi(argv[1]), std::atoi(argv[2]), std::strcmp(argv[3], "przed") == 0,
                   std::strcmp(argv[4], "kill") == 0, std::getenv("TMPDIR")};
  }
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
