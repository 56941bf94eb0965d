/*
 * Ties file types to a menu item in two places: a package file named after the item, and lines
 * "type=item" in mimeapps.list. Registering and unregistering both go through LinesWithout, which
 * drops the item's old lines before the list is written back. The desktop's databases are
 * refreshed separately by RefreshDesktopDatabases, once the files are in place.
 */
#include "platform/progman/mime_registration.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "platform/fs/whole_file.h"
#include "platform/progman/menu_files.h"

extern char** environ;

namespace {

constexpr std::string_view kDefaults = "[Default Applications]";

std::filesystem::path PackagePath(std::string_view itemFile) {
  std::string stem(itemFile);
  // 8 is the length of ".desktop": "progman-a-b.desktop" leads to "progman-a-b.xml".
  if (stem.ends_with(".desktop")) stem.resize(stem.size() - 8);
  return DataHome() / "mime/packages" / (stem + ".xml");
}

std::filesystem::path MimeAppsList() { return ConfigHome() / "mimeapps.list"; }

// mimeapps.list without the lines whose value is the item's file.
std::vector<std::string> LinesWithout(std::string_view itemFile, bool& removed) {
  std::vector<std::string> lines;
  std::istringstream in(ReadWholeFile(MimeAppsList()).value_or(""));
  for (std::string line; std::getline(in, line);) {
    const auto equal = line.find('=');
    // The whole value must match, so a line that names several files stays. removed is only ever
    // set to true, so the caller has to give it a starting value.
    if (equal != std::string::npos && line.substr(equal + 1) == itemFile) {
      removed = true;
      continue;
    }
    lines.push_back(line);
  }
  return lines;
}

bool WriteLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return WriteWholeFile(MimeAppsList(), text);
}

// Runs a tool of the desktop, quietly; a missing tool is no error.
void RunTool(const char* tool, const std::filesystem::path& directory) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::string dir = directory.string();
  char* argv[] = {const_cast<char*>(tool), dir.data(), nullptr};
  pid_t pid = -1;
  // The tool is looked up in PATH. When it starts, it is waited for, so its work is over when this
  // returns and no zombie remains.
  if (posix_spawnp(&pid, tool, &actions, nullptr, argv, environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
}

}  // namespace

std::vector<std::string> MimeTypesOfPackage(std::string_view package) {
  std::vector<std::string> types;
  // Found by plain text search: type must be the first attribute, one space after the element's
  // name, in double quotes.
  constexpr std::string_view kOpen = "<mime-type type=\"";
  for (std::size_t at = package.find(kOpen); at != std::string_view::npos;
       at = package.find(kOpen, at)) {
    at += kOpen.size();
    const std::size_t end = package.find('"', at);
    if (end == std::string_view::npos) break;
    types.emplace_back(package.substr(at, end - at));
  }
  return types;
}

bool RegisterFileTypes(std::string_view itemFile, std::string_view package) {
  if (!WriteWholeFile(PackagePath(itemFile), package)) return false;
  bool removed = false;
  // Dropping the item's old lines first means that registering twice adds no duplicates, and types
  // no longer in the package disappear.
  std::vector<std::string> lines = LinesWithout(itemFile, removed);
  std::vector<std::string> added;
  for (const std::string& type : MimeTypesOfPackage(package))
    added.push_back(type + "=" + std::string(itemFile));
  std::size_t at = 0;
  while (at < lines.size() && lines[at] != kDefaults) ++at;
  if (at == lines.size()) {
    // at now indexes the new heading: with 3 lines before, at is 3 and the types go in at 4, the
    // end.
    lines.emplace_back(kDefaults);
  }
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at + 1), added.begin(), added.end());
  return WriteLines(lines);
}

bool UnregisterFileTypes(std::string_view itemFile) {
  std::error_code ec;
  bool removed = std::filesystem::remove(PackagePath(itemFile), ec);
  const std::vector<std::string> lines = LinesWithout(itemFile, removed);
  // The list is rewritten only if the package file or a line was removed, so an item without types
  // leaves it alone.
  if (removed) WriteLines(lines);
  return removed;
}

// The tools run one after the other and their results are not reported; callers run this after
// their file changes so that the databases reflect them.
void RefreshDesktopDatabases() {
  RunTool("update-mime-database", DataHome() / "mime");
  RunTool("update-desktop-database", ApplicationsDir());
}
