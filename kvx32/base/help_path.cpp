#include "kvx32/base/help_path.h"

#include <system_error>

#include "base/text_translation.h"
#include "kvx32/base/shipped_file.h"

namespace fs = std::filesystem;

namespace {

fs::path ShippedDataFile(std::string_view name) {
  return ShippedFilePath(ShippedKind::kData, name);
}

}  // namespace

fs::path ProgramFilePath() {
  std::error_code ec;
  fs::path path = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : path;
}

fs::path HelpFileIn(const ShippedFileFinder& find, std::string_view german,
                    std::string_view translated) {
  if (translated != german) {
    std::error_code ec;
    fs::path file = find(translated);
    if (fs::exists(file, ec)) return file;
  }
  return find(german);
}

fs::path HelpFilePath() {
  return HelpFileIn(ShippedDataFile, "KVX32G.HLP", Translate("Help files", "KVX32G.HLP"));
}

fs::path WinHelpFilePath() {
  return HelpFileIn(ShippedDataFile, "WinHelp.hlp", Translate("Help files", "WinHelp.hlp"));
}
