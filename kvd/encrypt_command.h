#pragma once
#include "reader/messages.h"

// The encrypt command: every file the mask operands find (recursively with
// -r) becomes a member of a new archive at archivePath, written through a
// temporary file that takes the archive's name only when complete. An
// existing archive is never touched. A failure is returned once the
// temporary files are deleted.
Status EncryptCommand(const char* archivePath, char** masks, int maskCount);
