#include "kvx32/dialogs/archive_detection.h"

#include <fcntl.h>

#include "core/archive_read.h"
#include "core/fd_file.h"

ArchiveCheck DetectArchive(const std::string& path) {
  ArchiveCheck check;
  FdFile file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.IsOpen()) {
    check.openFailed = true;
    return check;
  }
  unsigned char head[7];
  if (file.Read(head, sizeof head) == static_cast<std::int64_t>(sizeof head) &&
      IsArchiveStart(head, sizeof head)) {
    check.method = IdentifyMethod(head + 2);
  }
  return check;
}
