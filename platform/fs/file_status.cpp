#include "platform/fs/file_status.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>

#include "platform/fs/dos_names.h"

namespace {
constexpr size_t kPathCapacity = 4096;
}  // namespace

bool DosEntrySize(const char* path, int64_t* size) {
  char disk[kPathCapacity];
  struct stat st;
  if (!DiskName(path, disk, sizeof disk) || lstat(disk, &st) != 0) return false;
  *size = S_ISDIR(st.st_mode) ? 0 : static_cast<int64_t>(st.st_size);
  return true;
}

int OpenWithoutBlocking(const char* path) { return open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK); }

bool IsRegularFileFd(int fd) {
  struct stat st;
  return fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

bool MakeDirectoriesOf(const char* name, size_t* failedLength, mode_t mode) {
  char seen[kPathCapacity];
  for (const char* at = strchr(name, '/'); at != nullptr; at = strchr(at + 1, '/')) {
    const size_t partLength = static_cast<size_t>(at - name);
    if (partLength == 0) continue;  // the root of an absolute name
    bool made = false;
    if (partLength >= kPathCapacity) {
      errno = ENAMETOOLONG;
    } else {
      memcpy(seen, name, partLength);
      seen[partLength] = '\0';
      struct stat st;
      if (stat(seen, &st) == 0) {
        made = S_ISDIR(st.st_mode);
        if (!made) errno = ENOTDIR;
      } else {
        // Made by someone else meanwhile counts as made.
        made = mkdir(seen, mode) == 0 || errno == EEXIST;
      }
    }
    if (!made) {
      if (failedLength != nullptr) *failedLength = partLength;
      return false;
    }
  }
  return true;
}
