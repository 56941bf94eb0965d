#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/cipher_method.h"

// An archive read back with the core, for the engines' tests.
struct MemberContents {
  std::string name;
  CipherMethod method = CipherMethod::kDes1;
  std::uint32_t fileTime = 0;
  std::string raw;    // the member as it stands in the archive, header included
  std::string plain;  // its stored data decrypted with password
  bool operator==(const MemberContents&) const = default;
};

// The members of the archive in the file at path from offset on; a damaged
// archive, a CRC error or a failed decryption fails the test.
std::vector<MemberContents> ReadArchive(const std::string& path, const std::string& password,
                                        std::int64_t offset = 0);
