#pragma once
#include <stdint.h>

// What a walk does with each matching file. prefix is the directory part
// with "/" separators ("" for the current directory); foundName carries an
// appended full stop when the file has none; diskName is the name on disk.
// Returns false for a file that does not count as found (the encrypt
// command's own temporary archive).
using WalkFileAction = bool (*)(const char* prefix, const char* foundName, const char* diskName);

struct WalkOperation {
  WalkFileAction onFile = nullptr;
  bool recurse = false;
  bool removeVisitedDirectories = false;  // the wipe command with -r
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
// followed. Returns the run's match count, which every walk adds to.
int16_t WalkDirectory(const char* prefix, const char* mask, const WalkOperation& operation);
int16_t MatchCount();
