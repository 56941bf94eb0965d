/*
 * Turns what the user typed into an absolute, normalized directory and checks the free space of
 * the drive it lies on. The result of the first function is what the second expects as its
 * destination.
 */
#include "install/program/destination.h"

#include <cstdlib>
#include <filesystem>
#include <limits>

#include "platform/drives/drive_paths.h"

namespace fs = std::filesystem;

std::string DestinationDirectory(std::string_view typed) {
  const auto first = typed.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  typed = typed.substr(first, typed.find_last_not_of(" \t") - first + 1);
  fs::path path;
  if (typed == "~" || typed.starts_with("~/")) {
    const char* home = std::getenv("HOME");
    // Both characters of "~/" are dropped, since a remaining leading slash would make the join
    // discard the home directory. With HOME=/root, "~/kvx" gives "/root/kvx".
    path = fs::path(home != nullptr ? home : "/") /
           std::string(typed.substr(typed.size() > 1 ? 2 : 1));
  } else if (const auto onDrive = ResolveDrivePath(typed)) {
    path = *onDrive;
  } else {
    path = std::string(typed);
  }
  std::error_code ec;
  if (path.is_relative()) path = fs::current_path(ec) / path;
  std::string text = path.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

bool HasRoomFor(const std::string& destination, std::string_view required) {
  int64_t needed = 0;
  for (char c : required) {
    if (c < '0' || c > '9') break;
    // Stops at the largest value instead of overflowing, so an absurdly long number asks for more
    // room than a drive has.
    needed = needed > (std::numeric_limits<int64_t>::max() - 9) / 10
                 ? std::numeric_limits<int64_t>::max()
                 : needed * 10 + (c - '0');
  }
  const auto drive = DriveOfPath(destination);
  if (!drive) return false;
  const auto free = CurrentDriveTable().FreeBytes(*drive);
  return free && *free >= needed;
}
