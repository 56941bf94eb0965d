#pragma once
#include <fcntl.h>
#include <stddef.h>
#include <stdio.h>
#include <string.h>
#include <sys/types.h>

// A new file that takes its real name only when it is complete. It is made
// in the directory it will end in, or in another one of the same file
// system (naming it never copies: across file systems Commit fails with
// EXDEV, and the file stays pending). Where the file system allows, it has
// no name at all until then (O_TMPFILE): a run killed even by SIGKILL leaves
// nothing behind. Elsewhere it is created under a marked temporary name
// (MarkedName) that is recorded until Commit, so that an interrupted run can
// delete it (RemovePendingFiles), and a later run one that SIGKILL left
// (RemoveStalePendingFiles); an object that goes away before Commit deletes
// that file. The caller owns the descriptor.
class PendingFile {
 public:
  PendingFile() = default;
  ~PendingFile() { Discard(); }
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  // Creates the file in directory (empty: the current one) with mode less
  // the umask; with allowUnnamed false always under a temporary name.
  // directory and prefix must stay valid while the file is pending.
  // Returns the descriptor (close-on-exec, for reading and writing), or -1;
  // name() then gives the name that was tried.
  int Create(const char* directory, const char* prefix, mode_t mode, bool allowUnnamed = true);
  // The same in the directory open as directoryFd, which the caller keeps
  // open while the file is pending; the paths given to Commit are then
  // relative to it. shownDirectory names it in name().
  int CreateAt(int directoryFd, const char* shownDirectory, const char* prefix, mode_t mode,
               bool allowUnnamed = true);

  // The temporary name for messages (after CreateAt without the directory);
  // for an unnamed file the pattern of the names it would have had
  // ("KVDXXXXXX").
  const char* name();
  bool unnamed() const { return unnamed_; }
  // The directory it was created in.
  const char* directory() const { return directory_; }

  // Give the complete file, still open as fd, its name path: its data is
  // flushed to the disk first, and path's directory after, so that a crash
  // cannot leave the name on an empty file. CommitNew needs the name to be
  // free; CommitReplacing replaces an existing file of that name in one
  // step (an unnamed file passes a marked name beside path for the rename
  // alone). Each returns 0, or the error number (of the flush or the
  // naming); the file stays pending on failure.
  int CommitNew(int fd, const char* path);
  int CommitReplacing(int fd, const char* path);
  // Either, as replace says.
  int Commit(int fd, const char* path, bool replace) {
    return replace ? CommitReplacing(fd, path) : CommitNew(fd, path);
  }

  // Deletes a named file unless it was committed (an unnamed one goes when
  // its descriptor is closed). 0 when nothing was left or it was deleted,
  // else the error number.
  int Discard();

 private:
  // The bookkeeping once the file has its name path, given the naming's
  // result.
  int Named(int result, const char* path);

  int directoryFd_ = AT_FDCWD;  // what the names are relative to
  const char* base_ = "";       // the directory part of the names
  const char* directory_ = "";
  const char* prefix_ = "";
  char name_[4096] = {};
  bool owned_ = false;    // a named file of this object's stands at name_
  bool unnamed_ = false;  // the file is an unnamed one, not yet linked
  int slot_ = -1;         // its record for RemovePendingFiles, -1 when none
};

// Deletes the recorded temporaries of every pending file. Async-signal-safe,
// for the interruption clean-up.
void RemovePendingFiles();

// A marked temporary name into out (room for kMarkedNameCapacity): prefix,
// "~", the process id, "~" and six varying hexadecimal digits, so that a
// later run can tell a name that a killed run left ("KVD~4711~09f3a2").
// base, when not empty, goes before it with a "/".
inline constexpr unsigned long kMarkedNameCapacity = 4096;
bool MarkedName(const char* base, const char* prefix, char* out);

// Once in each directory per process (call it before a temporary is made
// there): deletes the regular files of this user in the directory open as
// directoryFd whose marked name has prefix and whose process is gone, the
// leftovers of a run killed by SIGKILL. The programs that want it turn it
// on with EnableStalePendingCleanup; it is off by default.
void RemoveStalePendingFiles(int directoryFd, const char* base, const char* prefix);
void EnableStalePendingCleanup();

// Flushes the directory at path (empty: the current one; relative to the
// directory open as directoryFd) to the disk, so that a name just made or
// changed in it lasts a crash.
bool FlushDirectoryAt(int directoryFd, const char* path);
inline bool FlushDirectory(const char* path) { return FlushDirectoryAt(AT_FDCWD, path); }

// The directory part of path into out: "" for the current directory, "/"
// for a name at the root.
inline void DirectoryOfPath(const char* path, char* out, size_t capacity) {
  const char* slash = strrchr(path, '/');
  const size_t length = slash == nullptr ? 0
                        : slash == path  ? 1
                                         : static_cast<size_t>(slash - path);
  snprintf(out, capacity, "%.*s", static_cast<int>(length), path);
}
