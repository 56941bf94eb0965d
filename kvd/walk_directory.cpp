#include "kvd/walk_directory.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include "base/ascii_case.h"
#include "base/dotted_name.h"
#include "base/match_mask.h"
#include "base/visible_name.h"
#include "kvd/operand_path.h"
#include "platform/fs/dir_search.h"
#include "platform/fs/dos_names.h"
#include "platform/fs/file_ops.h"
#include "platform/fs/output_tree.h"

namespace {

// Added up over all walks of the run; nothing resets it.
int gMatchCount = 0;

constexpr size_t kPathCapacity = 4096;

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

bool WalkDirectory(const char* prefix, const char* mask, const WalkOperation& operation) {
  DirSearch search;
  DirEntry entry;
  bool subdirectories = false;
  search.Open(prefix, kDosDirectory, true);
  while (search.Next(&entry)) {
    if (entry.attributes & kDosDirectory) {
      subdirectories = true;
      continue;
    }
    // A name without a full stop is matched and used as "NAME.".
    const std::string found = DottedName(entry.name);
    if (MatchMask(mask, UpperCaseAscii(found).c_str())) {
      const WalkVerdict verdict = operation.onFile(prefix, found.c_str(), entry.name);
      if (verdict == WalkVerdict::kStop) return false;
      if (verdict == WalkVerdict::kCounted) ++gMatchCount;
    }
  }
  search.Close();
  if (!subdirectories || !operation.recurse) return true;

  search.Open(prefix, kDosDirectory, true);
  while (search.Next(&entry)) {
    if ((entry.attributes & kDosDirectory) == 0) continue;
    char sub[kPathCapacity];
    if (snprintf(sub, sizeof sub, "%s%s/", prefix, entry.name) >= static_cast<int>(sizeof sub)) {
      continue;
    }
    if (!WalkDirectory(sub, mask, operation)) return false;
    if (operation.removeVisitedDirectories) {
      sub[strlen(sub) - 1] = '\0';
      char shown[VisibleCapacity(kPathCapacity)];
      OutputDirectory parent;
      if (parent.OpenBelow(sub, operation.chosenLength) == OutputDirectory::kOpened &&
          RemoveDirectoryAt(parent.fd(), parent.name()))
        printf("\nDirectory %s removed ...", VisibleName(sub, shown, sizeof shown));
    }
  }
  return true;
}

int MatchCount() { return gMatchCount; }
