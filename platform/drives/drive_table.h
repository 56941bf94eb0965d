#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

// The mounted file systems presented as DOS drives: C: is "/", further mounts
// of user file systems follow as D:, E:, ... in mount order. The table sits
// behind an interface so that tests can install drives and free-space
// figures of their own.

// Drive types as the window system numbers them.
enum DriveType : int {
  kDriveUnknown = 0,  // no such drive
  kDriveRemovable = 2,
  kDriveFixed = 3,
  kDriveRemote = 4,
};

struct Drive {
  char letter = 'C';  // upper case
  std::filesystem::path mountPoint;
  int type = kDriveFixed;
};

class DriveTable {
 public:
  virtual ~DriveTable() = default;
  // Every drive, in letter order.
  virtual std::vector<Drive> Drives() const = 0;
  // Free bytes for an unprivileged user on the drive, nullopt when the query fails.
  virtual std::optional<int64_t> FreeBytes(const Drive& drive) const = 0;
};

// The table in force: the system's, unless a test installed another.
const DriveTable& CurrentDriveTable();

// Installs a table (tests); nullptr goes back to the system's table.
void InstallDriveTable(std::unique_ptr<DriveTable> table);

// The system's table, read from /proc/self/mountinfo at every call.
std::unique_ptr<DriveTable> MakeSystemDriveTable();

// A table given as data, for tests. Mount points are taken in canonical form.
class FakeDriveTable : public DriveTable {
 public:
  struct Entry {
    Drive drive;
    std::optional<int64_t> freeBytes;  // nullopt: the query fails
  };
  explicit FakeDriveTable(std::vector<Entry> entries);
  std::vector<Drive> Drives() const override;
  std::optional<int64_t> FreeBytes(const Drive& drive) const override;

 private:
  std::vector<Entry> entries_;
};
