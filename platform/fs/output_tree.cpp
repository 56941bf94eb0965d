#include "platform/fs/output_tree.h"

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
