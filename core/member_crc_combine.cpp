#include "core/member_crc.h"

namespace {

// Polynomials modulo the CRC's, in its reflected form: bit 15 is x^0.
constexpr std::uint16_t kPolynomial = 0xA001;
constexpr std::uint16_t kOne = 0x8000;   // x^0
constexpr std::uint16_t kXTo8 = 0x0080;  // x^8: one byte's shift

std::uint16_t MultiplyModulo(std::uint16_t a, std::uint16_t b) {
  std::uint16_t product = 0;
  for (std::uint16_t bit = kOne; bit != 0; bit = static_cast<std::uint16_t>(bit >> 1)) {
    if (a & bit) product ^= b;
    b = static_cast<std::uint16_t>(b & 1 ? (b >> 1) ^ kPolynomial : b >> 1);
  }
  return product;
}

}  // namespace

// With an initial value of 0 and no final XOR the CRC is linear:
// CRC(A B) = CRC(A) x^(8 |B|) + CRC(B), all modulo the polynomial.
std::uint16_t MemberCrcCombine(std::uint16_t crcA, std::uint16_t crcB, std::uint64_t lengthB) {
  std::uint16_t shift = kOne;
  for (std::uint16_t power = kXTo8; lengthB != 0; lengthB >>= 1) {
    if (lengthB & 1) shift = MultiplyModulo(shift, power);
    power = MultiplyModulo(power, power);
  }
  return static_cast<std::uint16_t>(MultiplyModulo(crcA, shift) ^ crcB);
}

std::uint16_t MemberCrcOfPieces(const std::uint16_t* pieceCrcs, std::uint64_t count,
                                std::uint64_t pieceBytes) {
  std::uint16_t total = 0;
  for (std::uint64_t at = 0; at < count; at += pieceBytes) {
    const std::uint64_t bytes = count - at < pieceBytes ? count - at : pieceBytes;
    total = MemberCrcCombine(total, *pieceCrcs++, bytes);
  }
  return total;
}
