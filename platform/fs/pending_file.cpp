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

namespace {

// Records of the temporaries in use; a record counts once its flag is set,
// so a signal handler never sees half a name.
constexpr int kSlots = 8;
char gNames[kSlots][kMarkedNameCapacity];
int gDirectories[kSlots];
volatile sig_atomic_t gInUse[kSlots];

int Record(int directoryFd, const char* name) {
  for (int i = 0; i < kSlots; ++i) {
    if (gInUse[i]) continue;
    memcpy(gNames[i], name, strlen(name) + 1);
    gDirectories[i] = directoryFd;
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

// Names path after the file from, both relative to directoryFd, unless a
// file of that name exists.
int RenameNoReplace(int directoryFd, const char* from, const char* to) {
  if (renameat2(directoryFd, from, directoryFd, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  if (linkat(directoryFd, from, directoryFd, to, 0) != 0) return -1;
  return unlinkat(directoryFd, from, 0);
}

// Links the unnamed file open as fd under path (relative to directoryFd);
// fails when path exists.
int LinkUnnamed(int fd, int directoryFd, const char* path) {
  char self[64];
  snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
  return linkat(AT_FDCWD, self, directoryFd, path, AT_SYMLINK_FOLLOW);
}

// Links the unnamed file under a fresh marked name beside path and renames
// that over path, so that an existing file is replaced in one step: the
// marked name stands for the rename alone, and an interruption waits until
// it is gone again.
int LinkReplacing(int fd, int directoryFd, const char* prefix, const char* path) {
  char directory[kMarkedNameCapacity], passing[kMarkedNameCapacity];
  DirectoryOfPath(path, directory, sizeof directory);
  InterruptHold hold;
  for (int tries = 0; tries < 100; ++tries) {
    if (!MarkedName(directory, prefix, passing)) return -1;
    if (LinkUnnamed(fd, directoryFd, passing) == 0) break;
    if (errno != EEXIST) return -1;
  }
  if (renameat(directoryFd, passing, directoryFd, path) == 0) return 0;
  const int error = errno;
  unlinkat(directoryFd, passing, 0);
  errno = error;
  return -1;
}

}  // namespace

void (*gStalePendingCleanup)(int, const char*, const char*) = nullptr;

void EnableStalePendingCleanup() { gStalePendingCleanup = RemoveStalePendingFiles; }

int PendingFile::Create(const char* directory, const char* prefix, mode_t mode, bool allowUnnamed) {
  return CreateAt(AT_FDCWD, directory, prefix, mode, allowUnnamed);
}

int PendingFile::CreateAt(int directoryFd, const char* shownDirectory, const char* prefix,
                          mode_t mode, bool allowUnnamed) {
  Discard();
  directoryFd_ = directoryFd;
  directory_ = shownDirectory;
  base_ = directoryFd == AT_FDCWD ? shownDirectory : "";
  prefix_ = prefix;
  if (gStalePendingCleanup) gStalePendingCleanup(directoryFd_, base_, prefix);
  int fd = -1;
  // An unnamed file is named later through /proc/self/fd; without /proc it
  // could never get a name.
  if (allowUnnamed && access("/proc/self/fd", X_OK) == 0) {
    fd = openat(directoryFd_, DirectoryOrHere(base_), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  }
  unnamed_ = fd >= 0;
  // Else a fresh marked name, created exclusively.
  for (int tries = 0; fd < 0 && tries < 100 && MarkedName(base_, prefix, name_); ++tries) {
    fd = openat(directoryFd_, name_, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) break;
  }
  owned_ = !unnamed_ && fd >= 0;
  if (owned_) slot_ = Record(directoryFd_, name_);
  if (fd >= 0 && fchmod(fd, ModeLessUmask(mode)) != 0) {
    close(fd);
    Discard();
    return -1;
  }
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
  FlushDirectoryAt(directoryFd_, directory);
  return 0;
}

int PendingFile::CommitNew(int fd, const char* path) {
  if (!owned_ && !unnamed_) return EBADF;
  if (fsync(fd) != 0) return errno;
  return Named(
      unnamed_ ? LinkUnnamed(fd, directoryFd_, path) : RenameNoReplace(directoryFd_, name_, path),
      path);
}

int PendingFile::CommitReplacing(int fd, const char* path) {
  if (!owned_ && !unnamed_) return EBADF;
  if (fsync(fd) != 0) return errno;
  if (!unnamed_) return Named(renameat(directoryFd_, name_, directoryFd_, path), path);
  int result = LinkUnnamed(fd, directoryFd_, path);
  if (result != 0 && errno == EEXIST) result = LinkReplacing(fd, directoryFd_, prefix_, path);
  return Named(result, path);
}

int PendingFile::Discard() {
  int error = 0;
  if (owned_ && unlinkat(directoryFd_, name_, 0) != 0 && errno != ENOENT) error = errno;
  Forget(slot_);
  slot_ = -1;
  owned_ = false;
  unnamed_ = false;
  return error;
}

void RemovePendingFiles() {
  for (int i = 0; i < kSlots; ++i) {
    if (gInUse[i]) unlinkat(gDirectories[i], gNames[i], 0);
    gInUse[i] = 0;
  }
}

bool MarkedName(const char* base, const char* prefix, char* out) {
  // Unique with O_EXCL and the retries; the stack address (placed at random
  // by the loader) and a counter vary the six hexadecimal digits.
  static unsigned long state;
  state = (state + reinterpret_cast<unsigned long>(&out)) * 0x5851F42D4C957F2DUL + 1;
  const int length =
      snprintf(out, kMarkedNameCapacity, "%s%s%s~%u~%06lx", base, base[0] != '\0' ? "/" : "",
               prefix, static_cast<unsigned>(getpid()), (state >> 24) & 0xFFFFFF);
  return length < static_cast<int>(kMarkedNameCapacity);
}

bool FlushDirectoryAt(int directoryFd, const char* path) {
  const int fd = openat(directoryFd, DirectoryOrHere(path), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool flushed = fsync(fd) == 0;
  close(fd);
  return flushed;
}
