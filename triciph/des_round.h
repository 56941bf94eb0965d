// The DES rounds on a block held as two 32-bit halves. Header-only so the
// block loops inline it.
//
// Both halves are kept rotated left by one bit between the initial and the
// final permutation: then the expansion's 6-bit groups for S-boxes 2, 4, 6, 8
// sit in the low bits of each byte of the half itself, and those for S-boxes
// 1, 3, 5, 7 in the bytes of the half rotated right by four, so a round needs
// two rotations and eight table look-ups. The tables are rotated the same
// way.
#ifndef TRICIPH_DES_ROUND_H
#define TRICIPH_DES_ROUND_H

#include <cstdint>

#include "triciph/des_schedule.h"
#include "triciph/des_tables.h"

namespace triciph {

inline std::uint32_t RotateLeft(std::uint32_t x, unsigned by) {
  return (x << by) | (x >> ((32 - by) & 31));
}
inline std::uint32_t RotateRight(std::uint32_t x, unsigned by) {
  return (x >> by) | (x << ((32 - by) & 31));
}

inline std::uint32_t LoadBigEndian(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}
inline void StoreBigEndian(unsigned char* p, std::uint32_t v) {
  p[0] = static_cast<unsigned char>(v >> 24);
  p[1] = static_cast<unsigned char>(v >> 16);
  p[2] = static_cast<unsigned char>(v >> 8);
  p[3] = static_cast<unsigned char>(v);
}

// Exchanges the bits of a selected by mask, shifted left by shift, with the
// bits of b selected by mask.
inline void SwapBits(std::uint32_t& a, std::uint32_t& b, unsigned shift, std::uint32_t mask) {
  const std::uint32_t t = ((a >> shift) ^ b) & mask;
  b ^= t;
  a ^= t << shift;
}

// The initial permutation as five exchanges of bit groups between the halves
// (l = block bytes 0 to 3, r = bytes 4 to 7); leaves both halves rotated.
inline void InitialPermutation(std::uint32_t& l, std::uint32_t& r) {
  SwapBits(l, r, 4, 0x0F0F0F0Fu);
  SwapBits(l, r, 16, 0x0000FFFFu);
  SwapBits(r, l, 2, 0x33333333u);
  SwapBits(r, l, 8, 0x00FF00FFu);
  SwapBits(l, r, 1, 0x55555555u);
  l = RotateLeft(l, 1);
  r = RotateLeft(r, 1);
}

// The inverse: the same exchanges in reverse order, on rotated halves.
inline void FinalPermutation(std::uint32_t& l, std::uint32_t& r) {
  l = RotateRight(l, 1);
  r = RotateRight(r, 1);
  SwapBits(l, r, 1, 0x55555555u);
  SwapBits(r, l, 8, 0x00FF00FFu);
  SwapBits(r, l, 2, 0x33333333u);
  SwapBits(l, r, 16, 0x0000FFFFu);
  SwapBits(l, r, 4, 0x0F0F0F0Fu);
}

// The cipher function f(R, K) on a rotated half, result rotated likewise.
inline std::uint32_t Feistel(std::uint32_t r, std::uint32_t oddKey, std::uint32_t evenKey) {
  const std::uint32_t u = r ^ oddKey;
  const std::uint32_t v = RotateRight(r, 4) ^ evenKey;
#ifdef __OPTIMIZE_SIZE__
  return kSpBox[7][u & 0x3F] ^ kSpBox[5][(u >> 8) & 0x3F] ^ kSpBox[3][(u >> 16) & 0x3F] ^
         kSpBox[1][(u >> 24) & 0x3F] ^ kSpBox[6][v & 0x3F] ^ kSpBox[4][(v >> 8) & 0x3F] ^
         kSpBox[2][(v >> 16) & 0x3F] ^ kSpBox[0][(v >> 24) & 0x3F];
#else
  const auto& sp = kSpBoxByByte;
  return sp[7][u & 0xFF] ^ sp[5][(u >> 8) & 0xFF] ^ sp[3][(u >> 16) & 0xFF] ^ sp[1][u >> 24] ^
         sp[6][v & 0xFF] ^ sp[4][(v >> 8) & 0xFF] ^ sp[2][(v >> 16) & 0xFF] ^ sp[0][v >> 24];
#endif
}

// Sixteen rounds of encryption or decryption. On return l and r hold L16 and
// R16; the block before the final permutation is (r, l), which is also what
// the next stage of a composite cipher starts its rounds with.
inline void EncryptRounds(std::uint32_t& l, std::uint32_t& r, const DesSchedule& s) {
  for (int i = 0; i < 32; i += 4) {
    l ^= Feistel(r, s.words[i], s.words[i + 1]);
    r ^= Feistel(l, s.words[i + 2], s.words[i + 3]);
  }
}
inline void DecryptRounds(std::uint32_t& l, std::uint32_t& r, const DesSchedule& s) {
  for (int i = 30; i > 0; i -= 4) {
    l ^= Feistel(r, s.words[i], s.words[i + 1]);
    r ^= Feistel(l, s.words[i - 2], s.words[i - 1]);
  }
}

}  // namespace triciph

#endif
