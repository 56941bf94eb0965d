/*
 * Turns the kernel's mount list into DOS drives. ParseMounts splits the text into Mount records;
 * DrivesFromMountInfo folds repeated mount points, drops what HoldsUserFiles rejects and hands out
 * letters, while TypeOf picks the drive type. SystemDriveTable feeds it the live text and the
 * sysfs check. Nothing is cached, so a drive's letter can shift between two calls when mounts come
 * or go.
 */
#include "platform/drives/mount_table.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {

struct Mount {
  std::string device;  // "major:minor"
  std::string mountPoint;
  std::string type;
};

constexpr std::array<std::string_view, 10> kLocalTypes = {
    "ext2", "ext3", "ext4", "xfs", "btrfs", "vfat", "exfat", "ntfs", "ntfs3", "fuseblk"};
constexpr std::array<std::string_view, 5> kRemoteTypes = {"nfs", "nfs4", "cifs", "smb3",
                                                          "fuse.sshfs"};

bool OneOf(std::string_view value, auto const& list) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

bool AtOrBelow(std::string_view path, std::string_view dir) {
  // "/tmp" covers "/tmp/x" but not "/tmpfoo": the character after the prefix must be a slash. The
  // size test comes first so that this character exists.
  return path == dir ||
         (path.size() > dir.size() && path.substr(0, dir.size()) == dir && path[dir.size()] == '/');
}

bool IsOctal(char c) { return c >= '0' && c <= '7'; }

// mountinfo escapes blanks, tabs, newlines and backslashes as \ooo.
std::string Unescape(std::string_view field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    // "\040" gives 0 * 64 + 4 * 8 + 0 = 32, a blank. A backslash without three octal digits after
    // it is copied as it stands.
    if (field[i] == '\\' && i + 3 < field.size() && IsOctal(field[i + 1]) &&
        IsOctal(field[i + 2]) && IsOctal(field[i + 3])) {
      out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                               (field[i + 3] - '0'));
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

// The fields are views into line, so its text must outlive them. Runs of blanks yield no empty
// fields.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  while (!line.empty()) {
    size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    line.remove_prefix(start);
    size_t end = line.find(' ');
    fields.push_back(line.substr(0, end));
    if (end == std::string_view::npos) break;
    line.remove_prefix(end);
  }
  return fields;
}

std::vector<Mount> ParseMounts(std::string_view text) {
  std::vector<Mount> mounts;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::vector<std::string_view> f = Fields(text.substr(0, end));
    // The last line may lack its newline; then the whole rest is consumed, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // id parent major:minor root mountpoint options [optional...] - type source super
    auto dash = std::find(f.begin(), f.end(), "-");
    // The number of optional fields varies, so the type is found by the dash and not by a fixed
    // index. Lines too short for f[4] or without a type are skipped.
    if (f.size() < 5 || dash == f.end() || dash + 1 == f.end()) continue;
    mounts.push_back({std::string(f[2]), Unescape(f[4]), std::string(*(dash + 1))});
  }
  return mounts;
}

bool HoldsUserFiles(const Mount& m) {
  if (OneOf(m.type, kLocalTypes) || OneOf(m.type, kRemoteTypes)) return true;
  // A tmpfs counts only in the places below; one at /run or /dev/shm gets no letter.
  if (m.type != "tmpfs") return false;
  return AtOrBelow(m.mountPoint, "/tmp") || AtOrBelow(m.mountPoint, "/media") ||
         AtOrBelow(m.mountPoint, "/mnt") || AtOrBelow(m.mountPoint, "/run/media");
}

int TypeOf(const Mount& m, const std::function<bool(const std::string&)>& isRemovable) {
  // The remote test comes first, so an nfs mount under /media is remote, not removable.
  if (OneOf(m.type, kRemoteTypes)) return kDriveRemote;
  if (AtOrBelow(m.mountPoint, "/media") || AtOrBelow(m.mountPoint, "/run/media")) {
    return kDriveRemovable;
  }
  // A tmpfs has no block device to ask about, so it is fixed unless the mount point decided
  // otherwise.
  if (m.type != "tmpfs" && isRemovable(m.device)) return kDriveRemovable;
  return kDriveFixed;
}

std::string ReadFirstLine(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

// A partition has no "removable" file of its own; its disk, one level up, has.
bool BlockDeviceRemovable(const std::string& device) {
  std::error_code ec;
  // The entry is a symlink into the device tree. It must be resolved first, or parent_path() would
  // lead to /sys/dev/block instead of the disk.
  auto dir = std::filesystem::canonical("/sys/dev/block/" + device, ec);
  if (ec) return false;
  for (int up = 0; up < 2; ++up, dir = dir.parent_path()) {
    if (std::filesystem::exists(dir / "removable", ec)) {
      return ReadFirstLine(dir / "removable") == "1";
    }
  }
  return false;
}

class SystemDriveTable : public DriveTable {
 public:
  std::vector<Drive> Drives() const override {
    std::ifstream in("/proc/self/mountinfo", std::ios::binary);
    // Read to the end of the stream, because files under /proc do not report their length
    // beforehand.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DrivesFromMountInfo(text, BlockDeviceRemovable);
  }

  std::optional<int64_t> FreeBytes(const Drive& drive) const override {
    struct statvfs st {};
    if (::statvfs(drive.mountPoint.c_str(), &st) != 0) return std::nullopt;
    // f_bavail counts blocks of f_frsize bytes: 1000 blocks of 4096 are 4096000 bytes. The product
    // is formed in 64 bits.
    return static_cast<int64_t>(static_cast<uint64_t>(st.f_bavail) *
                                static_cast<uint64_t>(st.f_frsize));
  }
};

}  // namespace

std::vector<Drive> DrivesFromMountInfo(std::string_view mountInfo,
                                       const std::function<bool(const std::string&)>& isRemovable) {
  std::vector<Mount> mounts = ParseMounts(mountInfo);
  std::vector<Drive> drives;
  // C: exists even for an empty text, so front() and back() below are valid.
  drives.push_back({'C', "/", kDriveFixed});
  // A mount point mounted over again keeps its first place and takes the
  // file system that is visible there now, the last one.
  std::vector<Mount> visible;
  for (const Mount& m : mounts) {
    auto same = std::find_if(visible.begin(), visible.end(),
                             [&](const Mount& v) { return v.mountPoint == m.mountPoint; });
    if (same != visible.end()) {
      *same = m;
    } else {
      visible.push_back(m);
    }
  }
  for (const Mount& m : visible) {
    // The root skips the HoldsUserFiles test: it stays C: whatever its file system, and only its
    // type is updated.
    if (m.mountPoint == "/") {
      drives.front().type = TypeOf(m, isRemovable);
      continue;
    }
    if (!HoldsUserFiles(m)) continue;
    // The letters end at Z, so at most 23 drives follow C: and later mounts are left out.
    if (drives.back().letter == 'Z') break;
    // The next letter comes from the last drive added, so rejected mounts leave no gap.
    drives.push_back(
        {static_cast<char>(drives.back().letter + 1), m.mountPoint, TypeOf(m, isRemovable)});
  }
  return drives;
}

std::unique_ptr<DriveTable> MakeSystemDriveTable() { return std::make_unique<SystemDriveTable>(); }
