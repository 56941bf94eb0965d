// The ELF note that tells a file manager this program is a self-decrypting
// file. Content sniffing reads only the first few kilobytes of a file, far
// short of the archive behind the stub; the linker puts notes right after the
// program headers, where the installed file type looks for this one. The
// kernel ignores the note.
//
// Note layout (little-endian words): name size, descriptor size, type, the
// name with its NUL padded to four bytes, the descriptor. Owner "Kryvox",
// type 1: the descriptor is the offset of the archive in the program file.
#include <cstdint>

#include "core/sfx_layout.h"

namespace {

constexpr unsigned char kNameSize = 7;  // "Kryvox" and its NUL
constexpr unsigned char kDescriptorSize = 4;
constexpr unsigned char kTypeArchiveOffset = 1;

constexpr unsigned char ByteOf(std::uint32_t value, int index) {
  return static_cast<unsigned char>(value >> (8 * index));
}

// Emitted although nothing refers to it; the linker keeps note sections.
// clang-format off
[[gnu::section(".note.kryvox"), gnu::used, gnu::aligned(4)]] const unsigned char kFileTypeNote[] = {
    kNameSize, 0, 0, 0,
    kDescriptorSize, 0, 0, 0,
    kTypeArchiveOffset, 0, 0, 0,
    'K', 'r', 'y', 'v', 'o', 'x', 0, 0,
    ByteOf(kSfxArchiveOffset, 0), ByteOf(kSfxArchiveOffset, 1),
    ByteOf(kSfxArchiveOffset, 2), ByteOf(kSfxArchiveOffset, 3)};
// clang-format on

}  // namespace
