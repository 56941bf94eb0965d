#pragma once
#include <cstddef>
#include <cstdint>

// CRC-16/ARC over a member's stored data: reflected polynomial 0xA001,
// initial value 0, no final XOR. Check value for "123456789" is 0xBB3D.

// Continues crc over count bytes (table-driven, several bytes per step).
std::uint16_t MemberCrcUpdate(std::uint16_t crc, const void* data, std::size_t count);
// The one-byte-per-step form of the same CRC; gives identical results.
std::uint16_t MemberCrcUpdateBytewise(std::uint16_t crc, const void* data, std::size_t count);

// Running CRC of one member, starting at 0.
class MemberCrc {
 public:
  void Update(const void* data, std::size_t count) { crc_ = MemberCrcUpdate(crc_, data, count); }
  std::uint16_t value() const { return crc_; }
  void Reset() { crc_ = 0; }

 private:
  std::uint16_t crc_ = 0;
};
