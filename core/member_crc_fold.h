#pragma once
// Carry-less-multiply folding for CRC-16/ARC, shared by the PCLMULQDQ and
// VPCLMULQDQ paths.
//
// A 16-byte block loaded little-endian holds the message bits reflected: bit
// i of the register is the coefficient of x^(127 - i) within the block, its
// low 64-bit lane the high half H, its high lane the low half L. Folding the
// block D bits forward, onto the block that lies there, replaces it by
// H * x^(D + 64) + L * x^D, reduced modulo P = x^16 + x^15 + x^2 + 1; the
// result is congruent to what it replaces, so the CRC of the rest of the
// message is unchanged. A carry-less product of two reflected 64-bit lanes
// comes out multiplied by x once more, so the constants are x^(D + 63) and
// x^(D - 1) modulo P, each reflected into a 64-bit lane.
#include <cstddef>
#include <cstdint>

namespace member_crc {

// x^n modulo P, bit k being the coefficient of x^k.
constexpr std::uint32_t PowerModP(unsigned n) {
  std::uint32_t r = 1;
  for (unsigned i = 0; i < n; ++i) {
    r <<= 1;
    if (r & 0x10000u) r ^= 0x18005u;
  }
  return r;
}

// A remainder of degree below 16 reflected into a 64-bit lane.
constexpr std::uint64_t ReflectIntoLane(std::uint32_t remainder) {
  std::uint64_t lane = 0;
  for (int k = 0; k < 16; ++k) {
    if ((remainder >> k) & 1u) lane |= std::uint64_t{1} << (63 - k);
  }
  return lane;
}

// The two lane constants (for H, for L) of a fold over distance bits.
struct FoldConstants {
  std::uint64_t high;
  std::uint64_t low;
};
constexpr FoldConstants FoldBy(unsigned distance) {
  return {ReflectIntoLane(PowerModP(distance + 63)), ReflectIntoLane(PowerModP(distance - 1))};
}

// Folds the whole 16-byte blocks of data (count >= 64 bytes; the rest is
// left) with crc added into the first two bytes, and returns the congruent
// 16 bytes in folded; the CRC of the message is the CRC, from 0, of folded
// followed by the bytes not folded. Returns how many bytes were folded.
std::size_t FoldPclmul(std::uint16_t crc, const unsigned char* data, std::size_t count,
                       unsigned char folded[16]);
std::size_t FoldVpclmul(std::uint16_t crc, const unsigned char* data, std::size_t count,
                        unsigned char folded[16]);

}  // namespace member_crc
