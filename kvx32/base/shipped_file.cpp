#include "kvx32/base/shipped_file.h"

#include <system_error>

#include "kvx32/base/help_path.h"

namespace fs = std::filesystem;

fs::path ShippedFileIn(const ShippedFilePlaces& places, std::string_view name) {
  std::error_code ec;
  fs::path beside = places.programDirectory / name;
  if (fs::exists(beside, ec)) return beside;
  fs::path system = places.systemDirectory / name;
  if (fs::exists(system, ec) || places.programDirectory == places.systemProgramDirectory)
    return system;
  return beside;
}

fs::path ShippedFilePath(ShippedKind kind, std::string_view name) {
  const ShippedFilePlaces places{
      ProgramFilePath().parent_path(), KRYVOX_INSTALL_BINDIR,
      kind == ShippedKind::kData ? KRYVOX_INSTALL_DATADIR : KRYVOX_INSTALL_SYSCONFDIR};
  return ShippedFileIn(places, name);
}
