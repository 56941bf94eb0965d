#include "kvx32/base/drive_routines.h"

#include "base/ascii_case.h"
#include "core/fd_file.h"
#include "platform/console/pending_cleanup.h"
#include "platform/drives/drive_paths.h"
#include "platform/fs/pending_file.h"

int DriveWriteTest(int driveNumber, int driveType) {
  if (driveType != kDriveRemovable && driveType != kDriveFixed && driveType != kDriveRemote) {
    return 0;
  }
  if (driveNumber < 0 || driveNumber > 25 ||
      !SetCurrentDrive(static_cast<char>('A' + driveNumber))) {
    return 0;
  }
  if (driveType == kDriveFixed) return 1;
  // A scratch file of its own, unnamed where the file system allows and else
  // under a fresh name created exclusively, so that no file of the user's is
  // touched and none of the test's is left, even by a killed program.
  PendingFile scratch;
  const FdFile file(CreatePendingTemporary(scratch, AT_FDCWD, "", "~~toto", 0600));
  return file.IsOpen() ? 1 : 0;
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
