#pragma once
#include <filesystem>

// Removes every empty directory below directory, depth first, so that one
// holding only empty ones goes too; directory itself stays. Entries that are
// hidden (a name beginning with ".") or no directory of their own (a
// symbolic link) are not visited, and each is entered by its descriptor, so
// that one swapped for a link meanwhile leads nowhere. Failures are ignored.
void RemoveEmptyDirectories(const std::filesystem::path& directory);
