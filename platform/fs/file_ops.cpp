#include "platform/fs/file_ops.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

int OpenFile(const char* path, int flags, mode_t mode) {
  return openat(AT_FDCWD, path, flags | O_CLOEXEC, mode);
}

int OpenFileAt(int directoryFd, const char* path, int flags) {
  return openat(directoryFd, path, flags | O_CLOEXEC);
}

bool DeleteFileAt(int directoryFd, const char* path) { return unlinkat(directoryFd, path, 0) == 0; }

bool RenameFileAt(int directoryFd, const char* from, const char* to) {
  return renameat(directoryFd, from, directoryFd, to) == 0;
}

bool RemoveDirectoryAt(int directoryFd, const char* path) {
  return unlinkat(directoryFd, path, AT_REMOVEDIR) == 0;
}

bool DeleteFile(const char* path) { return unlinkat(AT_FDCWD, path, 0) == 0; }

bool RenameFile(const char* from, const char* to) {
  return renameat(AT_FDCWD, from, AT_FDCWD, to) == 0;
}

bool MakeDirectory(const char* path) { return mkdirat(AT_FDCWD, path, 0777) == 0; }

bool RemoveDirectory(const char* path) { return rmdir(path) == 0; }

namespace {

EntryKind KindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return EntryKind::kFile;
  if (S_ISDIR(mode)) return EntryKind::kDirectory;
  return EntryKind::kOther;
}

}  // namespace

EntryKind KindOfAt(int directoryFd, const char* path) {
  struct stat st;
  return fstatat(directoryFd, path, &st, AT_SYMLINK_NOFOLLOW) == 0 ? KindOfMode(st.st_mode)
                                                                   : EntryKind::kNone;
}

EntryKind KindOf(const char* path) { return KindOfAt(AT_FDCWD, path); }

EntryKind KindOfFd(int fd) {
  struct stat st;
  return fstat(fd, &st) == 0 ? KindOfMode(st.st_mode) : EntryKind::kNone;
}

bool IsWritableFileAt(int directoryFd, const char* path, int keptFd) {
  struct stat st, kept;
  if (fstatat(directoryFd, path, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
      (st.st_mode & S_IWUSR) == 0) {
    return false;
  }
  if (keptFd >= 0 && fstat(keptFd, &kept) == 0 && kept.st_ino == st.st_ino &&
      kept.st_dev == st.st_dev) {
    return false;
  }
  return faccessat(directoryFd, path, W_OK, 0) == 0;
}

bool IsWritableFile(const char* path) { return IsWritableFileAt(AT_FDCWD, path); }

bool AdoptReplacedFile(int fd, int directoryFd, const char* name, mode_t fallback) {
  struct stat old;
  if (fstatat(directoryFd, name, &old, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(old.st_mode)) {
    return fchmod(fd, fallback) == 0;
  }
  // Root keeps the owner; for anyone else this changes at most the group
  // to one of theirs, or fails and changes nothing.
  (void)!fchown(fd, old.st_uid, old.st_gid);
  return fchmod(fd, old.st_mode & 0777) == 0;
}

bool SetFileMode(int fd, mode_t mode) { return fchmod(fd, mode) == 0; }

bool IdentityOf(const char* path, FileIdentity* identity) {
  struct stat st;
  if (lstat(path, &st) != 0) return false;
  *identity = {st.st_dev, st.st_ino};
  return true;
}

bool IdentityOfFd(int fd, FileIdentity* identity) {
  struct stat st;
  if (fstat(fd, &st) != 0) return false;
  *identity = {st.st_dev, st.st_ino};
  return true;
}

bool FileTimeOfFd(int fd, int64_t* unixTime) {
  struct stat st;
  if (fstat(fd, &st) != 0) return false;
  *unixTime = st.st_mtime;
  return true;
}

bool FlushFileData(int fd) { return fsync(fd) == 0; }

// A length of zero means up to the end of the file. The result is dropped because this only gets
// writing started; the later flush reports errors.
void StartWriteback(int fd) { sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE); }
