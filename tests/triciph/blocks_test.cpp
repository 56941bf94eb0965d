// The many-blocks path gives what the single-block operations give.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "triciph/des_blocks.h"
#include "triciph/triciph.h"

namespace {

using Op = void (*)(const unsigned char*, unsigned char*);
const Op kEncrypt[] = {DesEncrypt1, DesEncrypt2, DesEncrypt3};
const Op kDecrypt[] = {DesDecrypt1, DesDecrypt2, DesDecrypt3};

std::vector<unsigned char> RandomBytes(std::mt19937_64& rng, std::size_t size) {
  std::vector<unsigned char> bytes(size);
  for (unsigned char& b : bytes) b = static_cast<unsigned char>(rng());
  return bytes;
}

class DesBlocks : public testing::TestWithParam<int> {};

// Counts around every group and batch width the path may use. The blocks
// start one byte into the buffer, so nothing may rely on alignment, and the
// guard bytes on either side must stay as they were.
TEST_P(DesBlocks, EqualsSingleBlockOperationsForAnyCount) {
  const int variant = GetParam();
  std::mt19937_64 rng(variant);
  const auto key = RandomBytes(rng, 24);
  DesSetKey3(key.data());
  const std::size_t counts[] = {0,  1,  2,  3,  4,   5,   6,   7,   8,   9,   11,   15,   16,  17,
                                31, 33, 63, 65, 255, 256, 257, 511, 512, 513, 1001, 2048, 2049};
  const std::size_t kStart = 1;
  const std::size_t kGuard = 8;
  for (std::size_t count : counts) {
    SCOPED_TRACE("blocks " + std::to_string(count));
    const std::vector<unsigned char> plain = RandomBytes(rng, kStart + 8 * count + kGuard);
    std::vector<unsigned char> expected = plain;
    for (std::size_t i = 0; i < count; ++i) {
      unsigned char* block = &expected[kStart + 8 * i];
      kEncrypt[variant - 1](block, block);
    }
    std::vector<unsigned char> data = plain;
    DesEncryptBlocks(variant, data.data() + kStart, count);
    ASSERT_EQ(data, expected);
    DesDecryptBlocks(variant, data.data() + kStart, count);
    ASSERT_EQ(data, plain);

    std::vector<unsigned char> decrypted = plain;
    for (std::size_t i = 0; i < count; ++i) {
      unsigned char* block = &decrypted[kStart + 8 * i];
      kDecrypt[variant - 1](block, block);
    }
    data = plain;
    DesDecryptBlocks(variant, data.data() + kStart, count);
    ASSERT_EQ(data, decrypted);
  }
}

INSTANTIATE_TEST_SUITE_P(Variants, DesBlocks, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Des" + std::to_string(info.param);
                         });

TEST(DesBlocksVariant, UnknownVariantLeavesDataUntouched) {
  std::mt19937_64 rng(5);
  const auto key = RandomBytes(rng, 24);
  DesSetKey3(key.data());
  const std::vector<unsigned char> plain = RandomBytes(rng, 64);
  for (int variant : {0, 4, -1}) {
    std::vector<unsigned char> data = plain;
    DesEncryptBlocks(variant, data.data(), 8);
    DesDecryptBlocks(variant, data.data(), 8);
    EXPECT_EQ(data, plain) << "variant " << variant;
  }
}

}  // namespace
