#pragma once
#include <stdint.h>
#include <sys/types.h>

// File operations on names exactly as they stand on disk (no DOS name rules;
// see dos_names.h for those). Each returns false, or -1, with errno set on
// failure.

// open(2), close-on-exec; At: relative to the directory open as
// directoryFd.
int OpenFile(const char* path, int flags, mode_t mode = 0);
int OpenFileAt(int directoryFd, const char* path, int flags);
bool DeleteFileAt(int directoryFd, const char* path);
bool RenameFileAt(int directoryFd, const char* from, const char* to);
bool RemoveDirectoryAt(int directoryFd, const char* path);
bool DeleteFile(const char* path);
bool RenameFile(const char* from, const char* to);
bool MakeDirectory(const char* path);
bool RemoveDirectory(const char* path);

// What stands at a path (a final symlink not followed); At: relative to
// the directory open as directoryFd.
enum class EntryKind { kNone, kFile, kDirectory, kOther };
EntryKind KindOfAt(int directoryFd, const char* path);
EntryKind KindOf(const char* path);
EntryKind KindOfFd(int fd);

// Whether the entry at path (relative to the directory open as
// directoryFd) is a regular file this process may write, and not the one
// open as keptFd (when not negative).
bool IsWritableFileAt(int directoryFd, const char* path, int keptFd = -1);
bool IsWritableFile(const char* path);

// Gives the new file open as fd what the regular file it is to replace, name
// in the directory open as directoryFd (AT_FDCWD: the current one), has: its
// permission bits, 0777 at most (never set-user-id, set-group-id or sticky,
// which would hand the new contents the old file's rights), and its owner
// and group where this process may give them (as root), so that the owner
// keeps the file. Without such
// a file the new one gets fallback.
bool AdoptReplacedFile(int fd, int directoryFd, const char* name, mode_t fallback);
bool SetFileMode(int fd, mode_t mode);

// The identity of a file, to tell whether two names reach the same one.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};
bool IdentityOf(const char* path, FileIdentity* identity);  // a final symlink not followed
bool IdentityOfFd(int fd, FileIdentity* identity);

// Modification time of an open file in Unix seconds.
bool FileTimeOfFd(int fd, int64_t* unixTime);

// Forces a file's data (and what is needed to read it back) to the disk.
bool FlushFileData(int fd);

// Starts writing the open file's data to the disk without waiting for it, so
// that a later FlushFileData of a large file has little left to do.
void StartWriteback(int fd);
