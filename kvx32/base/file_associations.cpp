#include "kvx32/base/file_associations.h"

#include <string>

#include "platform/profile/private_profile.h"

bool WriteFileAssociations(const std::filesystem::path& programPath) {
  bool ok = true;
  // The built-in extensions; a DAE chosen in the setup is not registered.
  for (const char* extension : {"KX3", "KX2"}) {
    std::string value = programPath.string() + " ^." + extension;
    ok = WriteProfileString("EXTENSIONS", extension, value) && ok;
  }
  return ok;
}
