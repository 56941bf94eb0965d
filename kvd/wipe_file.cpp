#include "kvd/wipe_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "core/fd_file.h"
#include "platform/fs/dos_time.h"
#include "platform/fs/file_ops.h"

namespace {

constexpr size_t kWipeChunk = 16384;
constexpr size_t kPathCapacity = 4096;

// The rename target: the file's directory followed by the byte 0xFF.
bool RenameTarget(const char* path, char* target, size_t capacity) {
  const char* slash = strrchr(path, '/');
  const int directoryLength = slash ? static_cast<int>(slash - path) + 1 : 0;
  const int n = snprintf(target, capacity, "%.*s\xFF", directoryLength, path);
  return n > 0 && static_cast<size_t>(n) < capacity;
}

struct ZeroBuffer {
  unsigned char* data = static_cast<unsigned char*>(calloc(kWipeChunk, 1));
  ~ZeroBuffer() { free(data); }
};

}  // namespace

bool WipeOneFile(const char* path) {
  char target[kPathCapacity];
  if (!RenameTarget(path, target, sizeof target)) return false;
  ZeroBuffer zeros;
  if (zeros.data == nullptr) return false;

  if (!IsWritableFile(path)) return false;
  {
    FdFile file(OpenFile(path, O_RDWR | O_NOFOLLOW));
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
    if (!file.Close()) return false;
  }
  (void)SetFileTime(path, 0);  // any stamp but the old one serves
  // A file that already bears the target name is simply deleted; deleting
  // "the old target" first would take the file itself.
  if (strcmp(path, target) != 0) {
    if (KindOf(target) != EntryKind::kNone) (void)DeleteFile(target);
    if (!RenameFile(path, target)) return false;
  }
  return DeleteFile(target);
}
