#include "kvx32/base/drive_routines.h"

#include <climits>

#include "core/fd_file.h"
#include "platform/drives/drive_paths.h"
#include "platform/fs/dos_names.h"
#include "platform/fs/temp_file.h"
#include "select/ascii_case.h"

int DriveWriteTest(int driveNumber, int driveType) {
  if (driveType != kDriveRemovable && driveType != kDriveFixed && driveType != kDriveRemote) {
    return 0;
  }
  if (driveNumber < 0 || driveNumber > 25 ||
      !SetCurrentDrive(static_cast<char>('A' + driveNumber))) {
    return 0;
  }
  if (driveType == kDriveFixed) return 1;
  // A name of its own, created exclusively, so that no file of the user's is
  // truncated or removed by the test.
  char path[PATH_MAX];
  FdFile scratch(CreateTempFile("", "~~toto", 0600, path, sizeof path));
  if (!scratch.IsOpen()) return 0;
  scratch.Close();
  DosUnlink(path);
  return 1;
}

int ChangeDirectory(std::string_view path) {
  if (auto letter = DrivePrefix(path)) {
    if (!SetCurrentDrive(*letter)) return 1;
    if (path.size() == 2) return 0;
  }
  auto resolved = ResolveDrivePath(path);
  return resolved && ChangeCurrentDirectory(*resolved) ? 0 : 1;
}

int64_t FreeDiskSpace(int driveNumber) {
  if (driveNumber == 0) return FreeBytesOnDrive(CurrentDriveLetter());
  if (driveNumber < 1 || driveNumber > 26) return -1;
  return FreeBytesOnDrive(static_cast<char>('A' + driveNumber - 1));
}

bool IsDriveFull(char letter) { return FreeDiskSpace(AsciiUpper(letter) - 64) <= 0; }
