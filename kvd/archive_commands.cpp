#include "kvd/archive_commands.h"

#include <fcntl.h>

#include "core/fd_file.h"
#include "kvd/kvd_options.h"
#include "kvd/reader/archive_reader.h"
#include "kvd/reader/messages.h"
#include "platform/fs/dos_names.h"

namespace {

FdFile OpenArchive(const char* archivePath) {
  FdFile archive(OpenDos(archivePath, O_RDONLY));
  if (!archive.IsOpen()) Fatal("Can't open %s", archivePath);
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
  EnteredKey key;
  EnterKey(options.key, options.hexKey, &key);
  DecryptSettings settings;
  settings.force = options.force;
  settings.quiet = options.quiet;
  DecryptMembers(archive, key, masks, maskCount, settings);
}
