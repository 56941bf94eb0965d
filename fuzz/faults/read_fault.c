// Preloaded into a program under test: once more than KRYVOX_FAIL_READ_AFTER
// bytes have been read from files whose path contains KRYVOX_FAIL_READ_PATH,
// the read that would deliver them fails with EIO, and so does every later
// read of such a file, as a failing disk would. Reaching the end of a file
// is no failure, so a budget of at least the bytes a run reads lets it pass.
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
static atomic_int gFailed;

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

// The result of a read of a targeted file that delivered got bytes.
static ssize_t Checked(ssize_t got) {
  if (atomic_load(&gFailed)) got = -1;
  if (got > 0 && atomic_fetch_add(&gRead, (long long)got) + got > Budget()) {
    atomic_store(&gFailed, 1);
    got = -1;
  }
  if (got < 0) errno = EIO;
  return got;
}

typedef ssize_t (*ReadCall)(int, void*, size_t);
typedef ssize_t (*PreadCall)(int, void*, size_t, off_t);
typedef ssize_t (*ReadvCall)(int, const struct iovec*, int);

#define REAL(name, type) \
  static type real_##name; \
  if (real_##name == NULL) real_##name = (type)dlsym(RTLD_NEXT, #name)

ssize_t read(int fd, void* buffer, size_t count) {
  REAL(read, ReadCall);
  const ssize_t got = real_read(fd, buffer, count);
  return Targeted(fd) ? Checked(got) : got;
}

ssize_t pread(int fd, void* buffer, size_t count, off_t offset) {
  REAL(pread, PreadCall);
  const ssize_t got = real_pread(fd, buffer, count, offset);
  return Targeted(fd) ? Checked(got) : got;
}

ssize_t pread64(int fd, void* buffer, size_t count, off_t offset) {
  return pread(fd, buffer, count, offset);
}

ssize_t readv(int fd, const struct iovec* iov, int iovcnt) {
  REAL(readv, ReadvCall);
  const ssize_t got = real_readv(fd, iov, iovcnt);
  return Targeted(fd) ? Checked(got) : got;
}
