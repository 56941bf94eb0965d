#pragma once

#include <cstdint>
#include <string_view>

// Drive and directory routines shared by the dialogs and engines. They show
// nothing themselves; callers report failures.

// Whether drive n (0 = A) of the given type can take files: types 2, 3 and 4
// are candidates and the drive becomes current; a fixed drive is usable at
// once, a removable or remote one when a scratch file can be created and
// removed in its current directory. 1 usable, 0 not.
int DriveWriteTest(int driveNumber, int driveType);

// Changes the current directory; a "X:" prefix makes drive X current first
// (and stays current when the directory change fails). 0 success, 1 failure.
int ChangeDirectory(std::string_view path);

// Free bytes on drive n (1 = A, 0 = the current drive), -1 on failure.
int64_t FreeDiskSpace(int driveNumber);

// True when the drive with this letter has no free space or cannot be queried.
bool IsDriveFull(char letter);
