#include "kvx32/engines/archive_install.h"

#include <errno.h>
#include <limits.h>

#include <filesystem>

#include "kvx32/base/file_routines.h"
#include "platform/console/pending_cleanup.h"
#include "platform/drives/drive_paths.h"
#include "platform/fs/dos_names.h"
#include "platform/fs/file_ops.h"

namespace {

bool SameDrive(const std::string& a, const std::string& b) {
  const auto da = DriveOfPath(a);
  const auto db = DriveOfPath(b);
  return da && db && da->letter == db->letter;
}

// A copy beside the output, complete and flushed, then named over it; a copy
// that does not get so far is deleted, or was never named at all.
int CopyInPlace(FdFile& from, const std::string& output, mode_t mode,
                const std::function<bool()>& goOn) {
  const std::filesystem::path parent = std::filesystem::path(output).parent_path();
  const std::string directory = parent.string();
  PendingFile pending;
  FdFile copy(CreatePendingTemporary(pending, AT_FDCWD, directory.c_str(), "KX", mode));
  if (!copy.IsOpen()) return 4;
  const int copied = CopyOpenFileKeepTime(from, copy, goOn);
  if (copied == kCopyStopped) return kInstallStopped;
  if (copied != 0) return copied;
  if (!FlushFileData(copy.fd())) return 10;
  return pending.CommitReplacing(copy.fd(), output.c_str()) == 0 ? 0 : kInstallFailed;
}

}  // namespace

int InstallArchive(PendingFile& temporary, FdFile& file, const std::string& outputPath, mode_t mode,
                   const std::function<bool()>& goOn) {
  char disk[PATH_MAX];
  if (!DiskName(outputPath.c_str(), disk, sizeof disk)) return kInstallFailed;
  const char* directory = temporary.directory();
  if (SameDrive(directory[0] != '\0' ? directory : ".", disk)) {
    const int error = temporary.CommitReplacing(file.fd(), disk);
    if (error == 0) return 0;
    // One drive may still span two file systems: copy as across drives.
    if (error != EXDEV) return kInstallFailed;
  }
  if (const int result = CopyInPlace(file, disk, mode, goOn); result != 0) return result;
  return temporary.Discard() == 0 ? 0 : kInstalledTemporaryLeft;
}
