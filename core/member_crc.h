#pragma once
#include <cstddef>
#include <cstdint>

// CRC-16/ARC over a member's stored data: reflected polynomial 0xA001,
// initial value 0, no final XOR. Check value for "123456789" is 0xBB3D.

// Continues crc over count bytes on the fastest path this processor has.
std::uint16_t MemberCrcUpdate(std::uint16_t crc, const void* data, std::size_t count);
// The one-byte-per-step form of the same CRC; gives identical results.
std::uint16_t MemberCrcUpdateBytewise(std::uint16_t crc, const void* data, std::size_t count);

// The ways of computing it, for tests and measurements: one byte per step,
// 16 bytes per step through tables (slicing), and carry-less-multiply
// folding of 16 bytes (PCLMULQDQ) or 32 bytes (VPCLMULQDQ) per instruction.
enum class MemberCrcPath { kBytewise, kSlicing, kPclmul, kVpclmul };
// Whether this build and processor can take the path.
bool MemberCrcPathAvailable(MemberCrcPath path);
// MemberCrcUpdate on the given path, which must be available.
std::uint16_t MemberCrcUpdateOn(MemberCrcPath path, std::uint16_t crc, const void* data,
                                std::size_t count);

// The CRC of A followed by B from the CRCs of the two and B's length, so
// that pieces of a member checked apart (on several threads) add up.
std::uint16_t MemberCrcCombine(std::uint16_t crcA, std::uint16_t crcB, std::uint64_t lengthB);
// The CRC of count bytes checked apart in pieces of pieceBytes each (the
// last may be shorter), from the pieces' CRCs in order.
std::uint16_t MemberCrcOfPieces(const std::uint16_t* pieceCrcs, std::uint64_t count,
                                std::uint64_t pieceBytes);

// Running CRC of one member, starting at 0.
class MemberCrc {
 public:
  void Update(const void* data, std::size_t count) { crc_ = MemberCrcUpdate(crc_, data, count); }
  // Continues over count bytes whose own CRC is already known.
  void Append(std::uint16_t crcOfBytes, std::uint64_t count) {
    crc_ = MemberCrcCombine(crc_, crcOfBytes, count);
  }
  std::uint16_t value() const { return crc_; }
  void Reset() { crc_ = 0; }

 private:
  std::uint16_t crc_ = 0;
};
