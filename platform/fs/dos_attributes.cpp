#include "platform/fs/dos_attributes.h"

#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>

namespace {

const char* LastComponent(const char* path) {
  const char* slash = strrchr(path, '/');
  return slash ? slash + 1 : path;
}

bool ChangeOwnerWrite(int directoryFd, const char* path, bool writable) {
  struct stat st;
  if (fstatat(directoryFd, path, &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISLNK(st.st_mode)) {
    return false;
  }
  mode_t mode = st.st_mode & 07777;
  mode = writable ? (mode | S_IWUSR) : (mode & ~S_IWUSR);
  return fchmodat(directoryFd, path, mode, 0) == 0;
}

}  // namespace

unsigned DosAttributesFromMode(unsigned mode, const char* name) {
  unsigned attributes = 0;
  if (S_ISDIR(mode)) {
    attributes |= kDosDirectory;
  } else if (S_ISREG(mode)) {
    attributes |= kDosArchive;
  } else {
    attributes |= kDosSystem;
  }
  // These two add to the kind: a regular file ".x" with mode 0444 gives 0x20 | 0x01 | 0x02 = 0x23.
  if ((mode & S_IWUSR) == 0) attributes |= kDosReadOnly;
  if (name[0] == '.') attributes |= kDosHidden;
  return attributes;
}

bool GetDosAttributes(const char* path, unsigned* attributes) {
  return GetDosAttributesAt(AT_FDCWD, path, attributes);
}

bool GetDosAttributesAt(int directoryFd, const char* path, unsigned* attributes) {
  struct stat st;
  if (fstatat(directoryFd, path, &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
  *attributes = DosAttributesFromMode(st.st_mode, LastComponent(path));
  return true;
}

bool ClearReadOnly(const char* path) { return ClearReadOnlyAt(AT_FDCWD, path); }

bool ClearReadOnlyAt(int directoryFd, const char* path) {
  return ChangeOwnerWrite(directoryFd, path, true);
}

bool MakeReadOnly(const char* path) { return ChangeOwnerWrite(AT_FDCWD, path, false); }
