#include "kvx32/dialogs/dir_listing.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "base/ascii_case.h"
#include "base/dotted_name.h"
#include "platform/drives/drive_paths.h"
#include "platform/fs/dir_search.h"
#include "platform/ui/ui_dialog.h"

namespace {

// Makes the directory part of a pattern current.
bool EnterDirectory(const std::string& directory) {
  if (directory.empty()) return true;
  const auto drive = DrivePrefix(directory);
  // A bare "c:" only switches drives; with more behind it, as in "c:\data\", the path is resolved
  // through the drive table below.
  if (drive && directory.size() == 2) return SetCurrentDrive(*drive);
  std::string path = directory;
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  if (drive) {
    const auto resolved = ResolveDrivePath(path);
    if (!resolved) return false;
    return ChangeCurrentDirectory(*resolved);
  }
  std::error_code error;
  // The error_code overload reports a missing or unreadable path as false and does not throw.
  if (!std::filesystem::is_directory(path, error)) return false;
  return ChangeCurrentDirectory(path);
}

}  // namespace

SplitPattern SplitPath(std::string_view pattern) {
  // The last separator decides: "c:\data\*.txt" splits into "c:\data\" and "*.txt". Only without
  // one does a drive prefix count, so "c:*.txt" gives "c:" and "*.txt", and a plain "*.txt" has an
  // empty directory part.
  const std::size_t slash = pattern.find_last_of("/\\");
  std::size_t cut = 0;
  if (slash != std::string_view::npos) {
    cut = slash + 1;
  } else if (DrivePrefix(pattern)) {
    cut = 2;
  }
  return {std::string(pattern.substr(0, cut)), std::string(pattern.substr(cut))};
}

void ListFiles(UiDialog& dialog, int listId, std::string_view mask) {
  // Emptied before the search, so a directory that cannot be opened shows an empty list and not
  // the former files.
  dialog.ListReset(listId);
  const std::string upperMask = UpperCaseAscii(mask);
  DirSearch search;
  if (!search.Open("", kDosReadOnly | kDosHidden | kDosSystem | kDosArchive)) return;
  DirEntry entry;
  while (search.Next(&entry)) {
    if (entry.attributes & kDosDirectory) continue;
    // Names are matched in upper case, as DOS did; a name without a dot
    // also matches as "NAME.", so that "*.*" lists every file.
    if (MatchMaskOrDotted(upperMask.c_str(), UpperCaseAscii(std::string_view(entry.name)))) {
      dialog.ListAddString(listId, entry.name);
    }
  }
}

bool ListDirectory(UiDialog& dialog, int fileListId, int dirListId, int pathId,
                   std::string_view pattern, std::string& reduced) {
  SplitPattern split = SplitPath(pattern);
  // Comes before any list is reset, so a failure leaves the dialog and reduced as they were. The
  // listings below search the current directory and need this step done.
  if (!EnterDirectory(split.directory)) return false;
  reduced = split.name.empty() ? "*.*" : split.name;
  if (fileListId != 0) ListFiles(dialog, fileListId, reduced);

  // Every subdirectory is listed whatever the mask, so that one can always
  // move on from a filtered view. The parent comes first, then the
  // subdirectories in alphabetical order without regard to case, then the
  // drives.
  dialog.ListReset(dirListId);
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  // The root has no relative path and so gets no line for a parent.
  if (!error && current.has_relative_path()) dialog.ListAddString(dirListId, "[..]");
  std::vector<std::string> directories;
  DirSearch search;
  if (search.Open("", kDosDirectory)) {
    DirEntry entry;
    while (search.Next(&entry)) {
      // The search may also return other entries, so the attribute is tested again.
      if (entry.attributes & kDosDirectory) directories.emplace_back(entry.name);
    }
  }
  std::sort(directories.begin(), directories.end(), [](const std::string& a, const std::string& b) {
    const std::string upperA = UpperCaseAscii(a), upperB = UpperCaseAscii(b);
    // Names that differ only in case are ordered by their bytes, which puts "Abc" before "abc" and
    // keeps the order the same on each call.
    return upperA != upperB ? upperA < upperB : a < b;
  });
  for (const std::string& name : directories) dialog.ListAddString(dirListId, "[" + name + "]");
  for (const Drive& drive : CurrentDriveTable().Drives()) {
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(drive.letter)));
    dialog.ListAddString(dirListId, std::string("[-") + lower + "-]");
  }
  if (!error) dialog.SetItemText(pathId, current.string());
  return true;
}

std::string DirectoryLinePrefix(std::string_view line) {
  // Tested first, because a drive line also fits the bracket form below: "[-c-]" gives "c:", while
  // "[src]" gives "src/" and "[..]" gives "../".
  if (line.size() == 5 && line.substr(0, 2) == "[-" && line.substr(3) == "-]") {
    return std::string(1, line[2]) + ":";
  }
  // At least one character must stand between the brackets; "[]" gives an empty text.
  if (line.size() >= 3 && line.front() == '[' && line.back() == ']') {
    return std::string(line.substr(1, line.size() - 2)) + "/";
  }
  return {};
}
