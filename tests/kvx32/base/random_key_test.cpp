#include "kvx32/base/random_key.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

TEST(RandomKeyTest, EveryByteLiesBetweenOneAnd254) {
  unsigned char key[16];
  ASSERT_TRUE(MakeRandomKey(key, sizeof key));
  for (unsigned char b : key) {
    EXPECT_NE(b, 0);
    EXPECT_NE(b, 255);
  }
}

// Folding 256 values onto 254 would make two of them twice as likely; with
// 32 000 bytes each value is expected about 126 times.
TEST(RandomKeyTest, AllValuesComeEquallyOften) {
  std::array<int, 256> counts{};
  unsigned char key[24];
  for (int k = 0; k < 1334; ++k) {
    ASSERT_TRUE(MakeRandomKey(key, sizeof key));
    for (unsigned char b : key) ++counts[b];
  }
  EXPECT_EQ(counts[0], 0);
  EXPECT_EQ(counts[255], 0);
  const auto [low, high] = std::minmax_element(counts.begin() + 1, counts.begin() + 255);
  EXPECT_GT(*low, 60);
  EXPECT_LT(*high, 200);
}

}  // namespace
