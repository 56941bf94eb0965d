#include "kvd/walk_directory.h"

#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "kvd/operand_path.h"
#include "kvd/reader/member_select.h"
#include "platform/fs/dir_search.h"
#include "platform/fs/dos_names.h"
#include "select/match_mask.h"

namespace {

int16_t gMatchCount = 0;

constexpr size_t kPathCapacity = 4096;

// Appends the full stop that a name without one is matched and stored with.
void FoundName(const char* name, char* out, size_t capacity) {
  snprintf(out, capacity, strchr(name, '.') ? "%s" : "%s.", name);
}

}  // namespace

void SplitMaskOperand(const char* operand, MaskOperand* out) {
  const char* back = strrchr(operand, '\\');
  const char* slash = strrchr(operand, '/');
  const char* last = back > slash ? back : slash;
  size_t prefixLength = last ? static_cast<size_t>(last - operand) + 1 : 0;
  if (prefixLength >= sizeof out->prefix) prefixLength = sizeof out->prefix - 1;
  char typed[sizeof out->prefix];
  memcpy(typed, operand, prefixLength);
  typed[prefixLength] = '\0';
  if (!OperandDiskPath(typed, out->prefix, sizeof out->prefix)) {
    memcpy(out->prefix, typed, prefixLength + 1);
    BackslashesToSlashes(out->prefix);
  }
  snprintf(out->mask, sizeof out->mask, "%s", operand + prefixLength);
  UpperCaseAscii(out->mask);
}

int16_t WalkDirectory(const char* prefix, const char* mask, const WalkOperation& operation) {
  DirSearch search;
  DirEntry entry;
  bool subdirectories = false;
  char found[sizeof entry.name + 1];
  char upper[sizeof found];
  search.Open(prefix, kDosDirectory, true);
  while (search.Next(&entry)) {
    if (entry.attributes & kDosDirectory) {
      subdirectories = true;
      continue;
    }
    FoundName(entry.name, found, sizeof found);
    memcpy(upper, found, sizeof upper);
    UpperCaseAscii(upper);
    if (MatchMask(mask, upper)) {
      if (operation.onFile(prefix, found, entry.name)) ++gMatchCount;
    }
  }
  search.Close();
  if (!subdirectories || !operation.recurse) return gMatchCount;

  search.Open(prefix, kDosDirectory, true);
  while (search.Next(&entry)) {
    if ((entry.attributes & kDosDirectory) == 0) continue;
    char sub[kPathCapacity];
    if (snprintf(sub, sizeof sub, "%s%s/", prefix, entry.name) >= static_cast<int>(sizeof sub)) {
      continue;
    }
    WalkDirectory(sub, mask, operation);
    if (operation.removeVisitedDirectories) {
      sub[strlen(sub) - 1] = '\0';
      if (rmdir(sub) == 0) printf("\nDirectory %s removed ...", sub);
    }
  }
  return gMatchCount;
}

int16_t MatchCount() { return gMatchCount; }
