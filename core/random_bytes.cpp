/*
 * Fills a buffer from getrandom, looping because one call may deliver fewer bytes than asked for.
 */
#include "core/random_bytes.h"

#include <errno.h>
#include <sys/random.h>

bool FillRandomBytes(unsigned char* out, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = getrandom(out + done, count - done, 0);
    // Interrupted by a signal: nothing was delivered, so ask again.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}
