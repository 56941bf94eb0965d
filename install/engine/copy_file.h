#pragma once
#include <filesystem>
#include <string>

// Installing one file of a distribution disk into a directory.

// The name a file is installed under: for a gzip file, the original name
// its header records (without one, its own name less ".gz"); for any other
// file its own name. A recorded name that is not a plain file name is not
// used.
std::string ExpandedName(const std::filesystem::path& source);

// Expands or copies source into a temporary file in directory and renames it
// over any file of its expanded name, so that an interrupted copy leaves the
// old file or none under that name. 0 on success, else a DOS error code:
// 2 the source is not found (hidden files are not found), 29 the disk is
// full, 31 any other failure.
int InstallFile(const std::filesystem::path& source, const std::filesystem::path& directory);
// The same into the directory open as directoryFd (shown as directory):
// the file is made and named relative to it, wherever its path leads
// meanwhile.
int InstallFileAt(const std::filesystem::path& source, int directoryFd,
                  const std::filesystem::path& directory);
