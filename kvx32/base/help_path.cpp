#include "kvx32/base/help_path.h"

#include <system_error>

#include "kvx32/base/shipped_file.h"

std::filesystem::path ProgramFilePath() {
  std::error_code ec;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : path;
}

std::filesystem::path HelpFilePath() { return ShippedFilePath(ShippedKind::kData, "KVX32G.HLP"); }

std::filesystem::path WinHelpFilePath() {
  return ShippedFilePath(ShippedKind::kData, "WinHelp.hlp");
}
