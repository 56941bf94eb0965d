#include "kvx32/base/file_routines.h"

#include <fcntl.h>

#include <cerrno>
#include <filesystem>
#include <iterator>
#include <string>
#include <system_error>

#include "core/fd_file.h"
#include "core/transfer_buffer.h"
#include "kvx32/base/drive_routines.h"
#include "platform/drives/drive_paths.h"
#include "platform/fs/dos_attributes.h"
#include "platform/fs/dos_names.h"
#include "platform/fs/dos_time.h"
#include "platform/fs/file_ops.h"
#include "platform/fs/file_status.h"
#include "platform/fs/output_tree.h"

namespace {

// 61 440 bytes, halved down to 120 when memory is short.
constexpr size_t kBufferSizes[] = {61440, 30720, 15360, 7680, 3840, 1920, 960, 480, 240, 120};

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

bool SameDrive(const std::string& a, const std::string& b) {
  auto da = DriveOfPath(a);
  auto db = DriveOfPath(b);
  return da && db && da->letter == db->letter;
}

// The file disk (its name on disk) in the directory open as at: 0 deleted,
// 2 not writable and force clear, 4 deletion failed.
int DeleteExisting(int at, const char* disk, bool force) {
  unsigned attributes = 0;
  if (GetDosAttributesAt(at, disk, &attributes) && (attributes & kDosReadOnly)) {
    if (!force) return 2;
    ClearReadOnlyAt(at, disk);
  }
  return DeleteFileAt(at, disk) ? 0 : 4;
}

// The whole of in, from its start, onto out; then out takes the times.
int CopyContents(TransferBuffer& buffer, FdFile& in, FdFile& out, const FileTimes& times,
                 const std::function<bool()>& goOn) {
  for (std::int64_t offset = 0;;) {
    const std::int64_t n = in.ReadAt(offset, buffer.data(), buffer.size());
    if (n < 0) return 13;
    if (n == 0) break;
    offset += n;
    if (!out.WriteAll(buffer.data(), static_cast<size_t>(n))) return 10;
    if (goOn && !goOn()) return kCopyStopped;
  }
  return SetFileTimesFd(out.fd(), times) ? 0 : 29;
}

}  // namespace

int64_t FileSizeOf(std::string_view path) {
  int64_t size = 0;
  return DosEntrySize(std::string(path).c_str(), &size) ? size : -1;
}

int CopyFileKeepTime(std::string_view source, std::string_view target) {
  const std::string from(source), to(target);
  TransferBuffer buffer(kBufferSizes, std::size(kBufferSizes));
  if (!buffer.data()) return 201;
  FdFile in(OpenDos(from.c_str(), O_RDONLY));
  if (!in.IsOpen()) return 3;
  FileTimes times{};
  if (!GetFileTimesFd(in.fd(), &times)) return 7;
  // Creating the target would truncate the source when both are one file.
  if (SameFile(from, to)) return 4;
  FdFile out(OpenDos(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666));
  if (!out.IsOpen()) return 4;
  if (const int copied = CopyContents(buffer, in, out, times, {}); copied != 0) return copied;
  // A network file system may report a failed write only when the file is closed.
  return out.Close() ? 0 : 10;
}

int CopyOpenFileKeepTime(FdFile& in, FdFile& out, const std::function<bool()>& goOn) {
  TransferBuffer buffer(kBufferSizes, std::size(kBufferSizes));
  if (!buffer.data()) return 201;
  FileTimes times{};
  if (!GetFileTimesFd(in.fd(), &times)) return 7;
  return CopyContents(buffer, in, out, times, goOn);
}

int MoveFile(std::string_view source, std::string_view target) {
  const std::string from(source), to(target);
  if (SameDrive(from, to)) {
    errno = 0;
    if (DosRename(from.c_str(), to.c_str()) == 0) return 0;
    // One drive may still span two file systems (a bind mount, a file system
    // that is no drive of its own); there the move copies as across drives.
    if (errno != EXDEV) return -1;
  }
  if (int result = CopyFileKeepTime(from, to); result != 0) return result;
  char disk[4096];
  if (!DiskName(from.c_str(), disk, sizeof disk)) return 8;
  unsigned attributes = 0;
  if (!GetDosAttributes(disk, &attributes)) return 8;
  if ((attributes & kDosReadOnly) && !ClearReadOnly(disk)) return 9;
  return DosUnlink(from.c_str()) == 0 ? 0 : -1;
}

int DeleteFileChecked(std::string_view path, bool force) {
  std::error_code ec;
  const std::filesystem::path remembered = std::filesystem::current_path(ec);
  auto resolved = ResolveDrivePath(path);
  if (!resolved) return 1;
  const std::string file = resolved->string();
  if (!DosExists(file.c_str())) return 1;
  if (auto letter = DrivePrefix(path)) SetCurrentDrive(*letter);
  char disk[4096];
  const int result =
      DiskName(file.c_str(), disk, sizeof disk) ? DeleteExisting(AT_FDCWD, disk, force) : 4;
  // Every outcome, a refusal included, leaves the directory as it was found.
  if (ec || ChangeDirectory(remembered.string()) != 0) return 3;
  return result;
}

int DeleteFileBelow(std::string_view path, std::size_t chosenLength, bool force) {
  char disk[4096];
  if (!DiskName(std::string(path).c_str(), disk, sizeof disk)) return 1;
  OutputDirectory directory;
  switch (directory.OpenBelow(disk, chosenLength)) {
    case OutputDirectory::kOpened:
      break;
    case OutputDirectory::kMissing:
      return 1;
    case OutputDirectory::kRefused:
      return 4;
  }
  if (KindOfAt(directory.fd(), directory.name()) == EntryKind::kNone) return 1;
  return DeleteExisting(directory.fd(), directory.name(), force);
}
