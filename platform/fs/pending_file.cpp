#include "platform/fs/pending_file.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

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

// Names path after the file, unless a file of that name exists.
int RenameNoReplace(const char* from, const char* to) {
  if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  if (link(from, to) != 0) return -1;
  return unlink(from);
}

}  // namespace

int PendingFile::Create(const char* directory, const char* prefix, mode_t mode) {
  Discard();
  const int fd = CreateTempFile(directory, prefix, mode, name_, sizeof name_);
  owned_ = fd >= 0;
  if (owned_) slot_ = Record(name_);
  return fd;
}

int PendingFile::Commit(int fd, const char* path, bool replace) {
  (void)fd;
  if (!owned_) return EBADF;
  if ((replace ? rename(name_, path) : RenameNoReplace(name_, path)) != 0) return errno;
  Forget(slot_);
  slot_ = -1;
  owned_ = false;
  return 0;
}

int PendingFile::Discard() {
  int error = 0;
  if (owned_ && unlink(name_) != 0 && errno != ENOENT) error = errno;
  Forget(slot_);
  slot_ = -1;
  owned_ = false;
  return error;
}

void RemovePendingFiles() {
  for (int i = 0; i < kSlots; ++i) {
    if (gInUse[i]) unlink(gNames[i]);
    gInUse[i] = 0;
  }
}
