// The many-blocks path: batches of 256 through the bitsliced kernel when the
// processor has AVX2, then groups of blocks side by side, the rest one by one.
#include "triciph/des_blocks.h"

#ifdef TRICIPH_BITSLICE_AVX2
#include "triciph/des_bitslice.h"
#endif

#include "triciph/des_export.h"
#include "triciph/des_state.h"
#include "triciph/des_transform.h"

namespace triciph {
namespace {

// Blocks handled side by side. Builds for size keep one.
#ifdef __OPTIMIZE_SIZE__
constexpr int kWidth = 1;
#else
constexpr int kWidth = 4;
#endif

#ifdef TRICIPH_BITSLICE_AVX2
bool BitsliceAvailable() {
  static const bool available = [] {
    __builtin_cpu_init();  // may run before the runtime's own initialisation
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return available;
}
#endif

template <int Stages, bool Decrypt>
void TransformBlocks(unsigned char* data, size_t blockCount) {
#ifdef TRICIPH_BITSLICE_AVX2
  if (blockCount >= kBitsliceBlocks && BitsliceAvailable()) {
    const size_t batches = blockCount / kBitsliceBlocks;
    BitsliceTransformAvx2(gKeySchedules, Stages, Decrypt, data, batches);
    data += 8 * kBitsliceBlocks * batches;
    blockCount -= kBitsliceBlocks * batches;
  }
#endif
  for (; blockCount >= kWidth; blockCount -= kWidth, data += 8 * kWidth) {
    DesTransform<Stages, Decrypt, kWidth>(gKeySchedules, data, data);
  }
  for (; blockCount > 0; --blockCount, data += 8) {
    DesTransform<Stages, Decrypt, 1>(gKeySchedules, data, data);
  }
}

template <bool Decrypt>
void TransformVariant(int variant, unsigned char* data, size_t blockCount) {
  switch (variant) {
    case 1:
      TransformBlocks<1, Decrypt>(data, blockCount);
      break;
    case 2:
      TransformBlocks<2, Decrypt>(data, blockCount);
      break;
    case 3:
      TransformBlocks<3, Decrypt>(data, blockCount);
      break;
    default:
      break;
  }
}

}  // namespace
}  // namespace triciph

TRICIPH_EXPORT void DesEncryptBlocks(int variant, unsigned char* data, size_t blockCount) {
  triciph::TransformVariant<false>(variant, data, blockCount);
}

TRICIPH_EXPORT void DesDecryptBlocks(int variant, unsigned char* data, size_t blockCount) {
  triciph::TransformVariant<true>(variant, data, blockCount);
}
