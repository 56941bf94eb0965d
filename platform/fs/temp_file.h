#pragma once
#include <stddef.h>
#include <sys/types.h>

// Creates a new file exclusively in directory (empty: the current one) under
// a name made of prefix and six random characters; the name is chosen and the
// file created in one step, so nothing else can have it. The file gets mode
// less the umask (the creation itself uses 0600). Returns the descriptor
// (close-on-exec, open for reading and writing) and its path in pathOut, or
// -1 when it cannot be created or the path does not fit.
int CreateTempFile(const char* directory, const char* prefix, mode_t mode, char* pathOut,
                   size_t capacity);
