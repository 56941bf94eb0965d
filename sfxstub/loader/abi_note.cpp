// The note that names the oldest kernel the stub runs on: Linux 3.2.0.
// Layout (little-endian words): name size, descriptor size, type 1, "GNU"
// with its NUL, then the system (0: Linux) and the version's three parts.
#include <cstdint>

namespace {

[[gnu::section(".note.ABI-tag"), gnu::used, gnu::aligned(4)]] const std::uint32_t kAbiTagNote[] = {
    4, 16, 1, 0x00554E47u /* "GNU\0" */, 0, 3, 2, 0};

}  // namespace
