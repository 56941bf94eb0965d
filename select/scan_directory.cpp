#include "select/scan_directory.h"

#include <utility>
#include <vector>

#include "base/ascii_case.h"
#include "platform/fs/dir_search.h"
#include "platform/fs/dos_time.h"
#include "select/display_line.h"

namespace {

bool Taken(const DirEntry& entry, const ScanContext& context) {
  if (context.criteria.allFiles) return true;
  CriteriaEntry seen;
  seen.attributes = entry.attributes;
  seen.size = entry.size;
  PackDosDateTime(entry.modifiedTime, &seen.dosDate, &seen.dosTime);
  const std::string upperName = UpperCaseAscii(entry.name);
  return CriteriaTake(seen, upperName.c_str(), context.criteria, context.upperMask.c_str(),
                      context.now);
}

TakeOutcome AddLine(std::string fullPath, std::int64_t size, ScanContext& context) {
  // This is a view into fullPath, so fullPath must not be moved or changed until the line is
  // built.
  const std::string_view relative = RelativeToStart(fullPath, context.startDirectory);
  std::string line = DisplayLine(ShortenPath(relative, kShownPathWidth), size, fullPath);
  switch (context.lines.Add(std::move(line))) {
    case LineBatch::Outcome::kAdded:
      ++context.addedFiles;
      context.addedBytes += size;
      return TakeOutcome::kAdded;
    case LineBatch::Outcome::kDuplicate:
      return TakeOutcome::kDuplicate;
    case LineBatch::Outcome::kFull:
      break;
  }
  return TakeOutcome::kFull;
}

// A path and the name inside it, joined by one "/".
std::string Join(const std::string& directory, const char* name) {
  std::string path = directory;
  // The root "/" gives "/name", not "//name"; back() needs a non-empty text, hence the order of
  // the tests.
  if (path.empty() || path.back() != '/') path += '/';
  path += name;
  return path;
}

}  // namespace

// criteria and lines are held as references and must outlive the context. The mask is upper-cased
// once here, so a later change to criteria.mask goes unseen.
ScanContext::ScanContext(const SelectionCriteria& criteria, std::string startDirectory,
                         LineBatch& lines, std::int64_t now)
    : criteria(criteria),
      upperMask(UpperCaseAscii(criteria.mask)),
      startDirectory(std::move(startDirectory)),
      lines(lines),
      now(now) {}

TakeOutcome TakeMarkedFile(const std::string& directory, const std::string& name,
                           ScanContext& context) {
  std::string path = Join(directory, name.c_str());
  DirEntry entry;
  if (!GetDirEntry(path.c_str(), &entry) || (entry.attributes & kDosDirectory)) {
    return TakeOutcome::kMissing;
  }
  if (!Taken(entry, context)) return TakeOutcome::kRejected;
  return AddLine(std::move(path), entry.size, context);
}

std::int64_t ScanDirectory(const std::string& directory, ScanContext& context) {
  std::int64_t added = 0;
  // First pass: the files, in directory order; subdirectories are noted, and
  // entered only once this directory is closed, so that a deep tree holds one
  // open directory at a time.
  std::vector<std::string> subdirectories;
  {
    DirSearch search;
    // A directory that cannot be opened counts as empty, so the rest of the tree is still scanned.
    if (!search.Open(directory.c_str(), kDosDirectory)) return 0;
    DirEntry entry;
    while (search.Next(&entry)) {
      if (entry.attributes & kDosDirectory) {
        // This drops "." and "..", which would lead the recursion in circles, and with them every
        // directory whose name starts with a full stop.
        if (entry.name[0] != '.') subdirectories.emplace_back(entry.name);
        continue;
      }
      if (!Taken(entry, context)) continue;
      switch (AddLine(Join(directory, entry.name), entry.size, context)) {
        case TakeOutcome::kAdded:
          ++added;
          break;
        case TakeOutcome::kFull:
          return kScanFull;
        default:
          break;
      }
    }
  }
  // Second pass: each subdirectory, depth first.
  for (const std::string& name : subdirectories) {
    const std::int64_t below = ScanDirectory(Join(directory, name.c_str()), context);
    // kScanFull is -1 and must be caught before the addition, or it would be summed as a count.
    if (below == kScanFull) return kScanFull;
    added += below;
  }
  return added;
}
