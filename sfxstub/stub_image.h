#pragma once

#include "core/sfx_layout.h"

// The self-decrypting stub program, byte for byte: written in front of an
// archive, it decrypts that archive when run. Generated when the stub is built.
extern const unsigned char kStubImage[kSfxArchiveOffset];

static_assert(sizeof(kStubImage) == kSfxArchiveOffset);
