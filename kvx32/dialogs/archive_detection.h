#pragma once
#include <optional>
#include <string>

#include "core/cipher_method.h"

// Archive detection: a file is an archive when its bytes 2 to 6 are one of
// the four method signatures.
struct ArchiveCheck {
  bool openFailed = false;
  std::optional<CipherMethod> method;  // set for an archive
};
ArchiveCheck DetectArchive(const std::string& path);
