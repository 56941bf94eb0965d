#pragma once
#include <cstdint>

// A self-decrypting file is the stub program followed by an archive. The stub
// is padded to exactly this many bytes and reads its archive from here on;
// the stub and both writers use this one constant.
inline constexpr std::uint32_t kSfxArchiveOffset = 31460;
