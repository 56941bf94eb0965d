// The stub's compression: LZ77 with every decision and every bit coded by an
// adaptive binary range coder. The model below is written once for both
// directions: a coder's Code(probability, bit) codes the given bit when
// packing and returns the bit it read when unpacking, which then ignores the
// bit it is given. Header-only and free of any library, for the loader.
//
// The stream is a series of steps, each a literal byte or a copy of length
// bytes from distance bytes back (length >= 2, distance >= 1); a copy may
// reuse the distance of the copy before it. The state of a step is what the
// kStateBits steps before it were.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pack {

constexpr int kProbabilityBits = 11;
constexpr int kAdaptShift = 5;
constexpr std::uint32_t kTop = 1u << 24;
constexpr int kNumberBits = 24;  // lengths and distances below 2^24
constexpr unsigned kStateBits = 2;
constexpr unsigned kStates = 1u << kStateBits;

inline unsigned NextState(unsigned state, bool copy) {
  return ((state << 1) | (copy ? 1u : 0u)) & (kStates - 1);
}

// A number of at least 1: its bit count in unary, then the bits below the
// top one, each with its own probability per bit count.
struct NumberModel {
  std::uint16_t unary[kNumberBits];
  std::uint16_t bits[kNumberBits][kNumberBits];
};

struct Model {
  std::uint16_t isCopy[kStates];
  std::uint16_t isRepeat[kStates];
  std::uint16_t literal[8][256];  // by the top three bits of the byte before
  NumberModel length;
  NumberModel distance;

  void Reset() {
    std::uint16_t* p = isCopy;
    for (std::size_t i = 0; i < sizeof(Model) / 2; ++i) p[i] = 1 << (kProbabilityBits - 1);
  }

  template <typename Coder>
  unsigned Literal(Coder& coder, unsigned before, unsigned byte) {
    std::uint16_t* tree = literal[before >> 5];
    unsigned node = 1;
    for (int i = 7; i >= 0; --i) node = 2 * node + coder.Code(tree[node], (byte >> i) & 1);
    return node & 0xFF;
  }

  template <typename Coder>
  static std::uint32_t Number(Coder& coder, NumberModel& model, std::uint32_t value) {
    int top = 0;  // the number has top + 1 bits
    while (top + 1 < kNumberBits && coder.Code(model.unary[top], (value >> (top + 1)) != 0)) ++top;
    std::uint32_t result = 1;
    for (int i = top - 1; i >= 0; --i) {
      result = 2 * result + coder.Code(model.bits[top][i], (value >> i) & 1);
    }
    return result;
  }
};

// The last bytes of the loader's segment: where the packed stream lies,
// where the image goes and how large it is.
struct Header {
  std::uint64_t streamStart;  // the address of the packed stream
  std::uint64_t entry;        // the program's entry point
  std::uint64_t imageStart;   // where the first byte of the image goes
  std::uint64_t imageBytes;   // bytes the stream unpacks to
  std::uint64_t textEnd;      // image pages below this are made executable
  std::uint64_t mapEnd;       // the mapping ends here (the rest is zero)
  std::uint64_t branchEnd;    // calls before this carry absolute targets
};

// Calls (E8) and jumps (E9) with a 32-bit displacement are stored with the
// target address instead, which repeats where the same function is called
// from many places; each direction undoes the other.
inline void ConvertBranches(unsigned char* image, std::size_t size, bool toAbsolute) {
  for (std::size_t i = 0; i + 5 <= size; ++i) {
    if ((image[i] & 0xFE) != 0xE8) continue;
    std::uint32_t value = 0;
    for (int b = 3; b >= 0; --b) value = (value << 8) | image[i + 1 + b];
    const std::uint32_t next = static_cast<std::uint32_t>(i + 5);
    value = toAbsolute ? value + next : value - next;
    for (int b = 0; b < 4; ++b) image[i + 1 + b] = static_cast<unsigned char>(value >> (8 * b));
    i += 4;
  }
}

}  // namespace pack
