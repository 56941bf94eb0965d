/*
 * Deletes empty directories from the bottom up. Subdirectories are collected before the recursion
 * starts, so nothing is removed from a directory while it is being iterated. A listing error ends
 * the scan, and those found by then are still processed.
 */
#include "kvx32/engines/remove_empty_directories.h"

#include <system_error>
#include <vector>

#include "platform/fs/file_ops.h"

void RemoveEmptyDirectories(const std::filesystem::path& directory) {
  std::error_code ec;
  std::vector<std::filesystem::path> subdirectories;
  for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    if (KindOf(it->path().c_str()) == EntryKind::kDirectory) subdirectories.push_back(it->path());
  }
  for (const auto& subdirectory : subdirectories) {
    RemoveEmptyDirectories(subdirectory);
    // Fails, as it should, for a directory that is not empty.
    RemoveDirectory(subdirectory.c_str());
  }
}
