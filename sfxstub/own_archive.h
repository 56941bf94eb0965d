#pragma once

// Opens the stub's own program file for reading and positions it at the
// archive behind the stub. The file is reached through /proc/self/exe, so a
// renamed or moved self-decrypting file still finds itself; where /proc is
// not there (a bare new root, a minimal container), through the name it was
// started by, looked up in PATH as the shell did when it has no slash.
// Returns the descriptor, or -1 when the file cannot be opened or positioned.
int OpenOwnArchive(const char* startedAs);
