#include "sfxstub/own_archive.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "core/sfx_layout.h"

namespace {

int OpenByName(const char* startedAs) {
  if (strchr(startedAs, '/') != nullptr) return open(startedAs, O_RDONLY | O_CLOEXEC);
  const char* path = getenv("PATH");
  if (path == nullptr || *startedAs == '\0') return -1;
  char candidate[4096];
  for (const char* at = path;; ++at) {
    const char* end = strchr(at, ':');
    const int length = end ? static_cast<int>(end - at) : static_cast<int>(strlen(at));
    // An empty entry is the current directory.
    if (snprintf(candidate, sizeof candidate, "%.*s%s%s", length, at, length ? "/" : "",
                 startedAs) < static_cast<int>(sizeof candidate) &&
        access(candidate, X_OK) == 0) {
      return open(candidate, O_RDONLY | O_CLOEXEC);
    }
    if (!end) return -1;
    at = end;
  }
}

}  // namespace

int OpenOwnArchive(const char* startedAs) {
  int fd = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
  if (fd < 0 && access("/proc/self", F_OK) != 0) fd = OpenByName(startedAs);
  if (fd < 0) return -1;
  if (lseek(fd, kSfxArchiveOffset, SEEK_SET) != static_cast<off_t>(kSfxArchiveOffset)) {
    close(fd);
    return -1;
  }
  return fd;
}
