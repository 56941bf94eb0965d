#pragma once

// Putting a complete file in place so that a crash at any moment leaves
// either the old file or the whole new one under the name: the file is
// flushed before it is renamed over the old one, the directory after.

// Forces the open file's data and size to the disk. False on failure.
bool FlushFile(int fd);

// Starts writing the open file's data to the disk without waiting for it, so
// that a later FlushFile of a large file has little left to do.
void StartWriteback(int fd);

// Forces the entry changes of the directory that holds path (a rename into
// it) to the disk. False on failure.
bool FlushDirectoryOf(const char* path);
