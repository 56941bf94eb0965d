#pragma once
#include <stddef.h>
#include <stdint.h>
#include <sys/types.h>

// What the programs ask of an entry or an open file beyond its attributes.

// Size in bytes of the entry at path, looked up under its disk name without
// following a final symlink; 0 for a directory. False when there is none.
bool DosEntrySize(const char* path, int64_t* size);

// Opens an existing file for reading as named, close-on-exec and without
// blocking, so that a pipe or device cannot hold the caller. -1 on failure.
int OpenWithoutBlocking(const char* path);
// Whether the open file is a regular file.
bool IsRegularFileFd(int fd);

// Makes every missing directory of the directory part of name ("/" between
// its directories), in order, as mkdir -p does, each with mode less the
// umask; one made by someone else meanwhile counts as made. A part that
// exists must be a directory or a link to one. False when a part is no
// directory (errno ENOTDIR) or cannot be made (errno tells why);
// failedLength, when given, then has the length of that part.
bool MakeDirectoriesOf(const char* name, size_t* failedLength = nullptr, mode_t mode = 0777);
