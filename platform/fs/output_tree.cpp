/*
 * Cuts path at each "/" in turn to test or make that prefix, and restores the separator before any
 * return, so path must be writable.
 */
#include "platform/fs/output_tree.h"

#include "platform/fs/file_ops.h"

bool WalkOutputDirectories(char* path, bool create) {
  if (path[0] == '\0') return true;
  for (char* p = path + 1; *p != '\0'; ++p) {
    if (*p != '/') continue;
    *p = '\0';
    const EntryKind kind = KindOf(path);
    const bool made = kind == EntryKind::kNone && create && MakeDirectory(path);
    *p = '/';
    if (kind == EntryKind::kNone && !create) return true;
    if (kind != EntryKind::kDirectory && !made) return false;
  }
  return true;
}
