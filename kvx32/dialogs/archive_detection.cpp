#include "kvx32/dialogs/archive_detection.h"

#include "core/archive_read.h"
#include "core/fd_file.h"
#include "platform/fs/file_status.h"

ArchiveCheck DetectArchive(const std::string& path) {
  ArchiveCheck check;
  // Without blocking, so that a pipe or device in the file list cannot hold
  // the dialog; only a regular file is read.
  FdFile file(OpenWithoutBlocking(path.c_str()));
  if (!file.IsOpen()) {
    check.openFailed = true;
    return check;
  }
  if (!IsRegularFileFd(file.fd())) return check;
  unsigned char head[7];
  if (file.Read(head, sizeof head) == static_cast<std::int64_t>(sizeof head) &&
      IsArchiveStart(head, sizeof head)) {
    check.method = IdentifyMethod(head + 2);
  }
  return check;
}
