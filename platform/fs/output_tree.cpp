#include "platform/fs/output_tree.h"

#include <dirent.h>
#include <errno.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

OutputDirectory::~OutputDirectory() {
  Close();
  if (chosen_ >= 0) close(chosen_);
}

void OutputDirectory::Close() {
  if (fd_ >= 0 && fd_ != from_) close(fd_);
  fd_ = from_;
}

OutputDirectory::Walk OutputDirectory::Open(char* path, bool create, int from) {
  Close();
  from_ = fd_ = from;
  name_ = path;
  for (char* slash; (slash = strchr(name_, '/')) != nullptr; name_ = slash + 1) {
    if (slash == name_) continue;  // "a//b" is "a/b"
    *slash = '\0';
    int next = openat(fd_, name_, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // Made here or by someone else meanwhile, then opened as any other.
    if (next < 0 && errno == ENOENT && create &&
        (mkdirat(fd_, name_, 0777) == 0 || errno == EEXIST)) {
      next = openat(fd_, name_, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }
    const bool missing = next < 0 && errno == ENOENT;
    *slash = '/';
    Close();
    if (next < 0) return missing && !create ? kMissing : kRefused;
    fd_ = next;
  }
  return kOpened;
}

OutputDirectory::Walk OutputDirectory::OpenBelow(char* path, size_t chosenLength) {
  Close();
  if (chosen_ >= 0) close(chosen_);
  chosen_ = -1;
  if (chosenLength > 0) {
    const char kept = path[chosenLength];
    path[chosenLength] = '\0';
    chosen_ = open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    path[chosenLength] = kept;
    if (chosen_ < 0) return kRefused;
  }
  return Open(path + chosenLength, false, chosen_ >= 0 ? chosen_ : AT_FDCWD);
}

namespace {

// The empty directories below the directory open as fd; fd is closed.
void RemoveEmptyBelow(int fd) {
  alignas(dirent64) char entries[4096];
  for (ssize_t got; (got = getdents64(fd, entries, sizeof entries)) > 0;) {
    for (ssize_t at = 0; at < got;) {
      const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
      at += entry->d_reclen;
      if (entry->d_name[0] == '.') continue;
      const int sub = openat(fd, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (sub < 0) continue;
      RemoveEmptyBelow(sub);
      // Fails, as it should, for a directory that is not empty.
      unlinkat(fd, entry->d_name, AT_REMOVEDIR);
    }
  }
  close(fd);
}

}  // namespace

void RemoveEmptyDirectoriesBelow(int directoryFd, const char* path) {
  const int fd = openat(directoryFd, path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) RemoveEmptyBelow(fd);
}
