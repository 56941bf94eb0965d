#pragma once
#include <stddef.h>

// What a walk does with each matching file. prefix is the directory part
// with "/" separators ("" for the current directory); foundName carries an
// appended full stop when the file has none; diskName is the name on disk.
enum class WalkVerdict {
  kCounted,     // the file counts as found
  kNotCounted,  // it does not (the encrypt command's own temporary archive)
  kStop,        // the action failed: the walk ends here
};
using WalkFileAction = WalkVerdict (*)(const char* prefix, const char* foundName,
                                       const char* diskName);

struct WalkOperation {
  WalkFileAction onFile = nullptr;
  bool recurse = false;
  bool removeVisitedDirectories = false;  // the wipe command with -r
  // How many bytes of the prefixes are the directory the user named (the
  // operand's): the directories below it, found by the walk, are removed
  // relative to it, never through a link swapped in meanwhile.
  size_t chosenLength = 0;
};

// A mask operand split at its last "\" or "/": the directory part as a Linux
// path (see OperandDiskPath: "/" separators, a drive prefix resolved, kept as
// typed otherwise) and the mask, upper-cased.
struct MaskOperand {
  char prefix[4096];
  char mask[4096];
};
void SplitMaskOperand(const char* operand, MaskOperand* out);

// Walks prefix: first every ordinary file whose name (with the appended full
// stop, upper-cased) matches mask, then with recurse each subdirectory, depth
// first. Hidden and system entries are never found, so no symlink is
// followed. Every walk adds to the run's match count. False when an action
// stopped the walk.
bool WalkDirectory(const char* prefix, const char* mask, const WalkOperation& operation);
int MatchCount();
