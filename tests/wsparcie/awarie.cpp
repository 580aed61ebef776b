#include "awarie.h"

#include <atomic>
#include <cerrno>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
std::atomic<bool> awariaFolderu{false};
std::atomic<int> nieudane{0};
}  // namespace

// Takes the place of the C library's fsync in a test program that uses the
// class above; the program's own code calls it as it calls the real one.
extern "C" int fsync(int fd) {
  struct stat st{};
  if (awariaFolderu && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ++nieudane;
    errno = EIO;
    return -1;
  }
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

AwariaSynchronizacjiFolderu::AwariaSynchronizacjiFolderu() {
  nieudane = 0;
  awariaFolderu = true;
}

AwariaSynchronizacjiFolderu::~AwariaSynchronizacjiFolderu() { awariaFolderu = false; }

int AwariaSynchronizacjiFolderu::Ile() const { return nieudane; }
