#pragma once
#include <stddef.h>

// Overwrites the file at path with zero bytes over its present length in
// chunks of 16384 bytes, forces the zeros to the disk, sets its modification
// time to 0, renames it to the byte 0xFF in its own directory (deleting a
// file of that name first) and deletes it. A file whose owner write bit is
// clear (read-only) is not wiped, unless clearReadOnly, which sets that bit
// first. The first chosenLength bytes of path name
// the directory the user chose, opened as named; below it every directory
// is entered without following a link, and each step works in the file's
// directory as walked. False on any failure.
bool WipeOneFile(const char* path, size_t chosenLength, bool clearReadOnly);
