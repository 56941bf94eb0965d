#pragma once
#include <stddef.h>
#include <sys/types.h>

// A new file that takes its real name only when it is complete. It is
// created under a temporary name (prefix and six random characters) in the
// directory it will end in, so that naming it never crosses file systems.
// Until Commit the temporary name is recorded, so that an interrupted run
// can delete it (RemovePendingFiles); an object that goes away before Commit
// deletes its file. The caller owns the descriptor.
class PendingFile {
 public:
  PendingFile() = default;
  ~PendingFile() { Discard(); }
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  // Creates the file in directory (empty: the current one) with mode less
  // the umask. Returns the descriptor (close-on-exec, for reading and
  // writing), or -1; name() then gives the name that was tried.
  int Create(const char* directory, const char* prefix, mode_t mode);

  // The temporary name, for messages.
  const char* name() const { return name_; }

  // Gives the complete file, open as fd, its name path; with replace an
  // existing file of that name is replaced, else the name must be free.
  // Returns 0, or the error number; the file stays temporary on failure.
  int Commit(int fd, const char* path, bool replace);

  // Deletes the file unless it was committed. 0 when nothing was left or it
  // was deleted, else the error number.
  int Discard();

 private:
  char name_[4096] = {};
  bool owned_ = false;  // a file of this object's stands at name_
  int slot_ = -1;       // its record for RemovePendingFiles, -1 when none
};

// Deletes the recorded temporaries of every pending file. Async-signal-safe,
// for the interruption clean-up.
void RemovePendingFiles();
