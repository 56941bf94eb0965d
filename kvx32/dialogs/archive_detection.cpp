#include "kvx32/dialogs/archive_detection.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "core/archive_read.h"
#include "core/fd_file.h"

ArchiveCheck DetectArchive(const std::string& path) {
  ArchiveCheck check;
  // Without blocking, so that a pipe or device in the file list cannot hold
  // the dialog; only a regular file is read.
  FdFile file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!file.IsOpen()) {
    check.openFailed = true;
    return check;
  }
  struct stat info {};
  if (::fstat(file.fd(), &info) != 0 || !S_ISREG(info.st_mode)) return check;
  unsigned char head[7];
  if (file.Read(head, sizeof head) == static_cast<std::int64_t>(sizeof head) &&
      IsArchiveStart(head, sizeof head)) {
    check.method = IdentifyMethod(head + 2);
  }
  return check;
}
