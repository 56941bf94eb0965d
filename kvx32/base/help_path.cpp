/*
 * Locates the running program and the help files beside it.
 */
#include "kvx32/base/help_path.h"

#include <system_error>

std::filesystem::path ProgramFilePath() {
  std::error_code ec;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", ec);
  // On failure the empty path leaves the help paths as bare names, relative to the current
  // directory.
  return ec ? std::filesystem::path() : path;
}

// Beside the program, however long its directory's path is.
std::filesystem::path HelpFilePath() { return ProgramFilePath().parent_path() / "KVX32G.HLP"; }

std::filesystem::path WinHelpFilePath() { return ProgramFilePath().parent_path() / "WinHelp.hlp"; }
