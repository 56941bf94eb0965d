#include "triciph/des_kernel.h"

#include <stdlib.h>
#include <string.h>

#include "base/cpu_features.h"

namespace triciph {

bool Avx2KernelAvailable() {
#ifdef TRICIPH_BITSLICE_AVX2
  static const bool available = cpu_features::HasAvx2();
  return available;
#else
  return false;
#endif
}

DesKernel ActiveDesKernel() {
  static const DesKernel kernel = [] {
    const char* choice = getenv("KRYVOX_DES_KERNEL");
    // The match is exact and case-sensitive; any other value counts as unset.
    const bool portable = choice != nullptr && strcmp(choice, "portable") == 0;
    return !portable && Avx2KernelAvailable() ? DesKernel::kAvx2 : DesKernel::kPortable;
  }();
  return kernel;
}

}  // namespace triciph
