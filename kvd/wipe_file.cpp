#include "kvd/wipe_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "core/fd_file.h"
#include "platform/fs/dos_attributes.h"
#include "platform/fs/dos_time.h"
#include "platform/fs/file_ops.h"
#include "platform/fs/output_tree.h"

namespace {

constexpr size_t kWipeChunk = 16384;
constexpr size_t kPathCapacity = 4096;
// The rename target in the file's own directory.
constexpr char kRenameTarget[] = "\xFF";

struct ZeroBuffer {
  unsigned char* data = static_cast<unsigned char*>(calloc(kWipeChunk, 1));
  ~ZeroBuffer() { free(data); }
};

}  // namespace

bool WipeOneFile(const char* path, size_t chosenLength, bool clearReadOnly) {
  char walked[kPathCapacity];
  if (snprintf(walked, sizeof walked, "%s", path) >= static_cast<int>(sizeof walked)) return false;
  ZeroBuffer zeros;
  if (zeros.data == nullptr) return false;
  // Every step works in the file's directory as walked: one swapped for a
  // link meanwhile leads neither the zeros nor the rename elsewhere.
  OutputDirectory directory;
  if (directory.OpenBelow(walked, chosenLength) != OutputDirectory::kOpened) return false;
  const int at = directory.fd();
  const char* name = directory.name();

  unsigned attributes = 0;
  if (clearReadOnly && GetDosAttributesAt(at, name, &attributes) && (attributes & kDosReadOnly)) {
    (void)ClearReadOnlyAt(at, name);
  }
  if (!IsWritableFileAt(at, name)) return false;
  {
    FdFile file(OpenFileAt(at, name, O_RDWR | O_NOFOLLOW));
    if (!file.IsOpen()) return false;
    const std::int64_t length = file.Seek(0, SEEK_END);
    if (length < 0) return false;
    std::int64_t chunk = length < static_cast<std::int64_t>(kWipeChunk) ? length : kWipeChunk;
    std::int64_t position = 0;
    do {
      if (file.Seek(position, SEEK_SET) != position) return false;
      if (!file.WriteAll(zeros.data, static_cast<size_t>(chunk))) return false;
      position += chunk;
      if (position + chunk > length) chunk = length - position;
    } while (position < length);
    // Without this the zeros may never reach the disk before the file is gone.
    if (!FlushFileData(file.fd())) return false;
    (void)SetFileTimeFd(file.fd(), 0);  // any stamp but the old one serves
    if (!file.Close()) return false;
  }
  // A file that already bears the target name is simply deleted; deleting
  // "the old target" first would take the file itself.
  if (strcmp(name, kRenameTarget) != 0) {
    if (KindOfAt(at, kRenameTarget) != EntryKind::kNone) (void)DeleteFileAt(at, kRenameTarget);
    if (!RenameFileAt(at, name, kRenameTarget)) return false;
  }
  return DeleteFileAt(at, kRenameTarget);
}
