#include "platform/fs/pending_file.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/fs/dos_names.h"
#include "platform/fs/interrupt_hold.h"
#include "platform/fs/temp_file.h"

namespace {

// Records of the temporaries in use; a record counts once its flag is set,
// so a signal handler never sees half a name.
constexpr int kSlots = 8;
char gNames[kSlots][4096];
volatile sig_atomic_t gInUse[kSlots];

int Record(const char* name) {
  for (int i = 0; i < kSlots; ++i) {
    if (gInUse[i]) continue;
    memcpy(gNames[i], name, strlen(name) + 1);
    gInUse[i] = 1;
    return i;
  }
  return -1;
}

void Forget(int slot) {
  if (slot >= 0) gInUse[slot] = 0;
}

const char* DirectoryOrHere(const char* directory) {
  return directory[0] != '\0' ? directory : ".";
}

// Names path after the file, unless a file of that name exists.
int RenameNoReplace(const char* from, const char* to) {
  if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  if (link(from, to) != 0) return -1;
  return unlink(from);
}

// Links the unnamed file open as fd under path; fails when path exists.
int LinkUnnamed(int fd, const char* path) {
  char self[64];
  snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
  return linkat(AT_FDCWD, self, AT_FDCWD, path, AT_SYMLINK_FOLLOW);
}

// Links the unnamed file under a fresh name beside path and renames that
// over path, so that an existing file is replaced in one step. The fresh
// name is reserved as an empty file first, then taken over; an interruption
// waits until it is gone again.
int LinkReplacing(int fd, const char* prefix, const char* path) {
  char directory[4096], temporary[4200];
  DirectoryOfPath(path, directory, sizeof directory);
  InterruptHold hold;
  const int reserved = CreateTempFile(directory, prefix, 0600, temporary, sizeof temporary);
  if (reserved < 0) return -1;
  close(reserved);
  if (unlink(temporary) != 0 || LinkUnnamed(fd, temporary) != 0) return -1;
  if (rename(temporary, path) == 0) return 0;
  const int error = errno;
  unlink(temporary);
  errno = error;
  return -1;
}

}  // namespace

int PendingFile::Create(const char* directory, const char* prefix, mode_t mode, bool allowUnnamed) {
  Discard();
  directory_ = directory;
  prefix_ = prefix;
  // An unnamed file is named later through /proc/self/fd; without /proc it
  // could never get a name.
  if (allowUnnamed && access("/proc/self/fd", X_OK) == 0) {
    const int fd = open(DirectoryOrHere(directory), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) {
      if (fchmod(fd, ModeLessUmask(mode)) == 0) {
        unnamed_ = true;
        return fd;
      }
      close(fd);
    }
  }
  const int fd = CreateTempFile(directory, prefix, mode, name_, sizeof name_);
  owned_ = fd >= 0;
  if (owned_) slot_ = Record(name_);
  return fd;
}

const char* PendingFile::name() {
  if (unnamed_) {
    snprintf(name_, sizeof name_, directory_[0] != '\0' ? "%s/%sXXXXXX" : "%s%sXXXXXX", directory_,
             prefix_);
  }
  return name_;
}

int PendingFile::Named(int result, const char* path) {
  if (result != 0) return errno;
  Forget(slot_);
  slot_ = -1;
  owned_ = false;
  unnamed_ = false;
  // The name is in place; a directory that cannot be flushed leaves it to
  // the system's own writing back.
  char directory[4096];
  DirectoryOfPath(path, directory, sizeof directory);
  FlushDirectory(directory);
  return 0;
}

int PendingFile::CommitNew(int fd, const char* path) {
  if (!owned_ && !unnamed_) return EBADF;
  if (fsync(fd) != 0) return errno;
  return Named(unnamed_ ? LinkUnnamed(fd, path) : RenameNoReplace(name_, path), path);
}

int PendingFile::CommitReplacing(int fd, const char* path) {
  if (!owned_ && !unnamed_) return EBADF;
  if (fsync(fd) != 0) return errno;
  if (!unnamed_) return Named(rename(name_, path), path);
  int result = LinkUnnamed(fd, path);
  if (result != 0 && errno == EEXIST) result = LinkReplacing(fd, prefix_, path);
  return Named(result, path);
}

int PendingFile::Discard() {
  int error = 0;
  if (owned_ && unlink(name_) != 0 && errno != ENOENT) error = errno;
  Forget(slot_);
  slot_ = -1;
  owned_ = false;
  unnamed_ = false;
  return error;
}

void RemovePendingFiles() {
  for (int i = 0; i < kSlots; ++i) {
    if (gInUse[i]) unlink(gNames[i]);
    gInUse[i] = 0;
  }
}

bool FlushDirectory(const char* path) {
  const int fd = open(DirectoryOrHere(path), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool flushed = fsync(fd) == 0;
  close(fd);
  return flushed;
}
