/*
 * Opens the running program's own file at kSfxArchiveOffset, closing the descriptor again if the
 * seek fails.
 */
#include "sfxstub/own_archive.h"

#include <fcntl.h>
#include <unistd.h>

#include "core/sfx_layout.h"

int OpenOwnArchive() {
  const int fd = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  if (lseek(fd, kSfxArchiveOffset, SEEK_SET) != static_cast<off_t>(kSfxArchiveOffset)) {
    close(fd);
    return -1;
  }
  return fd;
}
