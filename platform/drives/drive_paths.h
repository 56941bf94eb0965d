#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/drives/drive_table.h"

// Drive questions asked of paths and of the process's current directory,
// answered from the drive table in force.

// The drive with this letter (either case), nullopt when there is none.
std::optional<Drive> DriveByLetter(char letter);

// The drive whose mount point is the longest prefix of the path's canonical
// form (a path that does not exist yet counts by its existing part).
std::optional<Drive> DriveOfPath(const std::filesystem::path& path);

// The type of drive number n (0 = A), kDriveUnknown when there is none.
int GetDriveType(int driveNumber);

// Free bytes on the drive with this letter, -1 when there is no such drive
// or the query fails. 64-bit, so a large disk is never reported full.
int64_t FreeBytesOnDrive(char letter);

// The letter of the drive that holds the current directory ('C' when it
// cannot be determined).
char CurrentDriveLetter();

// Makes the drive current: changes to the directory last made current on it
// in this run (by ChangeCurrentDirectory), else to its mount point.
bool SetCurrentDrive(char letter);

// Changes the current directory and remembers it as the last directory of
// its drive. Returns false when the change fails.
bool ChangeCurrentDirectory(const std::filesystem::path& path);

// Turns a DOS-style "X:rest" into a Linux path: "X:" alone is the drive's
// current directory, "X:\dir" or "X:/dir" lies under its mount point,
// "X:dir" under its current directory. A path without a drive prefix is
// returned as it is; an unknown drive letter gives nullopt.
std::optional<std::filesystem::path> ResolveDrivePath(std::string_view path);

// The drive letter of a "X:..." prefix, nullopt when the path has none.
std::optional<char> DrivePrefix(std::string_view path);
