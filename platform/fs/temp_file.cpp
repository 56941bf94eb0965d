/*
 * Creates the temporary file with mkostemp, then widens its mode. If that second step fails, the
 * file is closed and deleted, so a failed call leaves nothing behind.
 */
#include "platform/fs/temp_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/fs/dos_names.h"

int CreateTempFile(const char* directory, const char* prefix, mode_t mode, char* pathOut,
                   size_t capacity) {
  const bool here = directory == nullptr || directory[0] == '\0';
  const int length = here ? snprintf(pathOut, capacity, "%sXXXXXX", prefix)
                          : snprintf(pathOut, capacity, "%s/%sXXXXXX", directory, prefix);
  // snprintf returns the length it needed, so a value at or above capacity means the path was cut
  // short.
  if (length < 0 || static_cast<size_t>(length) >= capacity) {
    if (capacity > 0) pathOut[0] = '\0';
    return -1;
  }
  const int fd = mkostemp(pathOut, O_CLOEXEC);
  if (fd < 0) return -1;
  if (fchmod(fd, ModeLessUmask(mode)) != 0) {
    close(fd);
    unlink(pathOut);
    return -1;
  }
  return fd;
}
