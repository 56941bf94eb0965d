#include "kvd/archive_commands.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "core/fd_file.h"
#include "kvd/kvd_options.h"
#include "kvd/operand_path.h"
#include "kvd/reader/archive_reader.h"
#include "kvd/reader/messages.h"
#include "platform/fs/dos_names.h"

namespace {

// The archive operand as typed (either separator, a drive); a directory is no
// archive.
FdFile OpenArchive(const char* archivePath) {
  char path[4096];
  FdFile archive;
  if (OperandDiskPath(archivePath, path, sizeof path)) archive = FdFile(OpenDos(path, O_RDONLY));
  struct stat st;
  if (!archive.IsOpen() || fstat(archive.fd(), &st) != 0 || S_ISDIR(st.st_mode)) {
    Fatal("Can't open %s", archivePath);
  }
  return archive;
}

}  // namespace

void ListCommand(const char* archivePath, char** masks, int maskCount) {
  FdFile archive = OpenArchive(archivePath);
  ListMembers(archive, archivePath, masks, maskCount);
}

void DecryptCommand(const char* archivePath, char** masks, int maskCount) {
  FdFile archive = OpenArchive(archivePath);
  const KvdOptions& options = CurrentOptions();
  DecryptArchive(archive, options.key, options.hexKey, {options.force, options.quiet}, masks,
                 maskCount);
}
