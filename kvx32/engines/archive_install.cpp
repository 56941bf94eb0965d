#include "kvx32/engines/archive_install.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>

#include <filesystem>

#include "core/fd_file.h"
#include "kvx32/base/file_routines.h"
#include "platform/drives/drive_paths.h"
#include "platform/fs/dos_names.h"
#include "platform/fs/file_ops.h"
#include "platform/fs/pending_file.h"
#include "platform/fs/temp_file.h"

namespace {

bool SameDrive(const std::string& a, const std::string& b) {
  const auto da = DriveOfPath(a);
  const auto db = DriveOfPath(b);
  return da && db && da->letter == db->letter;
}

std::string DirectoryOf(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

// Renames and flushes the directory: -1 when the rename fails.
int RenameInPlace(const std::string& from, const std::string& to) {
  if (DosRename(from.c_str(), to.c_str()) != 0) return -1;
  FlushDirectory(DirectoryOf(to).c_str());
  return 0;
}

// A copy beside the output, complete and flushed, then renamed over it.
int CopyInPlace(const std::string& from, const std::string& to, mode_t mode) {
  char copyPath[PATH_MAX];
  FdFile copy(CreateTempFile(DirectoryOf(to).c_str(), "KX", mode, copyPath, sizeof copyPath));
  if (!copy.IsOpen()) return 4;
  int result = CopyFileKeepTime(from, copyPath);
  if (result == 0) {
    FdFile written(OpenFile(copyPath, O_RDONLY));
    if (!written.IsOpen() || !FlushFileData(written.fd())) result = 10;
  }
  if (result == 0) result = RenameInPlace(copyPath, to);
  if (result != 0) DosUnlink(copyPath);
  return result;
}

}  // namespace

int InstallArchive(const std::string& temporaryPath, const std::string& outputPath, mode_t mode) {
  if (SameDrive(temporaryPath, outputPath)) {
    errno = 0;
    if (RenameInPlace(temporaryPath, outputPath) == 0) return 0;
    // One drive may still span two file systems: copy as across drives.
    if (errno != EXDEV) return -1;
  }
  if (const int result = CopyInPlace(temporaryPath, outputPath, mode); result != 0) return result;
  return DeleteFileChecked(temporaryPath, true) == 0 ? 0 : -1;
}
