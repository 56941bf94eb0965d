/*
 * Walks the archive header by header and turns each entry into one text line for the caller.
 * Skipping the stored data after each line brings the next read to the following header, until the
 * end or damage stops the loop.
 */
#include "kvx32/engines/list_engine.h"

#include <fcntl.h>

#include "core/archive_read.h"
#include "kvx32/base/report_error.h"
#include "kvx32/engines/archive_operation.h"
#include "kvx32/engines/member_line.h"
#include "platform/fs/dos_names.h"
#include "resources/strings/string_ids.h"

int ListArchive(std::string_view archivePath, std::vector<std::string>& lines) {
  const std::string path(archivePath);
  FdFile archive(OpenDos(path.c_str(), O_RDONLY));
  if (!archive.IsOpen()) {
    ReportError(string_ids::kOpenFailed, path);
    return kOperationDone;
  }
  EntryHeader header;
  for (;;) {
    switch (ReadNextHeader(archive, header)) {
      case HeaderStatus::kEnd:
        return kOperationDone;
      case HeaderStatus::kDamaged:
        ReportError(string_ids::kBadHeader, kNoDetail);
        // Lines appended before the damage stay in the vector.
        return kOperationBadHeader;
      case HeaderStatus::kEntry:
        lines.push_back(MemberLine(header));
        // A member that runs past the end shows at the next header read.
        SkipMember(archive, header.storedSize());
        break;
    }
  }
}
