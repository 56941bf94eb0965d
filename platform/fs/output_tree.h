#pragma once
#include <fcntl.h>
#include <stddef.h>

// The directory an output file of a decryption goes in, below the current
// directory, held open by its descriptor from the walk on: every later step
// (the checks of an existing file, the temporary, its naming) works
// relative to that descriptor, so that a directory of the tree swapped for
// a symbolic link meanwhile cannot lead a file out of the tree.
class OutputDirectory {
 public:
  enum Walk { kOpened, kMissing, kRefused };

  OutputDirectory() = default;
  ~OutputDirectory();
  OutputDirectory(const OutputDirectory&) = delete;
  OutputDirectory& operator=(const OutputDirectory&) = delete;

  // Walks the directories of path (relative, "/" between them; its last
  // component, the file, is not looked at): each is opened relative to its
  // parent's descriptor, without following a symbolic link, so that neither
  // a link nor a file on the way is ever passed. Without create the walk
  // ends at the first that does not exist yet (kMissing: neither does the
  // file); with create that one and the rest are made, each relative to its
  // parent. kRefused when one is not a directory, or cannot be opened or
  // made. After kOpened, fd() is the last directory (AT_FDCWD when path has
  // no directory part) and name() path's last component. path is restored
  // before return and must stay while name() is used. The walk starts in
  // the directory open as from (AT_FDCWD: the current one), which stays the
  // caller's.
  Walk Open(char* path, bool create, int from = AT_FDCWD);
  // The same without create for a path whose first chosenLength bytes name
  // a directory the user chose ("" for the current one): that one is
  // opened as named, links and all; every directory below it as Open does.
  Walk OpenBelow(char* path, size_t chosenLength);

  int fd() const { return fd_; }
  const char* name() const { return name_; }

 private:
  void Close();

  int chosen_ = -1;  // the chosen directory of OpenBelow, this object's
  int from_ = AT_FDCWD;
  int fd_ = AT_FDCWD;
  char* name_ = nullptr;
};

// Removes every empty directory below the directory path (relative to the
// one open as directoryFd), depth first, so that one holding only empty
// ones goes too; that directory itself stays. Each is opened relative to
// its parent without following a link and removed relative to it, so that
// a directory swapped for a link meanwhile leads nowhere. Hidden entries (a
// name beginning with ".") are not visited. Failures are ignored.
void RemoveEmptyDirectoriesBelow(int directoryFd, const char* path);
