// The many-blocks path gives what the single-block operations give, on the
// kernel this run uses (KRYVOX_DES_KERNEL; CTest runs these tests both ways).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <random>
#include <vector>

#include "triciph/des_blocks.h"
#include "triciph/des_kernel.h"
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

// Counts around every batch width the kernels use (128 and 256 blocks) and
// random ones. The blocks start one byte into the buffer, so nothing may
// rely on alignment, and the guard bytes on either side must stay as they
// were.
TEST_P(DesBlocks, EqualsSingleBlockOperationsForAnyCount) {
  const int variant = GetParam();
  const auto desVariant = static_cast<DesVariant>(variant);
  std::mt19937_64 rng(variant);
  const auto key = RandomBytes(rng, 24);
  DesSetKey3(key.data());
  DesKeySchedules schedules;
  ASSERT_EQ(DesPrepareSchedules(desVariant, key.data(), &schedules), kDesBlocksDone);
  std::vector<std::size_t> counts = {0,   1,   2,   3,   4,   5,   7,    8,    9,   63,  64,
                                     65,  127, 128, 129, 255, 256, 257,  383,  384, 385, 511,
                                     512, 513, 640, 767, 768, 769, 1001, 2048, 2049};
  for (int i = 0; i < 12; ++i) counts.push_back(rng() % 4000);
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
    ASSERT_EQ(DesEncryptBlocks(&schedules, desVariant, data.data() + kStart, count),
              kDesBlocksDone);
    ASSERT_EQ(data, expected);
    ASSERT_EQ(DesDecryptBlocks(&schedules, desVariant, data.data() + kStart, count),
              kDesBlocksDone);
    ASSERT_EQ(data, plain);

    std::vector<unsigned char> decrypted = plain;
    for (std::size_t i = 0; i < count; ++i) {
      unsigned char* block = &decrypted[kStart + 8 * i];
      kDecrypt[variant - 1](block, block);
    }
    data = plain;
    ASSERT_EQ(DesDecryptBlocks(&schedules, desVariant, data.data() + kStart, count),
              kDesBlocksDone);
    ASSERT_EQ(data, decrypted);
  }
}

INSTANTIATE_TEST_SUITE_P(Variants, DesBlocks, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Des" + std::to_string(info.param);
                         });

TEST(DesBlocksVariant, UnknownVariantIsRefusedAndLeavesDataUntouched) {
  std::mt19937_64 rng(5);
  const auto key = RandomBytes(rng, 24);
  DesKeySchedules schedules;
  ASSERT_EQ(DesPrepareSchedules(DesVariant::kTriple, key.data(), &schedules), kDesBlocksDone);
  const std::vector<unsigned char> plain = RandomBytes(rng, 64);
  for (int variant : {0, 4, -1}) {
    const auto bad = static_cast<DesVariant>(variant);
    std::vector<unsigned char> data = plain;
    DesKeySchedules unused;
    EXPECT_EQ(DesPrepareSchedules(bad, key.data(), &unused), kDesBlocksBadVariant);
    EXPECT_EQ(DesEncryptBlocks(&schedules, bad, data.data(), 8), kDesBlocksBadVariant);
    EXPECT_EQ(DesDecryptBlocks(&schedules, bad, data.data(), 8), kDesBlocksBadVariant);
    EXPECT_EQ(data, plain) << "variant " << variant;
  }
}

// The run uses the kernel its environment asks for, so that the portable run
// of these tests really is one.
TEST(DesKernelChoice, EnvironmentChoosesTheKernel) {
  const char* choice = getenv("KRYVOX_DES_KERNEL");
  if (choice != nullptr && std::strcmp(choice, "portable") == 0) {
    EXPECT_EQ(triciph::ActiveDesKernel(), triciph::DesKernel::kPortable);
  } else {
    EXPECT_EQ(triciph::ActiveDesKernel(), triciph::Avx2KernelAvailable()
                                              ? triciph::DesKernel::kAvx2
                                              : triciph::DesKernel::kPortable);
  }
}

}  // namespace
