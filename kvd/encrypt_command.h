#pragma once

// The encrypt command: every file the mask operands find (recursively with
// -r) becomes a member of a new archive at archivePath, written through a
// temporary file in the current directory that takes the archive's name only
// when complete. An existing archive is never touched. Fatal errors end the
// run; the clean-up then deletes the temporary files.
void EncryptCommand(const char* archivePath, char** masks, int maskCount);
