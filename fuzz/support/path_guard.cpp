/*
 * Stands between the code under test and the file system calls that change entries. Each wrapper
 * works out the absolute path, has it compared with the allowed directory, and only then passes
 * the call on, so a refused call leaves the disk as it was. The check acts only while a GuardedRun
 * is alive and an allowed directory is set; at other times the wrappers just pass calls through.
 * This state is global and has no lock.
 */
#include "fuzz/support/path_guard.h"

#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "fuzz/support/fuzz_scratch.h"

namespace {

// Empty until the scratch directory exists and again after StopGuarding; either way Check lets
// everything through.
std::string gAllowed;
std::string gCurrentDirectory;  // the code under test does not change it
bool gActive = false;

std::string DirectoryOf(int dirfd) {
  if (dirfd == AT_FDCWD) return gCurrentDirectory;
  char link[64];
  char target[4096];
  // The kernel shows each open descriptor as a link to its path. If the link cannot be read, the
  // empty result makes Resolve treat the path as starting at the root.
  snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
  const ssize_t n = readlink(link, target, sizeof target - 1);
  if (n < 0) return "";
  // readlink adds no terminator, which is why it was offered one byte less than the buffer holds.
  target[n] = '\0';
  return target;
}

// The absolute path with "." and ".." components worked out, built in one
// string: each component is appended, a ".." cuts back to the last slash.
std::string Resolve(int dirfd, const char* path) {
  // Stays either empty or a path that begins with a slash and does not end in one, so the search
  // for the last slash in add succeeds whenever out is not empty. From "/t/fence/work", the path
  // "../x//./y" first cuts back to "/t/fence", then adds x, skips the empty part and the dot, and
  // ends as "/t/fence/x/y".
  std::string out;
  const std::string base = path[0] == '/' ? std::string() : DirectoryOf(dirfd);
  out.reserve(base.size() + std::strlen(path) + 1);
  auto add = [&out](const char* part, std::size_t length) {
    if (length == 0 || (length == 1 && part[0] == '.')) return;
    if (length == 2 && part[0] == '.' && part[1] == '.') {
      // At the root there is nothing to cut, so ".." stays there, as it does in the kernel.
      out.resize(out.empty() ? 0 : out.rfind('/'));
      return;
    }
    out.push_back('/');
    out.append(part, length);
  };
  auto addAll = [&add](const char* text) {
    for (const char* start = text;;) {
      const char* end = std::strchr(start, '/');
      if (end == nullptr) end = start + std::strlen(start);
      add(start, static_cast<std::size_t>(end - start));
      if (*end == '\0') return;
      start = end + 1;
    }
  };
  addAll(base.c_str());
  addAll(path);
  return out.empty() ? "/" : out;
}

// orItself: path names a directory to create an unnamed file in, which may
// be the scratch directory itself.
void Check(int dirfd, const char* path, const char* call, bool orItself = false) {
  // A null path goes straight on to the real call; utimensat, for one, takes it to mean the file
  // open as dirfd.
  if (!gActive || gAllowed.empty() || path == nullptr) return;
  const std::string resolved = Resolve(dirfd, path);
  if (orItself && resolved == gAllowed) return;
  // A matching beginning is not enough: with "/t/work" allowed, "/t/work2/a" is refused because a
  // 2 stands where the slash must be. "/t/work" itself is refused as too short, and this length
  // test comes first so that the index below stays within the text.
  if (resolved.size() <= gAllowed.size() || resolved.compare(0, gAllowed.size(), gAllowed) != 0 ||
      resolved[gAllowed.size()] != '/') {
    FuzzFailure(
        call, std::string("writes outside the scratch directory: ") + path + " (" + resolved + ")");
  }
}

// O_TMPFILE shares a bit with O_DIRECTORY on Linux, so it has to be compared whole; testing for
// any common bit would take the plain opening of a directory for a write.
bool Writes(int flags) {
  return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND)) != 0 ||
         (flags & O_TMPFILE) == O_TMPFILE;
}

// The terminal, opened for reading and writing keys, is no file of the run.
bool IsTerminal(const char* path) { return std::string(path) == "/dev/tty"; }

void CheckOpen(int dirfd, const char* path, int flags, const char* call) {
  if (Writes(flags) && !IsTerminal(path)) {
    Check(dirfd, path, call, (flags & O_TMPFILE) == O_TMPFILE);
  }
}

// The caller passes a mode only with these flags, and reading an argument that was not passed is
// undefined. The 0 used otherwise is ignored by the real call, which creates nothing then.
mode_t ModeArgument(int flags, va_list args) {
  return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(args, mode_t) : 0;
}

}  // namespace

void GuardWritesBelow(const std::string& directory) {
  // Setting this arms the check for the next GuardedRun; the directory must be absolute and free
  // of links, as it is compared as text.
  gAllowed = directory;
  char cwd[4096];
  gCurrentDirectory = getcwd(cwd, sizeof cwd) != nullptr ? cwd : "";
}

// Clears the directory rather than gActive, so that a later GuardedRun cannot turn the check on
// again.
void StopGuarding() { gAllowed.clear(); }

GuardedRun::GuardedRun() {
  FuzzScratch::Enter();  // makes the scratch directory the allowed one
  // Set only after Enter, whose first call creates directories above the allowed one.
  gActive = true;
}

// The flag is not counted: an inner GuardedRun would switch the check off for the rest of the
// outer one, so they must not be nested.
GuardedRun::~GuardedRun() { gActive = false; }

extern "C" {

// With --wrap=open the linker sends calls of open to __wrap_open and binds __real_open to the
// library's function. It matches plain symbol names, hence the C linkage.
int __real_open(const char* path, int flags, ...);
int __real_open64(const char* path, int flags, ...);
int __real_openat(int dirfd, const char* path, int flags, ...);
int __real_openat64(int dirfd, const char* path, int flags, ...);
int __real_creat(const char* path, mode_t mode);
int __real_mkdir(const char* path, mode_t mode);
int __real_mkdirat(int dirfd, const char* path, mode_t mode);
int __real_rename(const char* from, const char* to);
int __real_renameat(int fromfd, const char* from, int tofd, const char* to);
int __real_renameat2(int fromfd, const char* from, int tofd, const char* to, unsigned flags);
int __real_link(const char* from, const char* to);
int __real_linkat(int fromfd, const char* from, int tofd, const char* to, int flags);
int __real_symlink(const char* target, const char* path);
int __real_unlink(const char* path);
int __real_unlinkat(int dirfd, const char* path, int flags);
int __real_rmdir(const char* path);
int __real_utimensat(int dirfd, const char* path, const struct timespec times[2], int flags);
int __real_chmod(const char* path, mode_t mode);
int __real_mkstemp(char* pattern);
int __real_mkostemp(char* pattern, int flags);
int __real_truncate(const char* path, off_t length);
FILE* __real_fopen(const char* path, const char* mode);
int __real_remove(const char* path);

int __wrap_open(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeArgument(flags, args);
  va_end(args);
  CheckOpen(AT_FDCWD, path, flags, "open");
  return __real_open(path, flags, mode);
}

// The 64-bit variants are symbols of their own, so wrapping open alone would not catch calls made
// through them.
int __wrap_open64(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeArgument(flags, args);
  va_end(args);
  CheckOpen(AT_FDCWD, path, flags, "open64");
  return __real_open64(path, flags, mode);
}

// A relative path counts from dirfd here, so it is resolved against that directory; an absolute
// one ignores it.
int __wrap_openat(int dirfd, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeArgument(flags, args);
  va_end(args);
  CheckOpen(dirfd, path, flags, "openat");
  return __real_openat(dirfd, path, flags, mode);
}

int __wrap_openat64(int dirfd, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeArgument(flags, args);
  va_end(args);
  CheckOpen(dirfd, path, flags, "openat64");
  return __real_openat64(dirfd, path, flags, mode);
}

// creat has no flags to look at: it always opens for writing and empties the file.
int __wrap_creat(const char* path, mode_t mode) {
  Check(AT_FDCWD, path, "creat");
  return __real_creat(path, mode);
}

// Making the scratch directory itself, say with ".", aborts too, although the real call would only
// report that it exists.
int __wrap_mkdir(const char* path, mode_t mode) {
  Check(AT_FDCWD, path, "mkdir");
  return __real_mkdir(path, mode);
}

int __wrap_mkdirat(int dirfd, const char* path, mode_t mode) {
  Check(dirfd, path, "mkdirat");
  return __real_mkdirat(dirfd, path, mode);
}

// The old name disappears and the new one appears, so both must lie inside.
int __wrap_rename(const char* from, const char* to) {
  Check(AT_FDCWD, from, "rename");
  Check(AT_FDCWD, to, "rename");
  return __real_rename(from, to);
}

int __wrap_renameat(int fromfd, const char* from, int tofd, const char* to) {
  Check(fromfd, from, "renameat");
  Check(tofd, to, "renameat");
  return __real_renameat(fromfd, from, tofd, to);
}

// Checking both names also covers an exchange, where flags make each name take the other's place.
int __wrap_renameat2(int fromfd, const char* from, int tofd, const char* to, unsigned flags) {
  Check(fromfd, from, "renameat2");
  Check(tofd, to, "renameat2");
  return __real_renameat2(fromfd, from, tofd, to, flags);
}

// from keeps its entry and gains only a second name, so it may lie anywhere.
int __wrap_link(const char* from, const char* to) {
  Check(AT_FDCWD, to, "link");
  return __real_link(from, to);
}

// An unnamed temporary is named by linking its /proc/self/fd entry; only
// the new name matters.
int __wrap_linkat(int fromfd, const char* from, int tofd, const char* to, int flags) {
  Check(tofd, to, "linkat");
  return __real_linkat(fromfd, from, tofd, to, flags);
}

// target is mere text stored in the link and need not exist; only the place of the link counts.
int __wrap_symlink(const char* target, const char* path) {
  Check(AT_FDCWD, path, "symlink");
  return __real_symlink(target, path);
}

int __wrap_unlink(const char* path) {
  Check(AT_FDCWD, path, "unlink");
  return __real_unlink(path);
}

int __wrap_unlinkat(int dirfd, const char* path, int flags) {
  Check(dirfd, path, "unlinkat");
  return __real_unlinkat(dirfd, path, flags);
}

int __wrap_rmdir(const char* path) {
  Check(AT_FDCWD, path, "rmdir");
  return __real_rmdir(path);
}

int __wrap_utimensat(int dirfd, const char* path, const struct timespec times[2], int flags) {
  Check(dirfd, path, "utimensat");
  return __real_utimensat(dirfd, path, times, flags);
}

int __wrap_chmod(const char* path, mode_t mode) {
  Check(AT_FDCWD, path, "chmod");
  return __real_chmod(path, mode);
}

// Checked before the X characters are replaced. The replacements contain no slash, so the
// directory that was checked is the one used.
int __wrap_mkstemp(char* pattern) {
  Check(AT_FDCWD, pattern, "mkstemp");
  return __real_mkstemp(pattern);
}

int __wrap_mkostemp(char* pattern, int flags) {
  Check(AT_FDCWD, pattern, "mkostemp");
  return __real_mkostemp(pattern, flags);
}

int __wrap_truncate(const char* path, off_t length) {
  Check(AT_FDCWD, path, "truncate");
  return __real_truncate(path, length);
}

FILE* __wrap_fopen(const char* path, const char* mode) {
  if (mode != nullptr && mode[0] != 'r') Check(AT_FDCWD, path, "fopen");
  if (mode != nullptr && mode[0] == 'r' && mode[1] == '+') Check(AT_FDCWD, path, "fopen");
  return __real_fopen(path, mode);
}

// Deletes files as well as empty directories, so it needs the same check as unlink and rmdir.
int __wrap_remove(const char* path) {
  Check(AT_FDCWD, path, "remove");
  return __real_remove(path);
}

}  // extern "C"
