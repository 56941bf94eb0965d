/*
 * Writes the embedded stub image to a descriptor that the caller owns and keeps open.
 */
#include "kvxsfx/kvxsfx.h"

#include <errno.h>
#include <unistd.h>

#include "sfxstub/stub_image.h"

#define KVXSFX_EXPORT __attribute__((visibility("default")))

extern "C" KVXSFX_EXPORT int32_t SFXFILE(int fd) {
  ssize_t written;
  // Only a write interrupted before any byte went out is repeated; a short count goes back to the
  // caller as it is.
  do {
    written = write(fd, kStubImage, sizeof(kStubImage));
  } while (written < 0 && errno == EINTR);
  return written < 0 ? -1 : static_cast<int32_t>(written);
}

extern "C" KVXSFX_EXPORT int WEP(int /*exitType*/) { return 1; }
