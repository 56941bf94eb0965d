#include "kvd/archive_commands.h"

#include <fcntl.h>

#include "core/fd_file.h"
#include "kvd/kvd_options.h"
#include "kvd/operand_path.h"
#include "platform/fs/dos_names.h"
#include "platform/fs/file_ops.h"
#include "reader/archive_reader.h"

namespace {

// The archive operand as typed (either separator, a drive); a directory is no
// archive.
FdFile OpenArchive(const char* archivePath) {
  char path[4096];
  if (!OperandDiskPath(archivePath, path, sizeof path)) return FdFile();
  FdFile archive(OpenDos(path, O_RDONLY));
  // The kind is asked of the open descriptor, not of the path, so it describes the very file that
  // will be read.
  const EntryKind kind = archive.IsOpen() ? KindOfFd(archive.fd()) : EntryKind::kNone;
  if (kind == EntryKind::kNone || kind == EntryKind::kDirectory) return FdFile();
  return archive;
}

}  // namespace

Status ListCommand(const char* archivePath, char** masks, int maskCount) {
  FdFile archive = OpenArchive(archivePath);
  if (!archive.IsOpen()) return Status::Failed("Can't open %s", archivePath);
  int listed = 0;
  // The count is dropped: masks that select nothing still give success.
  return ListMembers(archive, archivePath, masks, maskCount, &listed);
}

Status DecryptCommand(const char* archivePath, char** masks, int maskCount, int* skipped) {
  FdFile archive = OpenArchive(archivePath);
  if (!archive.IsOpen()) return Status::Failed("Can't open %s", archivePath);
  const KvdOptions& options = CurrentOptions();
  DecryptSettings settings;
  settings.force = options.force;
  settings.quiet = options.quiet;
  // settings collects the skipped count during the call, so it is read only afterwards, on failure
  // too.
  Status status = DecryptArchive(archive, options.keySource, settings, masks, maskCount);
  *skipped = settings.skipped;
  return status;
}
