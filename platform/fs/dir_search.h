#pragma once
#include <stdint.h>

#include "platform/fs/dos_attributes.h"

// One entry found by a directory search.
struct DirEntry {
  char name[256];        // the name as it stands on disk, real case
  unsigned attributes;   // DOS attribute bits (dos_attributes.h)
  int64_t size;          // bytes, 0 for directories
  int64_t modifiedTime;  // modification time, Unix seconds
};

// Find-first/next over one directory with a DOS search attribute mask:
// ordinary files (read-only and archive included) are always found; hidden,
// system and directory entries only when their bit is in the mask. "." and
// ".." are never returned. Entries come in directory order.
class DirSearch {
 public:
  DirSearch() = default;
  ~DirSearch();
  DirSearch(const DirSearch&) = delete;
  DirSearch& operator=(const DirSearch&) = delete;

  // Starts a search of directory (empty means the current one). False when
  // it cannot be read; Next then finds nothing. With typeOnly the entries
  // carry only the kind and hidden bits (no read-only bit, size or time),
  // taken from the directory itself where the file system gives them, which
  // saves a stat per entry on large walks.
  bool Open(const char* directory, unsigned attributeMask, bool typeOnly = false);
  // The next entry that passes the mask; false at the end.
  bool Next(DirEntry* entry);
  void Close();

 private:
  void* dir_ = nullptr;  // DIR*
  unsigned mask_ = 0;
  bool typeOnly_ = false;
};

// The entry at path itself, as a search would report it (a final symlink is
// not followed); false when there is none. The name is the last component.
bool GetDirEntry(const char* path, DirEntry* entry);
