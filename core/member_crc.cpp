#include "core/member_crc.h"

#include <cstring>

namespace {

// table[0] is the classic byte table; table[k][i] is the CRC of byte i
// followed by k zero bytes, so that 16 input bytes are folded per step
// (slicing). Built once on first use; the programs are single-threaded.
std::uint16_t gTable[16][256];
bool gTableReady = false;

void BuildTable() {
  for (unsigned i = 0; i < 256; ++i) {
    unsigned crc = i;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
    gTable[0][i] = static_cast<std::uint16_t>(crc);
  }
  for (unsigned i = 0; i < 256; ++i) {
    for (int k = 1; k < 16; ++k) {
      std::uint16_t prev = gTable[k - 1][i];
      gTable[k][i] = static_cast<std::uint16_t>(gTable[0][prev & 0xFF] ^ (prev >> 8));
    }
  }
  gTableReady = true;
}

inline std::uint16_t Step(std::uint16_t crc, unsigned char b) {
  return static_cast<std::uint16_t>(gTable[0][(crc ^ b) & 0xFF] ^ (crc >> 8));
}

}  // namespace

std::uint16_t MemberCrcUpdateBytewise(std::uint16_t crc, const void* data, std::size_t count) {
  if (!gTableReady) BuildTable();
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < count; ++i) crc = Step(crc, p[i]);
  return crc;
}

std::uint16_t MemberCrcUpdate(std::uint16_t crc, const void* data, std::size_t count) {
  if (!gTableReady) BuildTable();
  const auto* p = static_cast<const unsigned char*>(data);
  const std::uint16_t(&t)[16][256] = gTable;
  while (count >= 16) {
    // The CRC only touches the first two bytes of each 16-byte slice; every
    // byte is then looked up at its distance from the slice's end.
    unsigned b0 = p[0] ^ (crc & 0xFF);
    unsigned b1 = p[1] ^ (crc >> 8);
    crc = static_cast<std::uint16_t>(t[15][b0] ^ t[14][b1] ^ t[13][p[2]] ^ t[12][p[3]] ^
                                     t[11][p[4]] ^ t[10][p[5]] ^ t[9][p[6]] ^ t[8][p[7]] ^
                                     t[7][p[8]] ^ t[6][p[9]] ^ t[5][p[10]] ^ t[4][p[11]] ^
                                     t[3][p[12]] ^ t[2][p[13]] ^ t[1][p[14]] ^ t[0][p[15]]);
    p += 16;
    count -= 16;
  }
  while (count--) crc = Step(crc, *p++);
  return crc;
}
