#pragma once

// Opens the stub's own program file for reading and positions it at the
// archive behind the stub. The file is reached through /proc/self/exe, so a
// renamed or moved self-decrypting file still finds itself. Returns the
// descriptor, or -1 when the file cannot be opened or positioned.
int OpenOwnArchive();
