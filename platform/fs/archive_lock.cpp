#include "platform/fs/archive_lock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

ArchiveLock::Result ArchiveLock::Acquire(const char* path, bool wait) {
  Release();
  for (;;) {
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? kMissing : kFailed;
    if (flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB)) != 0) {
      const int error = errno;
      close(fd);
      errno = error;
      return error == EWOULDBLOCK ? kBusy : kFailed;
    }
    // The holder before may have put a new archive in place as it let go:
    // then the lock is taken anew, on that one.
    struct stat locked, standing;
    if (fstat(fd, &locked) == 0 && stat(path, &standing) == 0 && locked.st_ino == standing.st_ino &&
        locked.st_dev == standing.st_dev) {
      fd_ = fd;
      return kHeld;
    }
    close(fd);
  }
}

int ArchiveLock::DuplicateFd() const { return fd_ >= 0 ? fcntl(fd_, F_DUPFD_CLOEXEC, 0) : -1; }

void ArchiveLock::Release() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}
