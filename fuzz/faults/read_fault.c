// Preloaded into a program under test: once more than KRYVOX_FAIL_READ_AFTER
// bytes have been read from files whose path contains KRYVOX_FAIL_READ_PATH,
// every further read of such a file fails with EIO, as a failing disk would.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

static atomic_llong gRead;

// Whether fd is a file the fault is meant for.
static int Targeted(int fd) {
  const char* pattern = getenv("KRYVOX_FAIL_READ_PATH");
  if (pattern == NULL || *pattern == '\0') return 0;
  char link[64];
  char path[4096];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = readlink(link, path, sizeof path - 1);
  if (n < 0) return 0;
  path[n] = '\0';
  return strstr(path, pattern) != NULL;
}

static long long Budget(void) {
  const char* after = getenv("KRYVOX_FAIL_READ_AFTER");
  return after != NULL ? atoll(after) : 0;
}

// The count to let through of a read of count bytes, or -1 when it fails.
static ssize_t Allowed(int fd, size_t count) {
  if (!Targeted(fd)) return (ssize_t)count;
  const long long before = atomic_fetch_add(&gRead, (long long)count);
  const long long budget = Budget();
  if (before >= budget) return -1;
  const long long left = budget - before;
  return left < (long long)count ? (ssize_t)left : (ssize_t)count;
}

typedef ssize_t (*ReadCall)(int, void*, size_t);
typedef ssize_t (*PreadCall)(int, void*, size_t, off_t);
typedef ssize_t (*ReadvCall)(int, const struct iovec*, int);

#define REAL(name, type) \
  static type real_##name; \
  if (real_##name == NULL) real_##name = (type)dlsym(RTLD_NEXT, #name)

ssize_t read(int fd, void* buffer, size_t count) {
  REAL(read, ReadCall);
  const ssize_t allowed = Allowed(fd, count);
  if (allowed < 0) {
    errno = EIO;
    return -1;
  }
  return real_read(fd, buffer, (size_t)allowed);
}

ssize_t pread(int fd, void* buffer, size_t count, off_t offset) {
  REAL(pread, PreadCall);
  const ssize_t allowed = Allowed(fd, count);
  if (allowed < 0) {
    errno = EIO;
    return -1;
  }
  return real_pread(fd, buffer, (size_t)allowed, offset);
}

ssize_t pread64(int fd, void* buffer, size_t count, off_t offset) {
  return pread(fd, buffer, count, offset);
}

ssize_t readv(int fd, const struct iovec* iov, int iovcnt) {
  REAL(readv, ReadvCall);
  if (Targeted(fd) && atomic_load(&gRead) >= Budget()) {
    errno = EIO;
    return -1;
  }
  return real_readv(fd, iov, iovcnt);
}
