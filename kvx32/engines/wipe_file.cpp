#include <errno.h>
#include <fcntl.h>

#include <cstring>
#include <memory>
#include <new>

#include "base/visible_name.h"
#include "core/fd_file.h"
#include "kvx32/base/file_routines.h"
#include "kvx32/base/report_error.h"
#include "kvx32/engines/wipe_run.h"
#include "platform/fs/dos_attributes.h"
#include "platform/fs/dos_names.h"
#include "platform/fs/dos_time.h"
#include "platform/fs/file_ops.h"
#include "platform/fs/interrupt_hold.h"
#include "platform/fs/output_tree.h"
#include "resources/strings/string_ids.h"
#include "resources/strings/string_table.h"

namespace {

using namespace string_ids;

constexpr std::int64_t kWipeChunk = 16384;

// The rename target in the file's own directory: the single byte 0xFF.
constexpr char kRenameTarget[] = "\xFF";

// A failure that leaves the file: reported, and the run ends with errors.
void Failed(WipeRun& run, int messageId, const std::string& detail) {
  ReportError(messageId, VisibleName(detail));
  run.sink.SetErrorsOccurred(true);
}

// Whether the file name in the directory open as at may be written: a
// read-only one is asked about (path shown), or made writable after "&Alle".
bool MayWrite(WipeRun& run, const std::string& path, int at, const char* name) {
  unsigned attributes = 0;
  if (!GetDosAttributesAt(at, name, &attributes) || !(attributes & kDosReadOnly)) return true;
  if (!run.readOnlyForAll) {
    switch (run.AskReadOnly(path)) {
      case kQuestionYes:
        break;
      case kQuestionAll:
        run.readOnlyForAll = true;
        break;
      default:
        return false;
    }
  }
  ClearReadOnlyAt(at, name);
  return true;
}

// Zeros over the recorded size in chunks, each reported. False when the run
// was cancelled or a write failed (reported); the file is then closed with
// its former time.
bool Overwrite(WipeRun& run, FdFile& file, const std::string& path, std::int64_t size,
               const unsigned char* zeros) {
  FileTimes former{};
  const bool timesKnown = GetFileTimesFd(file.fd(), &former);
  std::int64_t chunk = size < kWipeChunk ? size : kWipeChunk;
  std::int64_t position = 0;
  do {
    if (!file.WriteAllAt(position, zeros, static_cast<std::size_t>(chunk))) {
      if (timesKnown) SetFileTimesFd(file.fd(), former);
      Failed(run, kWriteFailed, path);
      return false;
    }
    position += chunk;
    if (run.Advance(chunk, size, position)) {
      // Cancelled in the middle: the file keeps its name and its date.
      if (timesKnown) SetFileTimesFd(file.fd(), former);
      return false;
    }
    if (position + chunk > size) chunk = size - position;
  } while (position < size);
  // The zeros reach the disk before the name goes, or they may never.
  if (!FlushFileData(file.fd())) {
    Failed(run, kWriteFailed, path);
    return false;
  }
  return true;
}

// How much of the file's path disk is the directory opened as named: the
// selection's directory when the file lies below it, else the file's own.
std::size_t ChosenLength(const WipeRun& run, const char* disk) {
  if (const std::size_t below = run.SelectionPrefix(disk); below > 0) return below;
  const char* slash = std::strrchr(disk, '/');
  return slash == nullptr ? 0 : static_cast<std::size_t>(slash - disk + 1);
}

constexpr int kNotRenamed = -1;

// Renames the zeroed file name, in the directory open as at, to the byte
// 0xFF and deletes it; -1 when the rename fails, 1 when the file is gone
// already, 4 when it cannot be deleted, else 0. SIGINT, SIGTERM and SIGHUP
// wait meanwhile, so that no interruption leaves the file under its new
// name. Nothing is asked or shown in between: a message would hold them as
// long.
int RenameAndDelete(int at, const char* name) {
  InterruptHold hold;
  if (std::strcmp(name, kRenameTarget) != 0) {
    if (KindOfAt(at, kRenameTarget) != EntryKind::kNone) DeleteFileAt(at, kRenameTarget);
    if (!RenameFileAt(at, name, kRenameTarget)) return kNotRenamed;
  }
  if (DeleteFileAt(at, kRenameTarget)) return 0;
  return errno == ENOENT ? 1 : 4;
}

}  // namespace

int WipeRun::AskReadOnly(const std::string& path) {
  const auto text = LoadString(kWipeReadOnlyQuestion);
  if (!text) {
    ReportError(kNoString, kNoDetail);
    return -1;
  }
  sink.Suspend();
  const int answer = questions.Ask(VisibleName(path) + std::string(*text));
  sink.Resume();
  return answer;
}

void WipeFile(WipeRun& run, const std::string& path, std::int64_t size) {
  std::unique_ptr<unsigned char[]> zeros(new (std::nothrow) unsigned char[kWipeChunk]());
  if (!zeros) {
    ReportError(kNoMemory, kNoDetail);
    return;
  }
  // The attributes, the zeros, the rename and the deletion all work in the
  // file's directory, opened once and reached below the selection's
  // directory without following a link: a directory swapped meanwhile can
  // neither part them nor lead them out.
  char disk[4096];
  if (DiskName(path.c_str(), disk, sizeof disk) == nullptr) return Failed(run, kOpenFailed, path);
  OutputDirectory directory;
  if (directory.OpenBelow(disk, ChosenLength(run, disk)) != OutputDirectory::kOpened) {
    return Failed(run, kOpenFailed, path);
  }
  if (!MayWrite(run, path, directory.fd(), directory.name())) return;
  {
    // Never through a symbolic link: only the file the table names is wiped.
    FdFile file(OpenFileAt(directory.fd(), directory.name(), O_RDWR | O_NOFOLLOW));
    if (!file.IsOpen() || KindOfFd(file.fd()) != EntryKind::kFile) {
      return Failed(run, kOpenFailed, path);
    }
    if (!Overwrite(run, file, path, size, zeros.get())) return;
    SetFileTimeFd(file.fd(), 0);
  }
  zeros.reset();
  if (size == 0) run.sink.Report(run.total, run.left, run.done, 0, 0);

  switch (RenameAndDelete(directory.fd(), directory.name())) {
    case kNotRenamed:
      Failed(run, kDeleteFailed, path);
      break;
    case 4:
      ReportError(kDeleteFailed,
                  VisibleName(std::string(disk, directory.name() - disk) + kRenameTarget));
      run.sink.SetErrorsOccurred(true);
      break;
    default:
      break;
  }
}
