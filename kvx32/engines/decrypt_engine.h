#pragma once
#include <string_view>

#include "kvx32/engines/archive_operation.h"

// The Decrypt operation of RunArchiveOperation: the members of the archive at
// archivePath whose names match the table's (MemberNameMatches) become files
// below the current directory, the output directory; with the setting CDR
// under their stored paths, else under their last component. The reading
// stops once as many members as the table names have been handled.
// context.keyFor gives the key of a member's method; context.overwritePrompt
// answers the overwrite questions, asked while the overwrite question (set
// from PBO) holds; without one an existing file is skipped. Each
// member's stored data is checked against its CRC where it stands, then
// decrypted into a temporary beside its file, which takes the file's name
// only when it is complete. Results kOperationDone, kOperationCancelled,
// kOperationBadHeader.
int DecryptArchive(std::string_view archivePath, const FileTable& table, ArchiveContext& context);
