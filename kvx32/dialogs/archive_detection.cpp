#include "kvx32/dialogs/archive_detection.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

ArchiveCheck DetectArchive(const std::string& path) {
  ArchiveCheck check;
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    check.openFailed = true;
    return check;
  }
  unsigned char head[7];
  std::size_t got = 0;
  while (got < sizeof head) {
    const ssize_t n = ::read(fd.get(), head + got, sizeof head - got);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got == sizeof head) check.method = IdentifyMethod(head + 2);
  return check;
}
