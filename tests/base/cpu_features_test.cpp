// The processor checks read from the processor agree with the compiler's own.
#include "base/cpu_features.h"

#include <gtest/gtest.h>

namespace {

#if defined(__x86_64__) || defined(__i386__)
TEST(CpuFeatures, AgreeWithTheCompilersChecks) {
  __builtin_cpu_init();
  EXPECT_EQ(cpu_features::HasPclmul(), __builtin_cpu_supports("pclmul") != 0);
  EXPECT_EQ(cpu_features::HasAvx2(), __builtin_cpu_supports("avx2") != 0);
  EXPECT_EQ(cpu_features::HasVpclmulqdq(),
            __builtin_cpu_supports("avx2") && __builtin_cpu_supports("vpclmulqdq"));
}
#endif

}  // namespace
