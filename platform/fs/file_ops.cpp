#include "platform/fs/file_ops.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

int OpenFile(const char* path, int flags, mode_t mode) {
  return open(path, flags | O_CLOEXEC, mode);
}

bool DeleteFile(const char* path) { return unlink(path) == 0; }

bool RenameFile(const char* from, const char* to) { return rename(from, to) == 0; }

bool MakeDirectory(const char* path) { return mkdir(path, 0777) == 0; }

bool RemoveDirectory(const char* path) { return rmdir(path) == 0; }

namespace {

EntryKind KindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return EntryKind::kFile;
  if (S_ISDIR(mode)) return EntryKind::kDirectory;
  return EntryKind::kOther;
}

}  // namespace

EntryKind KindOf(const char* path) {
  struct stat st;
  return lstat(path, &st) == 0 ? KindOfMode(st.st_mode) : EntryKind::kNone;
}

EntryKind KindOfFd(int fd) {
  struct stat st;
  return fstat(fd, &st) == 0 ? KindOfMode(st.st_mode) : EntryKind::kNone;
}

bool IsWritableFile(const char* path, int keptFd) {
  struct stat st, kept;
  if (lstat(path, &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & S_IWUSR) == 0) return false;
  if (keptFd >= 0 && fstat(keptFd, &kept) == 0 && kept.st_ino == st.st_ino &&
      kept.st_dev == st.st_dev) {
    return false;
  }
  return access(path, W_OK) == 0;
}

bool AdoptReplacedFile(int fd, int directoryFd, const char* name, mode_t fallback) {
  struct stat old;
  if (fstatat(directoryFd, name, &old, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(old.st_mode)) {
    return fchmod(fd, fallback) == 0;
  }
  if (geteuid() == 0 && fchown(fd, old.st_uid, old.st_gid) != 0) return false;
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

void StartWriteback(int fd) { sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE); }
