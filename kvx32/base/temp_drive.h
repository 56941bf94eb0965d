#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The drive for the engines' temporary files, chosen when the
// output-directory dialog opens and read by the encryption engine.
struct TempDriveInfo {
  int bestDrive = 0;          // 1 = A: the drive with the most free space found
  int previousBestDrive = 0;  // the drive that was best before it
  std::int64_t bestFree = 0;  // free bytes of the best drive
  std::int64_t previousFree = 0;
};

// The one record of the program, zero-filled at start-up.
TempDriveInfo& TempDrive();

// Free bytes of the output drive, recorded when the output-directory dialog
// is accepted; the encryption engine checks the room for a merged archive
// against it.
std::int64_t& OutputDriveFreeBytes();

// Fills info: scans the drives from the first to the last, and of those that
// pass DriveWriteTest keeps the one with the most free space and the one best
// before it; stops at the first whose free space exceeds three times the
// operation total. The current directory is as it was afterwards. A drive
// whose free space cannot be queried ends the scan with message 28.
void ChooseTempDrive(TempDriveInfo& info, std::int64_t operationTotal);

// Which drive takes a temporary copy of size bytes for an output at
// outputPath: 0 the best drive, 1 the previous best drive, -1 none has room.
// The best drive must hold twice the size when it is also the output's drive.
int CheckTempSpace(std::int64_t size, std::string_view outputPath, const TempDriveInfo& info);

// The directory for temporary files on drive n (1 = A): $TMPDIR (else /tmp)
// when it lies on that drive, else the user's cache directory when that
// does, else the drive's mount point. Empty when there is no such drive.
std::string TempDirectoryOnDrive(int driveNumber);
