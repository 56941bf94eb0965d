#include "platform/drives/drive_paths.h"

#include <unistd.h>

#include <map>
#include <string>
#include <system_error>

#include "base/ascii_case.h"

namespace {

namespace fs = std::filesystem;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The directory last made current on each drive in this run.
std::map<char, fs::path>& LastDirectories() {
  static std::map<char, fs::path> last;
  return last;
}

// Whether mount is a prefix of path by whole components.
bool Contains(const fs::path& mount, const fs::path& path) {
  // Comparing components rather than characters makes /mnt/data contain /mnt/data/x but not
  // /mnt/database.
  auto m = mount.begin();
  auto p = path.begin();
  for (; m != mount.end(); ++m, ++p) {
    if (m->empty()) continue;  // a trailing separator
    if (p == path.end() || *m != *p) return false;
  }
  return true;
}

// The directory a drive change goes to.
fs::path DriveDirectory(const Drive& drive) {
  auto& last = LastDirectories();
  auto it = last.find(drive.letter);
  // Only while it still lies on that drive: a test may install another table.
  if (it != last.end() && Contains(drive.mountPoint, it->second)) return it->second;
  return drive.mountPoint;
}

}  // namespace

std::optional<Drive> DriveByLetter(char letter) {
  letter = AsciiUpper(letter);
  for (const Drive& d : CurrentDriveTable().Drives()) {
    if (d.letter == letter) return d;
  }
  return std::nullopt;
}

std::optional<Drive> DriveOfPath(const fs::path& path) {
  std::error_code ec;
  // Symlinks are resolved here, so a link that leads into another mount counts for the drive of
  // its target.
  fs::path canonical = fs::weakly_canonical(fs::absolute(path, ec), ec);
  if (ec) return std::nullopt;
  std::optional<Drive> best;
  size_t bestLength = 0;
  for (const Drive& d : CurrentDriveTable().Drives()) {
    size_t length = d.mountPoint.native().size();
    // Mounts nest: /mnt/usb/a lies under both "/" (length 1) and "/mnt/usb" (length 8), and the
    // longer one must win.
    if (Contains(d.mountPoint, canonical) && (!best || length > bestLength)) {
      best = d;
      bestLength = length;
    }
  }
  return best;
}

int GetDriveType(int driveNumber) {
  // The range is checked before the cast, so that 'A' + driveNumber stays within 'A' to 'Z'.
  if (driveNumber < 0 || driveNumber > 25) return kDriveUnknown;
  auto drive = DriveByLetter(static_cast<char>('A' + driveNumber));
  return drive ? drive->type : kDriveUnknown;
}

int64_t FreeBytesOnDrive(char letter) {
  auto drive = DriveByLetter(letter);
  if (!drive) return -1;
  auto free = CurrentDriveTable().FreeBytes(*drive);
  return free ? *free : -1;
}

char CurrentDriveLetter() {
  std::error_code ec;
  fs::path cwd = fs::current_path(ec);
  if (ec) return 'C';
  auto drive = DriveOfPath(cwd);
  return drive ? drive->letter : 'C';
}

bool SetCurrentDrive(char letter) {
  auto drive = DriveByLetter(letter);
  if (!drive) return false;
  // When the drive is already current the process stays where it is and does not jump to the
  // remembered directory.
  if (CurrentDriveLetter() == drive->letter) return true;
  if (::chdir(DriveDirectory(*drive).c_str()) == 0) return true;
  // The remembered directory may be gone; the mount point is still there.
  LastDirectories().erase(drive->letter);
  return ::chdir(drive->mountPoint.c_str()) == 0;
}

bool ChangeCurrentDirectory(const fs::path& path) {
  if (path.empty() || ::chdir(path.c_str()) != 0) return false;
  std::error_code ec;
  fs::path cwd = fs::current_path(ec);
  // The change itself has succeeded; only the remembering is skipped.
  if (ec) return true;
  if (auto drive = DriveOfPath(cwd)) LastDirectories()[drive->letter] = cwd;
  return true;
}

std::optional<char> DrivePrefix(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':' && IsLetter(path[0])) return AsciiUpper(path[0]);
  return std::nullopt;
}

std::optional<fs::path> ResolveDrivePath(std::string_view path) {
  auto letter = DrivePrefix(path);
  if (!letter) return fs::path(path);
  auto drive = DriveByLetter(*letter);
  if (!drive) return std::nullopt;
  std::string_view rest = path.substr(2);
  // Rooted form: with D: at /mnt/d, "D:\a\b" becomes "a/b" and then /mnt/d/a/b. The leading
  // separator is dropped because operator/ would let an absolute right side replace the mount
  // point.
  if (!rest.empty() && (rest.front() == '\\' || rest.front() == '/')) {
    std::string relative(rest.substr(1));
    for (char& c : relative) {
      if (c == '\\') c = '/';
    }
    // "D:\" gives the mount point itself, without the trailing slash that appending an empty path
    // would add.
    return relative.empty() ? drive->mountPoint : drive->mountPoint / relative;
  }
  std::error_code ec;
  fs::path base =
      CurrentDriveLetter() == drive->letter ? fs::current_path(ec) : DriveDirectory(*drive);
  // An unreadable current directory falls back to the root of the drive.
  if (ec) base = drive->mountPoint;
  return rest.empty() ? base : base / std::string(rest);
}
