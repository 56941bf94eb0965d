/*
 * Lists a directory one entry per call, filtered by DOS attributes. Open stores the mask and mode
 * and holds the directory stream that Next advances and Close releases; opening again closes the
 * earlier search first. An entry that cannot be examined, or whose name does not fit, is skipped
 * without ending the search. GetDirEntry fills the same structure for a single path.
 */
#include "platform/fs/dir_search.h"

#include <dirent.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>

DirSearch::~DirSearch() { Close(); }

bool DirSearch::Open(const char* directory, unsigned attributeMask, bool typeOnly) {
  Close();
  mask_ = attributeMask;
  typeOnly_ = typeOnly;
  dir_ = opendir(directory[0] != '\0' ? directory : ".");
  return dir_ != nullptr;
}

bool DirSearch::Next(DirEntry* entry) {
  if (dir_ == nullptr) return false;
  DIR* dir = static_cast<DIR*>(dir_);
  const unsigned optional = kDosHidden | kDosSystem | kDosDirectory;
  while (const dirent* d = readdir(dir)) {
    if (strcmp(d->d_name, ".") == 0 || strcmp(d->d_name, "..") == 0) continue;
    struct stat st;
    unsigned attributes = 0;
    // Some file systems report DT_UNKNOWN; those entries take the stat route even with typeOnly.
    const bool fromType = typeOnly_ && d->d_type != DT_UNKNOWN;
    if (fromType) {
      const unsigned kind = d->d_type == DT_DIR   ? kDosDirectory
                            : d->d_type == DT_REG ? kDosArchive
                                                  : kDosSystem;
      attributes = kind | (d->d_name[0] == '.' ? kDosHidden : 0);
    } else {
      // The lookup is relative to the open directory, so no path is built. An entry deleted since
      // readdir is passed over.
      if (fstatat(dirfd(dir), d->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
      attributes = DosAttributesFromMode(st.st_mode, d->d_name);
      // Dropped so that both routes report the same bits.
      if (typeOnly_) attributes &= ~kDosReadOnly;
    }
    // Each optional bit must be in the mask: a hidden directory (0x12) under mask 0x02 leaves 0x10
    // and is rejected.
    if ((attributes & optional & ~mask_) != 0) continue;
    const size_t length = strlen(d->d_name);
    if (length >= sizeof(entry->name)) continue;
    memcpy(entry->name, d->d_name, length + 1);
    entry->attributes = attributes;
    // st is filled only on the stat route, so fromType must be tested first.
    entry->size = fromType || S_ISDIR(st.st_mode) ? 0 : static_cast<int64_t>(st.st_size);
    entry->modifiedTime = fromType ? 0 : static_cast<int64_t>(st.st_mtime);
    return true;
  }
  return false;
}

void DirSearch::Close() {
  if (dir_ != nullptr) closedir(static_cast<DIR*>(dir_));
  dir_ = nullptr;
}

bool GetDirEntry(const char* path, DirEntry* entry) {
  struct stat st;
  if (lstat(path, &st) != 0) return false;
  const char* slash = strrchr(path, '/');
  const char* name = slash != nullptr ? slash + 1 : path;
  const size_t length = strlen(name);
  if (length >= sizeof(entry->name)) return false;
  memcpy(entry->name, name, length + 1);
  entry->attributes = DosAttributesFromMode(st.st_mode, name);
  entry->size = S_ISDIR(st.st_mode) ? 0 : static_cast<int64_t>(st.st_size);
  entry->modifiedTime = static_cast<int64_t>(st.st_mtime);
  return true;
}
