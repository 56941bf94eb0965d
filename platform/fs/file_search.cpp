/*
 * Builds the list of directories in search order, then returns the first candidate that is a
 * regular file, links followed. Errors go into an error_code, so an unreadable directory is passed
 * over and does not throw.
 */
#include "platform/fs/file_search.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

std::optional<std::filesystem::path> SearchFile(std::string_view name) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> directories = {fs::current_path(ec)};
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) directories.push_back(program.parent_path());
  if (const char* path = std::getenv("PATH")) {
    std::string_view rest(path);
    while (!rest.empty()) {
      const auto colon = rest.find(':');
      const std::string_view dir = rest.substr(0, colon);
      // An empty entry of $PATH is the current directory, searched already.
      if (!dir.empty()) directories.emplace_back(dir);
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  for (const fs::path& dir : directories) {
    // current_path yields an empty path when it fails.
    if (dir.empty()) continue;
    // Joining with an absolute name drops dir, so such a name is tested as it stands.
    const fs::path candidate = dir / name;
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}
