/*
 * Finds a drive for temporary files and a directory on it. ChooseTempDrive scans the drive table
 * and leaves two candidates in a TempDriveInfo, CheckTempSpace judges these for one file size, and
 * TempDirectoryOnDrive turns a drive number into a path. Drive numbers in the record count from 1
 * = A, while the scan itself counts from 0.
 */
#include "kvx32/base/temp_drive.h"

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <system_error>

#include "kvx32/base/drive_routines.h"
#include "kvx32/base/report_error.h"
#include "platform/drives/drive_paths.h"
#include "resources/strings/string_ids.h"

namespace {

constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

// Drive number (1 = A) of a path, 0 when it lies on no drive.
int DriveNumberOf(const std::filesystem::path& path) {
  const auto drive = DriveOfPath(path);
  return drive ? drive->letter - 'A' + 1 : 0;
}

// The last drive the table holds, 0 = A.
int LastDriveNumber() {
  // An empty table gives -1, so that the scan from 0 does not run at all.
  int last = -1;
  for (const Drive& drive : CurrentDriveTable().Drives()) last = std::max(last, drive.letter - 'A');
  return last;
}

}  // namespace

TempDriveInfo& TempDrive() {
  static TempDriveInfo info;
  return info;
}

std::int64_t& OutputDriveFreeBytes() {
  static std::int64_t freeBytes = 0;
  return freeBytes;
}

void ChooseTempDrive(TempDriveInfo& info, std::int64_t operationTotal) {
  info.bestFree = 0;
  info.previousFree = 0;
  std::error_code ec;
  const std::filesystem::path remembered = std::filesystem::current_path(ec);
  // There are no diskette drives: the scan starts at A and ends at the last
  // drive there is.
  const int last = LastDriveNumber();
  for (int d = 0; d <= last; ++d) {
    if (DriveWriteTest(d, GetDriveType(d)) != 1) continue;
    const std::int64_t free = FreeDiskSpace(d + 1);
    if (free < 0) {
      ReportError(string_ids::kDiskQueryFailed, kNoDetail);
      break;
    }
    // The previous best is the former leader, not the runner-up: with 100, 500 and 300 bytes free
    // and no early stop, 500 is best and 100 previous, as 300 never leads.
    if (free > info.bestFree) {
      info.previousFree = info.bestFree;
      info.bestFree = free;
      info.previousBestDrive = info.bestDrive;
      info.bestDrive = d + 1;
    }
    // The division keeps the product from overflowing. For a total of 100 bytes, 300 free bytes
    // let the scan go on and 301 end it.
    if (operationTotal <= kLargest / 3 && 3 * operationTotal < info.bestFree) break;
  }
  // The write tests made each drive current in turn.
  if (!ec) ChangeCurrentDirectory(remembered);
}

int CheckTempSpace(std::int64_t size, std::string_view outputPath, const TempDriveInfo& info) {
  if (info.bestFree < size) return -1;
  int result = 0;
  // The copy and the output share this drive, hence the doubled need: a size of 100 with 150 bytes
  // free fails here and falls to the previous best drive, which takes it with more than 100 free.
  if (DriveNumberOf(std::filesystem::path(outputPath)) == info.bestDrive) {
    result = size <= kLargest / 2 && 2 * size < info.bestFree ? 0 : -1;
  }
  if (result == -1) result = info.previousFree > size ? 1 : -1;
  return result;
}

std::string TempDirectoryOnDrive(int driveNumber) {
  if (driveNumber < 1 || driveNumber > 26) return {};
  const auto drive = DriveByLetter(static_cast<char>('A' + driveNumber - 1));
  if (!drive) return {};
  const char* tmpdir = std::getenv("TMPDIR");
  const std::filesystem::path tmp = tmpdir && *tmpdir ? tmpdir : "/tmp";
  if (DriveNumberOf(tmp) == driveNumber) return tmp.string();
  // Stays empty when neither variable is set, which leads straight to the mount point.
  std::filesystem::path cache;
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) {
    cache = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    cache = std::filesystem::path(home) / ".cache";
  }
  std::error_code ec;
  if (!cache.empty() && std::filesystem::is_directory(cache, ec) &&
      DriveNumberOf(cache) == driveNumber) {
    return cache.string();
  }
  return drive->mountPoint.string();
}
