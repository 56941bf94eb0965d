// Tables of the DES block cipher. The S-boxes and permutations are those of
// the standard; the combined S-box/P table the rounds use is derived from them
// at compile time, so no hand-made table can drift from its source.
#ifndef TRICIPH_DES_TABLES_H
#define TRICIPH_DES_TABLES_H

#include <array>
#include <cstdint>

namespace triciph {

// S-boxes 1 to 8: four rows of sixteen, row chosen by the outer bits of the
// 6-bit group, column by the inner four.
inline constexpr std::uint8_t kSBox[8][64] = {
    {14, 4,  13, 1, 2,  15, 11, 8, 3, 10, 6, 12, 5,  9,  0,  7,  0,  15, 7,  4,  14, 2,
     13, 1,  10, 6, 12, 11, 9,  5, 3, 8,  4, 1,  14, 8,  13, 6,  2,  11, 15, 12, 9,  7,
     3,  10, 5,  0, 15, 12, 8,  2, 4, 9,  1, 7,  5,  11, 3,  14, 10, 0,  6,  13},
    {15, 1,  8,  14, 6,  11, 3,  4, 9,  7,  2, 13, 12, 0,  5,  10, 3,  13, 4,  7, 15, 2,
     8,  14, 12, 0,  1,  10, 6,  9, 11, 5,  0, 14, 7,  11, 10, 4,  13, 1,  5,  8, 12, 6,
     9,  3,  2,  15, 13, 8,  10, 1, 3,  15, 4, 2,  11, 6,  7,  12, 0,  5,  14, 9},
    {10, 0,  9,  14, 6, 3,  15, 5,  1,  13, 12, 7, 11, 4,  2,  8,  13, 7, 0,  9, 3, 4,
     6,  10, 2,  8,  5, 14, 12, 11, 15, 1,  13, 6, 4,  9,  8,  15, 3,  0, 11, 1, 2, 12,
     5,  10, 14, 7,  1, 10, 13, 0,  6,  9,  8,  7, 4,  15, 14, 3,  11, 5, 2,  12},
    {7, 13, 14, 3, 0, 6,  9, 10, 1,  2, 8,  5, 11, 12, 4,  15, 13, 8,  11, 5, 6, 15,
     0, 3,  4,  7, 2, 12, 1, 10, 14, 9, 10, 6, 9,  0,  12, 11, 7,  13, 15, 1, 3, 14,
     5, 2,  8,  4, 3, 15, 0, 6,  10, 1, 13, 8, 9,  4,  5,  11, 12, 7,  2,  14},
    {2,  12, 4, 1,  7,  10, 11, 6, 8, 5,  3, 15, 13, 0,  14, 9,  14, 11, 2,  12, 4,  7,
     13, 1,  5, 0,  15, 10, 3,  9, 8, 6,  4, 2,  1,  11, 10, 13, 7,  8,  15, 9,  12, 5,
     6,  3,  0, 14, 11, 8,  12, 7, 1, 14, 2, 13, 6,  15, 0,  9,  10, 4,  5,  3},
    {12, 1,  10, 15, 9,  2,  6, 8,  0, 13, 3,  4,  14, 7,  5, 11, 10, 15, 4, 2, 7, 12,
     9,  5,  6,  1,  13, 14, 0, 11, 3, 8,  9,  14, 15, 5,  2, 8,  12, 3,  7, 0, 4, 10,
     1,  13, 11, 6,  4,  3,  2, 12, 9, 5,  15, 10, 11, 14, 1, 7,  6,  0,  8, 13},
    {4, 11, 2,  14, 15, 0,  8,  13, 3, 12, 9,  7, 5,  10, 6,  1,  13, 0,  11, 7,  4, 9,
     1, 10, 14, 3,  5,  12, 2,  15, 8, 6,  1,  4, 11, 13, 12, 3,  7,  14, 10, 15, 6, 8,
     0, 5,  9,  2,  6,  11, 13, 8,  1, 4,  10, 7, 9,  5,  0,  15, 14, 2,  3,  12},
    {13, 2, 8,  4, 6, 15, 11, 1,  10, 9,  3, 14, 5,  0,  12, 7,  1,  15, 13, 8, 10, 3,
     7,  4, 12, 5, 6, 11, 0,  14, 9,  2,  7, 11, 4,  1,  9,  12, 14, 2,  0,  6, 10, 13,
     15, 3, 5,  8, 2, 1,  14, 7,  4,  10, 8, 13, 15, 12, 9,  0,  3,  5,  6,  11},
};

// Permutations as 1-based bit numbers, bit 1 being the most significant bit
// of the first byte: output bit j is input bit table[j-1].
inline constexpr std::uint8_t kP[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23,
                                        26, 5, 18, 31, 10, 2,  8,  24, 14, 32, 27,
                                        3,  9, 19, 13, 30, 6,  22, 11, 4,  25};

inline constexpr std::uint8_t kPc1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18,
                                          10, 2,  59, 51, 43, 35, 27, 19, 11, 3,  60, 52, 44, 36,
                                          63, 55, 47, 39, 31, 23, 15, 7,  62, 54, 46, 38, 30, 22,
                                          14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};

inline constexpr std::uint8_t kPc2[48] = {
    14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,  26, 8,  16, 7,  27, 20, 13, 2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};

// Left rotations of the two 28-bit key halves before each round.
inline constexpr std::uint8_t kKeyShifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

namespace detail {

constexpr bool SBoxRowsArePermutations() {
  for (const auto& box : kSBox) {
    for (int row = 0; row < 4; ++row) {
      unsigned seen = 0;
      for (int col = 0; col < 16; ++col) seen |= 1u << box[row * 16 + col];
      if (seen != 0xFFFFu) return false;
    }
  }
  return true;
}
static_assert(SBoxRowsArePermutations(), "each S-box row holds 0..15 once");

template <std::size_t N>
constexpr bool IsPermutation(const std::uint8_t (&table)[N]) {
  std::uint64_t seen = 0;
  for (std::uint8_t v : table) seen |= std::uint64_t{1} << (v - 1);
  return seen == (N == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << N) - 1);
}
static_assert(IsPermutation(kP), "P moves each of 32 bits once");
static_assert(kKeyShifts[0] + kKeyShifts[1] + kKeyShifts[2] + kKeyShifts[3] + kKeyShifts[4] +
                      kKeyShifts[5] + kKeyShifts[6] + kKeyShifts[7] + kKeyShifts[8] +
                      kKeyShifts[9] + kKeyShifts[10] + kKeyShifts[11] + kKeyShifts[12] +
                      kKeyShifts[13] + kKeyShifts[14] + kKeyShifts[15] ==
                  28,
              "the key halves come full circle after sixteen rounds");

constexpr std::uint32_t PermuteP(std::uint32_t in) {
  std::uint32_t out = 0;
  for (int j = 0; j < 32; ++j) {
    if ((in >> (32 - kP[j])) & 1u) out |= 1u << (31 - j);
  }
  return out;
}

constexpr std::array<std::array<std::uint32_t, 64>, 8> BuildSpBox() {
  std::array<std::array<std::uint32_t, 64>, 8> sp{};
  for (int box = 0; box < 8; ++box) {
    for (int x = 0; x < 64; ++x) {
      const int row = ((x >> 4) & 2) | (x & 1);
      const int col = (x >> 1) & 15;
      const std::uint32_t nibble = std::uint32_t{kSBox[box][row * 16 + col]} << (28 - 4 * box);
      const std::uint32_t p = PermuteP(nibble);
      sp[box][x] = (p << 1) | (p >> 31);
    }
  }
  return sp;
}

}  // namespace detail

// kSpBox[i][x]: S-box i+1 applied to the 6-bit group x (first bit of the
// group in bit 5), placed in its nibble and passed through P, then rotated
// left by one bit because the rounds keep both halves rotated that way.
// 8 x 64 words, 2 KiB.
inline constexpr std::array<std::array<std::uint32_t, 64>, 8> kSpBox = detail::BuildSpBox();

// The same indexed by a whole byte whose top two bits are ignored, so a round
// takes its groups as plain bytes without masking. 8 KiB; builds for size
// use kSpBox instead.
inline constexpr std::array<std::array<std::uint32_t, 256>, 8> kSpBoxByByte = [] {
  std::array<std::array<std::uint32_t, 256>, 8> wide{};
  for (int box = 0; box < 8; ++box) {
    for (int x = 0; x < 256; ++x) wide[box][x] = kSpBox[box][x & 0x3F];
  }
  return wide;
}();

}  // namespace triciph

#endif
