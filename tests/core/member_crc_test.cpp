#include "core/member_crc.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "gtest/gtest.h"
#include "tests/support/file_helpers.h"

namespace {

// Bit by bit from the definition: reflected 0x8005, init 0, no final XOR.
std::uint16_t CrcByDefinition(const unsigned char* data, std::size_t count) {
  unsigned crc = 0;
  for (std::size_t i = 0; i < count; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
  }
  return static_cast<std::uint16_t>(crc);
}

TEST(MemberCrcTest, CheckValues) {
  struct Case {
    const char* text;
    std::uint16_t crc;
  } cases[] = {{"123456789", 0xBB3D}, {"abc", 0x9738}, {"", 0x0000}};
  for (const Case& c : cases) {
    EXPECT_EQ(MemberCrcUpdate(0, c.text, std::strlen(c.text)), c.crc) << c.text;
    EXPECT_EQ(MemberCrcUpdateBytewise(0, c.text, std::strlen(c.text)), c.crc) << c.text;
  }
}

TEST(MemberCrcTest, FastPathEqualsDefinitionOnRandomLengthsAndSplits) {
  Bytes data = RandomBytes(5000, 7);
  for (std::size_t length : {1u, 15u, 16u, 17u, 31u, 255u, 1024u, 4093u, 5000u}) {
    std::uint16_t expected = CrcByDefinition(data.data(), length);
    EXPECT_EQ(MemberCrcUpdate(0, data.data(), length), expected) << length;
    EXPECT_EQ(MemberCrcUpdateBytewise(0, data.data(), length), expected) << length;
    // Continuing across an odd split gives the same as one pass.
    std::size_t split = length / 3;
    MemberCrc crc;
    crc.Update(data.data(), split);
    crc.Update(data.data() + split, length - split);
    EXPECT_EQ(crc.value(), expected) << length;
  }
}

// Every path of this build and processor against the definition, on random
// data of random lengths (rarely a multiple of the 16- or 32-byte vector
// width or of a folding round), continued from random CRCs and across
// random splits.
TEST(MemberCrcTest, EveryPathEqualsTheDefinition) {
  const Bytes data = RandomBytes(1 << 16, 11);
  std::mt19937 rng(12);
  std::vector<std::size_t> lengths = {0,   1,   15,  16,  17,  63,  64,   65,
                                      255, 256, 257, 511, 512, 513, 4096, data.size()};
  for (int i = 0; i < 200; ++i) lengths.push_back(rng() % data.size());
  for (MemberCrcPath path : {MemberCrcPath::kBytewise, MemberCrcPath::kSlicing,
                             MemberCrcPath::kPclmul, MemberCrcPath::kVpclmul}) {
    if (!MemberCrcPathAvailable(path)) continue;
    SCOPED_TRACE(testing::Message() << "path " << static_cast<int>(path));
    for (std::size_t length : lengths) {
      const std::size_t start = rng() % 32;
      const std::size_t count = length - (length > start ? start : length);
      const unsigned char* p = data.data() + (length > start ? start : 0);
      const std::uint16_t expected = CrcByDefinition(p, count);
      ASSERT_EQ(MemberCrcUpdateOn(path, 0, p, count), expected) << count;
      const std::size_t split = count ? rng() % count : 0;
      const std::uint16_t head = CrcByDefinition(p, split);
      ASSERT_EQ(MemberCrcUpdateOn(path, head, p + split, count - split), expected)
          << count << " split " << split;
    }
  }
  EXPECT_TRUE(MemberCrcPathAvailable(MemberCrcPath::kSlicing));
}

}  // namespace

// Pieces checked apart add up to the whole, for pieces of every size from
// none to many kilobytes.
TEST(MemberCrcTest, CombinedPiecesEqualOnePass) {
  const Bytes data = RandomBytes(1 << 16, 13);
  std::mt19937 rng(14);
  for (int i = 0; i < 300; ++i) {
    const std::size_t length = i < 20 ? static_cast<std::size_t>(i) : rng() % data.size();
    const std::size_t split = length ? rng() % (length + 1) : 0;
    const std::uint16_t head = CrcByDefinition(data.data(), split);
    const std::uint16_t tail = CrcByDefinition(data.data() + split, length - split);
    ASSERT_EQ(MemberCrcCombine(head, tail, length - split), CrcByDefinition(data.data(), length))
        << length << " split at " << split;
    MemberCrc crc;
    crc.Update(data.data(), split);
    crc.Append(tail, length - split);
    ASSERT_EQ(crc.value(), CrcByDefinition(data.data(), length));
  }
}

// Pieces of one size with a shorter last, as threads check them apart.
TEST(MemberCrcTest, PiecesInOrderEqualOnePass) {
  const Bytes data = RandomBytes(1000, 15);
  const std::size_t pieceSizes[] = {1, 7, 64, 999, 1000, 4096};
  for (const std::size_t pieceBytes : pieceSizes) {
    std::uint16_t pieceCrcs[1000];
    std::size_t pieces = 0;
    for (std::size_t at = 0; at < data.size(); at += pieceBytes) {
      const std::size_t count = std::min(pieceBytes, data.size() - at);
      pieceCrcs[pieces++] = CrcByDefinition(data.data() + at, count);
    }
    EXPECT_EQ(MemberCrcOfPieces(pieceCrcs, data.size(), pieceBytes),
              CrcByDefinition(data.data(), data.size()))
        << pieceBytes;
  }
  EXPECT_EQ(MemberCrcOfPieces(nullptr, 0, 64), 0);
}
