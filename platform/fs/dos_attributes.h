#pragma once

// DOS attribute bits of a directory entry, derived from lstat:
//   read-only  the owner write bit is clear
//   hidden     the name begins with "."
//   system     neither a regular file nor a directory (symlink, fifo, device)
//   directory  a directory
//   archive    a regular file
inline constexpr unsigned kDosReadOnly = 0x01;
inline constexpr unsigned kDosHidden = 0x02;
inline constexpr unsigned kDosSystem = 0x04;
inline constexpr unsigned kDosDirectory = 0x10;
inline constexpr unsigned kDosArchive = 0x20;

// Attributes from an lstat mode and the entry's own name (last component).
unsigned DosAttributesFromMode(unsigned mode, const char* name);
// Attributes of the entry at path (not following a final symlink); false
// when it does not exist. At: path relative to the directory open as
// directoryFd.
bool GetDosAttributes(const char* path, unsigned* attributes);
bool GetDosAttributesAt(int directoryFd, const char* path, unsigned* attributes);

// Sets the owner write bit ("clear read-only"); the other bits stay. Not
// for a symbolic link. At: as above.
bool ClearReadOnly(const char* path);
bool ClearReadOnlyAt(int directoryFd, const char* path);
// Clears the owner write bit ("make read-only").
bool MakeReadOnly(const char* path);
