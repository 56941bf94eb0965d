/*
 * Keeps the one process-wide drive table and the in-memory table. The system table is made on
 * first use, and again after nullptr was installed. Installing a table destroys the one before it,
 * so a reference from CurrentDriveTable() must not be kept across InstallDriveTable.
 */
#include "platform/drives/drive_table.h"

#include <system_error>

namespace {

std::unique_ptr<DriveTable>& InstalledTable() {
  static std::unique_ptr<DriveTable> table;
  return table;
}

}  // namespace

const DriveTable& CurrentDriveTable() {
  std::unique_ptr<DriveTable>& table = InstalledTable();
  if (!table) table = MakeSystemDriveTable();
  return *table;
}

void InstallDriveTable(std::unique_ptr<DriveTable> table) { InstalledTable() = std::move(table); }

FakeDriveTable::FakeDriveTable(std::vector<Entry> entries) : entries_(std::move(entries)) {
  for (Entry& e : entries_) {
    std::error_code ec;
    auto canonical = std::filesystem::weakly_canonical(e.drive.mountPoint, ec);
    // A mount point that cannot be resolved stays as given.
    if (!ec) e.drive.mountPoint = canonical;
  }
}

std::vector<Drive> FakeDriveTable::Drives() const {
  std::vector<Drive> drives;
  for (const Entry& e : entries_) drives.push_back(e.drive);
  return drives;
}

std::optional<int64_t> FakeDriveTable::FreeBytes(const Drive& drive) const {
  for (const Entry& e : entries_) {
    if (e.drive.letter == drive.letter) return e.freeBytes;
  }
  return std::nullopt;
}
