#pragma once
#include <cstdint>
#include <string>

#include "select/line_batch.h"
#include "select/selection_criteria.h"

// What one update of the selection dialog works with: the criteria, the
// start directory the shown paths are relative to, the lines it adds, and
// what it added.
struct ScanContext {
  ScanContext(const SelectionCriteria& criteria, std::string startDirectory, LineBatch& lines,
              std::int64_t now);

  const SelectionCriteria& criteria;
  std::string upperMask;       // the criteria's mask in upper case
  std::string startDirectory;  // ends in "/"
  LineBatch& lines;
  std::int64_t now;  // the clock for the age window, Unix seconds

  std::int64_t addedFiles = 0;
  std::int64_t addedBytes = 0;
};

enum class TakeOutcome {
  kAdded,      // a new line
  kDuplicate,  // its line is in the list already
  kRejected,   // the criteria do not take it
  kMissing,    // no entry of that name
  kFull,       // the list is full
};

// A file the user marked: the entry at directory + "/" + name (directory
// without its trailing "/") is read and, if the criteria take it, its line
// added. Hidden and system files are taken like any other.
TakeOutcome TakeMarkedFile(const std::string& directory, const std::string& name,
                           ScanContext& context);

inline constexpr std::int64_t kScanFull = -1;

// Takes every file below directory (no trailing "/") that the criteria take,
// depth first: the files of a directory in directory order, then each of its
// subdirectories in turn. Hidden and system entries are never taken or
// entered, so no symlink is followed. Returns the number of lines added, or
// kScanFull as soon as the list refuses a line (or was full already).
std::int64_t ScanDirectory(const std::string& directory, ScanContext& context);
