#include "platform/fs/dos_names.h"

#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

const char* DiskName(const char* path, char* buffer, size_t capacity) {
  const size_t length = strlen(path);
  if (length + 1 > capacity) return nullptr;
  memcpy(buffer, path, length + 1);
  const char* slash = strrchr(buffer, '/');
  const char* last = slash ? slash + 1 : buffer;
  const size_t lastLength = strlen(last);
  // One final dot is dropped, so "dir/README." means "dir/README"; ".", ".." and "a.." stay as
  // they are.
  if (lastLength >= 2 && last[lastLength - 1] == '.' && last[lastLength - 2] != '.') {
    buffer[length - 1] = '\0';
  }
  return buffer;
}

namespace {
constexpr size_t kPathCapacity = 4096;
}  // namespace

int OpenDos(const char* path, int flags, mode_t mode) {
  char disk[kPathCapacity];
  if (!DiskName(path, disk, sizeof disk)) return -1;
  return open(disk, flags | O_CLOEXEC, mode);
}

bool DosExists(const char* path) {
  char disk[kPathCapacity];
  struct stat st;
  return DiskName(path, disk, sizeof disk) && lstat(disk, &st) == 0;
}

bool DosIsDirectory(const char* path) {
  char disk[kPathCapacity];
  struct stat st;
  return DiskName(path, disk, sizeof disk) && lstat(disk, &st) == 0 && S_ISDIR(st.st_mode);
}

int DosUnlink(const char* path) {
  char disk[kPathCapacity];
  if (!DiskName(path, disk, sizeof disk)) return -1;
  return unlink(disk);
}

int DosRename(const char* from, const char* to) {
  char diskFrom[kPathCapacity], diskTo[kPathCapacity];
  if (!DiskName(from, diskFrom, sizeof diskFrom) || !DiskName(to, diskTo, sizeof diskTo)) {
    return -1;
  }
  return rename(diskFrom, diskTo);
}

void BackslashesToSlashes(char* path) {
  for (; *path != '\0'; ++path) {
    if (*path == '\\') *path = '/';
  }
}

void SlashesToBackslashes(char* path) {
  for (; *path != '\0'; ++path) {
    if (*path == '/') *path = '\\';
  }
}

bool IsUnsafeMemberName(const char* name, size_t length) {
  if (length == 0) return true;
  if (memchr(name, '\0', length) != nullptr) return true;
  if (name[0] == '\\' || name[0] == '/') return true;
  if (length >= 2 && name[1] == ':') return true;
  size_t start = 0;
  for (size_t i = 0; i <= length; ++i) {
    if (i == length || name[i] == '\\' || name[i] == '/') {
      if (i - start == 2 && name[start] == '.' && name[start + 1] == '.') return true;
      // A last "." names the directory, never a file.
      if (i == length && i - start == 1 && name[start] == '.') return true;
      start = i + 1;
    }
  }
  return false;
}

mode_t ModeLessUmask(mode_t mode) {
  // umask can be read only by setting it, so a passing value goes in and the old one is put back
  // at once. With mask 027, mode 0666 becomes 0640.
  const mode_t mask = umask(022);
  umask(mask);
  return mode & ~mask;
}
