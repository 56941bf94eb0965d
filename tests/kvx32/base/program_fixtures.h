#pragma once
// Program headers for the tests of the file description, header only.
#include <cstdint>
#include <string>

#include "tests/support/file_helpers.h"

namespace program_fixtures {

inline void PutWord(Bytes& b, std::size_t at, unsigned value) {
  if (b.size() < at + 2) b.resize(at + 2);
  b[at] = value & 0xFF;
  b[at + 1] = (value >> 8) & 0xFF;
}

inline void PutDword(Bytes& b, std::size_t at, std::uint32_t value) {
  PutWord(b, at, value & 0xFFFF);
  PutWord(b, at + 2, value >> 16);
}

// Offsets in WindowsProgram's layout.
inline constexpr std::size_t kRelocations = 24;
inline constexpr std::size_t kNewHeaderOffset = 60;
inline constexpr std::size_t kNewHeader = 64;
inline constexpr std::size_t kTableOffset = kNewHeader + 44;

// A Windows program: a DOS header with its relocations at 64, the
// new-format header at 64 and its non-resident name table at `table`, whose
// first entry is the description.
inline Bytes WindowsProgram(const std::string& description, std::uint32_t table = 128) {
  Bytes b(128, 0);
  b[0] = 'M';
  b[1] = 'Z';
  PutWord(b, kRelocations, 64);
  PutWord(b, kNewHeaderOffset, kNewHeader);
  b[kNewHeader] = 'N';
  b[kNewHeader + 1] = 'E';
  PutDword(b, kTableOffset, table);
  b.resize(table, 0);
  b.push_back(static_cast<unsigned char>(description.size()));
  b.insert(b.end(), description.begin(), description.end());
  b.push_back(0);
  return b;
}

// A DOS program: the same file with its relocations at 28.
inline Bytes DosProgram() {
  Bytes b = WindowsProgram("not a DOS program's");
  PutWord(b, kRelocations, 0x1C);
  return b;
}

inline Bytes Truncated(Bytes b, std::size_t size) {
  b.resize(size);
  return b;
}

}  // namespace program_fixtures
