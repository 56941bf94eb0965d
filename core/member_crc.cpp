#include "core/member_crc.h"

#include <pthread.h>

#include "base/cpu_features.h"
#include "core/member_crc_fold.h"

namespace {

// gTable[0] is the classic byte table; gTable[k][i] is the CRC of byte i
// followed by k zero bytes, so that 16 input bytes are folded per step
// (slicing). Built once, on first use by any thread.
std::uint16_t gTable[16][256];
pthread_once_t gTableOnce = PTHREAD_ONCE_INIT;

// Entry 1 of the first table starts as 1, becomes 0xA001 after one bit and 0xC0C1 after all eight.
// The first table must be complete before the second loop, which looks up arbitrary entries of it.
void BuildTable() {
  for (unsigned i = 0; i < 256; ++i) {
    unsigned crc = i;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
    gTable[0][i] = static_cast<std::uint16_t>(crc);
  }
  for (unsigned i = 0; i < 256; ++i) {
    for (int k = 1; k < 16; ++k) {
      std::uint16_t prev = gTable[k - 1][i];
      // This is Step with a zero byte, appending one more zero to the message behind the previous
      // table's entry.
      gTable[k][i] = static_cast<std::uint16_t>(gTable[0][prev & 0xFF] ^ (prev >> 8));
    }
  }
}

// A thread arriving during the build waits until the tables are complete.
void EnsureTable() { pthread_once(&gTableOnce, BuildTable); }

inline std::uint16_t Step(std::uint16_t crc, unsigned char b) {
  return static_cast<std::uint16_t>(gTable[0][(crc ^ b) & 0xFF] ^ (crc >> 8));
}

std::uint16_t Bytewise(std::uint16_t crc, const unsigned char* p, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) crc = Step(crc, p[i]);
  return crc;
}

std::uint16_t Slicing(std::uint16_t crc, const unsigned char* p, std::size_t count) {
  const auto& t = gTable;
  while (count >= 16) {
    // The CRC only touches the first two bytes of each 16-byte slice; every
    // byte is then looked up at its distance from the slice's end.
    unsigned b0 = p[0] ^ (crc & 0xFFu);
    unsigned b1 = p[1] ^ (crc >> 8);
    // The CRC is linear under XOR, so the bytes' contributions can be looked up separately and
    // combined. The first byte has 15 bytes behind it and uses t[15], the last uses t[0]. Both
    // bytes of the old CRC are already in b0 and b1, so no shifted remainder is added.
    crc = static_cast<std::uint16_t>(t[15][b0] ^ t[14][b1] ^ t[13][p[2]] ^ t[12][p[3]] ^
                                     t[11][p[4]] ^ t[10][p[5]] ^ t[9][p[6]] ^ t[8][p[7]] ^
                                     t[7][p[8]] ^ t[6][p[9]] ^ t[5][p[10]] ^ t[4][p[11]] ^
                                     t[3][p[12]] ^ t[2][p[13]] ^ t[1][p[14]] ^ t[0][p[15]]);
    p += 16;
    count -= 16;
  }
  return Bytewise(crc, p, count);
}

#ifdef KRYVOX_CRC_CLMUL
// Folding pays from a few hundred bytes on; shorter runs take the tables.
constexpr std::size_t kFoldFrom = 256;

using FoldFunction = std::size_t (*)(std::uint16_t, const unsigned char*, std::size_t,
                                     unsigned char*);

std::uint16_t Folded(FoldFunction fold, std::uint16_t crc, const unsigned char* p,
                     std::size_t count) {
  // The threshold also upholds the fold's precondition of at least 64 bytes and must not drop
  // below that.
  if (count < kFoldFrom) return Slicing(crc, p, count);
  unsigned char folded[16];
  const std::size_t done = fold(crc, p, count, folded);
  // The old CRC is already folded in, so the tables start from 0. Of 300 bytes, 288 are folded and
  // the last 12 continue from the CRC of the folded block.
  return Slicing(Slicing(0, folded, sizeof folded), p + done, count - done);
}

bool CpuHas(MemberCrcPath path) {
  if (path == MemberCrcPath::kPclmul) return cpu_features::HasPclmul();
  return cpu_features::HasVpclmulqdq();
}

MemberCrcPath FastestPath() {
  // The processor is queried once, on the first call, and the widest available path is preferred.
  static const MemberCrcPath path = CpuHas(MemberCrcPath::kVpclmul)  ? MemberCrcPath::kVpclmul
                                    : CpuHas(MemberCrcPath::kPclmul) ? MemberCrcPath::kPclmul
                                                                     : MemberCrcPath::kSlicing;
  return path;
}
#endif

}  // namespace

bool MemberCrcPathAvailable(MemberCrcPath path) {
  switch (path) {
    case MemberCrcPath::kBytewise:
    case MemberCrcPath::kSlicing:
      return true;
    case MemberCrcPath::kPclmul:
    case MemberCrcPath::kVpclmul:
#ifdef KRYVOX_CRC_CLMUL
      return CpuHas(path);
#else
      return false;
#endif
  }
  return false;
}

std::uint16_t MemberCrcUpdateOn(MemberCrcPath path, std::uint16_t crc, const void* data,
                                std::size_t count) {
  EnsureTable();
  const auto* p = static_cast<const unsigned char*>(data);
  switch (path) {
    case MemberCrcPath::kBytewise:
      return Bytewise(crc, p, count);
#ifdef KRYVOX_CRC_CLMUL
    case MemberCrcPath::kPclmul:
      return Folded(member_crc::FoldPclmul, crc, p, count);
    case MemberCrcPath::kVpclmul:
      return Folded(member_crc::FoldVpclmul, crc, p, count);
#endif
    // In a build without folding, the two folding paths also end here and give the same CRC.
    default:
      return Slicing(crc, p, count);
  }
}

std::uint16_t MemberCrcUpdateBytewise(std::uint16_t crc, const void* data, std::size_t count) {
  return MemberCrcUpdateOn(MemberCrcPath::kBytewise, crc, data, count);
}

std::uint16_t MemberCrcUpdate(std::uint16_t crc, const void* data, std::size_t count) {
#ifdef KRYVOX_CRC_CLMUL
  return MemberCrcUpdateOn(FastestPath(), crc, data, count);
#else
  // This branch bypasses MemberCrcUpdateOn, so it has to see to the tables itself.
  EnsureTable();
  return Slicing(crc, static_cast<const unsigned char*>(data), count);
#endif
}
