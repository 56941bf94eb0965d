#pragma once

#include <filesystem>
#include <string_view>

// Files shipped with the program: the help files and the settings defaults.
// An installation from the disks keeps them beside the program; a system
// package puts the program into the system's program directory and them
// where the system keeps such files (data under /usr/share/kryvox, settings
// under /etc/kryvox).

// Where a shipped file is looked for.
struct ShippedFilePlaces {
  std::filesystem::path programDirectory;        // the running program's directory
  std::filesystem::path systemProgramDirectory;  // where the package puts the programs
  std::filesystem::path systemDirectory;         // where the package puts this kind of file
};

// The file beside the program when it lies there; else the system's file when
// that exists or the program runs from the system's program directory (so
// that a message about a missing file names the place it belongs); else the
// place beside the program.
std::filesystem::path ShippedFileIn(const ShippedFilePlaces& places, std::string_view name);

// The kinds of shipped file, each with its system directory.
enum class ShippedKind { kData, kSettings };

// ShippedFileIn for the running program and the directories this build was
// configured to install into.
std::filesystem::path ShippedFilePath(ShippedKind kind, std::string_view name);
