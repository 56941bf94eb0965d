// The file, clock and process calls of the stub's sources, one system call
// each, with the descriptor-relative forms beside the plain ones.
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "sfxstub/runtime/system_call.h"

extern "C" {

int openat(int directory, const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const int mode = (flags & (O_CREAT | __O_TMPFILE)) != 0 ? va_arg(arguments, int) : 0;
  va_end(arguments);
  return static_cast<int>(SystemCall(SYS_openat, directory, Arg(path), flags, mode));
}

int open(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const int mode = (flags & (O_CREAT | __O_TMPFILE)) != 0 ? va_arg(arguments, int) : 0;
  va_end(arguments);
  return openat(AT_FDCWD, path, flags, mode);
}

int fcntl(int fd, int command, ...) {
  va_list arguments;
  va_start(arguments, command);
  const long argument = va_arg(arguments, long);
  va_end(arguments);
  return static_cast<int>(SystemCall(SYS_fcntl, fd, command, argument));
}

int dup(int fd) __THROW { return static_cast<int>(SystemCall(SYS_dup, fd)); }

int dup2(int fd, int to) __THROW { return static_cast<int>(SystemCall(SYS_dup2, fd, to)); }

int fchdir(int fd) __THROW { return static_cast<int>(SystemCall(SYS_fchdir, fd)); }

pid_t getpid() __THROW { return static_cast<pid_t>(RawSystemCall(SYS_getpid)); }

int close(int fd) { return static_cast<int>(SystemCall(SYS_close, fd)); }

ssize_t read(int fd, void* buffer, size_t count) {
  return SystemCall(SYS_read, fd, Arg(buffer), static_cast<long>(count));
}

ssize_t write(int fd, const void* buffer, size_t count) {
  return SystemCall(SYS_write, fd, Arg(buffer), static_cast<long>(count));
}

ssize_t pread(int fd, void* buffer, size_t count, off_t offset) {
  return SystemCall(SYS_pread64, fd, Arg(buffer), static_cast<long>(count), offset);
}

ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) {
  return SystemCall(SYS_pwrite64, fd, Arg(buffer), static_cast<long>(count), offset);
}

off_t lseek(int fd, off_t offset, int whence) __THROW {
  return SystemCall(SYS_lseek, fd, offset, whence);
}

int fsync(int fd) { return static_cast<int>(SystemCall(SYS_fsync, fd)); }

int fdatasync(int fd) { return static_cast<int>(SystemCall(SYS_fdatasync, fd)); }

int sync_file_range(int fd, off_t offset, off_t count, unsigned int flags) {
  return static_cast<int>(SystemCall(SYS_sync_file_range, fd, offset, count, flags));
}

int ftruncate(int fd, off_t length) __THROW {
  return static_cast<int>(SystemCall(SYS_ftruncate, fd, length));
}

int fchmod(int fd, mode_t mode) __THROW {
  return static_cast<int>(SystemCall(SYS_fchmod, fd, mode));
}

int utimensat(int directory, const char* path, const struct timespec times[2], int flags) __THROW {
  return static_cast<int>(SystemCall(SYS_utimensat, directory, Arg(path), Arg(times), flags));
}

int futimens(int fd, const struct timespec times[2]) __THROW {
  return static_cast<int>(SystemCall(SYS_utimensat, fd, 0, Arg(times), 0));
}

int fstat(int fd, struct stat* status) __THROW {
  return static_cast<int>(SystemCall(SYS_fstat, fd, Arg(status)));
}

int fstatat(int directory, const char* path, struct stat* status, int flags) __THROW {
  return static_cast<int>(SystemCall(SYS_newfstatat, directory, Arg(path), Arg(status), flags));
}

int lstat(const char* path, struct stat* status) __THROW {
  return fstatat(AT_FDCWD, path, status, AT_SYMLINK_NOFOLLOW);
}

int stat(const char* path, struct stat* status) __THROW {
  return fstatat(AT_FDCWD, path, status, 0);
}

int linkat(int fromDirectory, const char* from, int toDirectory, const char* to,
           int flags) __THROW {
  return static_cast<int>(
      SystemCall(SYS_linkat, fromDirectory, Arg(from), toDirectory, Arg(to), flags));
}

int link(const char* from, const char* to) __THROW {
  return linkat(AT_FDCWD, from, AT_FDCWD, to, 0);
}

int mkdirat(int directory, const char* path, mode_t mode) __THROW {
  return static_cast<int>(SystemCall(SYS_mkdirat, directory, Arg(path), mode));
}

int mkdir(const char* path, mode_t mode) __THROW { return mkdirat(AT_FDCWD, path, mode); }

int renameat2(int fromDirectory, const char* from, int toDirectory, const char* to,
              unsigned int flags) __THROW {
  return static_cast<int>(
      SystemCall(SYS_renameat2, fromDirectory, Arg(from), toDirectory, Arg(to), flags));
}

int renameat(int fromDirectory, const char* from, int toDirectory, const char* to) __THROW {
  return static_cast<int>(SystemCall(SYS_renameat, fromDirectory, Arg(from), toDirectory, Arg(to)));
}

int rename(const char* from, const char* to) __THROW {
  return renameat(AT_FDCWD, from, AT_FDCWD, to);
}

int unlinkat(int directory, const char* path, int flags) __THROW {
  return static_cast<int>(SystemCall(SYS_unlinkat, directory, Arg(path), flags));
}

int unlink(const char* path) __THROW { return unlinkat(AT_FDCWD, path, 0); }

// The system call has no flags, which the C library does in its own code; a
// caller that asks with some is refused instead of answered wrongly.
int faccessat(int directory, const char* path, int mode, int flags) __THROW {
  if (flags != 0) {
    errno = EINVAL;
    return -1;
  }
  return static_cast<int>(SystemCall(SYS_faccessat, directory, Arg(path), mode));
}

int access(const char* path, int mode) __THROW { return faccessat(AT_FDCWD, path, mode, 0); }

int fchown(int fd, uid_t owner, gid_t group) __THROW {
  return static_cast<int>(SystemCall(SYS_fchown, fd, owner, group));
}

ssize_t getdents64(int fd, void* buffer, size_t length) __THROW {
  return SystemCall(SYS_getdents64, fd, Arg(buffer), static_cast<long>(length));
}

uid_t geteuid() __THROW { return static_cast<uid_t>(RawSystemCall(SYS_geteuid)); }

int kill(pid_t pid, int number) __THROW {
  return static_cast<int>(SystemCall(SYS_kill, pid, number));
}

mode_t umask(mode_t mask) __THROW { return static_cast<mode_t>(RawSystemCall(SYS_umask, mask)); }

int clock_gettime(clockid_t clock, struct timespec* now) __THROW {
  return static_cast<int>(SystemCall(SYS_clock_gettime, clock, Arg(now)));
}

ssize_t getrandom(void* buffer, size_t length, unsigned int flags) {
  return SystemCall(SYS_getrandom, Arg(buffer), static_cast<long>(length), flags);
}

// Six letters from the clock, the process and a counter, tried until a name
// is free; the file is created only if no file of that name exists.
int mkostemp(char* name, int flags) {
  static unsigned long counter;
  size_t length = 0;
  while (name[length] != '\0') ++length;
  if (length < 6) {
    errno = EINVAL;
    return -1;
  }
  char* letters = name + length - 6;
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (int attempt = 0; attempt < 10000; ++attempt) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    unsigned long mix = static_cast<unsigned long>(now.tv_nsec) ^
                        (static_cast<unsigned long>(RawSystemCall(SYS_getpid)) << 32) ^
                        (++counter * 0x9E3779B97F4A7C15ul);
    for (int i = 0; i < 6; ++i, mix /= 62) letters[i] = kLetters[mix % 62];
    const int fd = open(name, flags | O_RDWR | O_CREAT | O_EXCL, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // extern "C"
