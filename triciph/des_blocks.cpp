// The many-blocks path: batches of 256 through the AVX2 kernel when it runs,
// then batches of 128 through the portable kernel, then the rest side by side
// through the table rounds. Builds for size pad the rest to one more portable
// batch instead, so that they carry no tables but the kernels'.
#include "triciph/des_blocks.h"

#include <string.h>

#include "base/wipe_bytes.h"
#include "triciph/des_bitslice.h"
#include "triciph/des_export.h"
#include "triciph/des_kernel.h"
#ifndef __OPTIMIZE_SIZE__
#include "triciph/des_transform.h"
#endif

namespace triciph {
namespace {

#ifdef __OPTIMIZE_SIZE__

int TransformVariant(const DesKeySchedules* schedules, DesVariant variant, bool decrypt,
                     unsigned char* data, size_t blockCount) {
  if (!IsDesVariant(variant)) return kDesBlocksBadVariant;
  const int stages = static_cast<int>(variant);
#ifdef TRICIPH_BITSLICE_AVX2
  if (blockCount >= kBitsliceAvx2Blocks && ActiveDesKernel() == DesKernel::kAvx2) {
    const size_t wide = blockCount / kBitsliceAvx2Blocks;
    BitsliceTransformAvx2(schedules->stage, stages, decrypt, data, wide);
    data += 8 * kBitsliceAvx2Blocks * wide;
    blockCount -= kBitsliceAvx2Blocks * wide;
  }
#endif
  const size_t batches = blockCount / kBitslicePortableBlocks;
  BitsliceTransformPortable(schedules->stage, stages, decrypt, data, batches);
  data += 8 * kBitslicePortableBlocks * batches;
  blockCount -= kBitslicePortableBlocks * batches;
  if (blockCount > 0) {
    // The last partial batch, through the kernel on a copy.
    unsigned char batch[8 * kBitslicePortableBlocks] = {};
    memcpy(batch, data, 8 * blockCount);
    BitsliceTransformPortable(schedules->stage, stages, decrypt, batch, 1);
    memcpy(data, batch, 8 * blockCount);
    WipeBytes(batch, sizeof batch);
  }
  return kDesBlocksDone;
}

#else

// Each step takes what the one before it left, moving data and blockCount on together. With AVX2,
// 1003 blocks go as three batches of 256, one of 128, 26 groups of four and three single blocks.
template <int Stages, bool Decrypt>
void TransformBlocks(const DesSchedule* keys, unsigned char* data, size_t blockCount) {
#ifdef TRICIPH_BITSLICE_AVX2
  // The count is tested first, so shorter calls skip the kernel lookup.
  if (blockCount >= kBitsliceAvx2Blocks && ActiveDesKernel() == DesKernel::kAvx2) {
    const size_t batches = blockCount / kBitsliceAvx2Blocks;
    BitsliceTransformAvx2(keys, Stages, Decrypt, data, batches);
    data += 8 * kBitsliceAvx2Blocks * batches;
    blockCount -= kBitsliceAvx2Blocks * batches;
  }
#endif
  if (blockCount >= kBitslicePortableBlocks) {
    const size_t batches = blockCount / kBitslicePortableBlocks;
    BitsliceTransformPortable(keys, Stages, Decrypt, data, batches);
    data += 8 * kBitslicePortableBlocks * batches;
    blockCount -= kBitslicePortableBlocks * batches;
  }
  constexpr int kWidth = 4;
  // DesTransform loads a whole group before it stores any of it, so data can be both input and
  // output.
  for (; blockCount >= kWidth; blockCount -= kWidth, data += 8 * kWidth) {
    DesTransform<Stages, Decrypt, kWidth>(keys, data, data);
  }
  for (; blockCount > 0; --blockCount, data += 8) {
    DesTransform<Stages, Decrypt, 1>(keys, data, data);
  }
}

// Turns the run-time variant into a template argument, so the table rounds are compiled with a
// fixed stage count. A value outside the enumerators matches no case and is refused before data is
// touched.
template <bool Decrypt>
int TransformDirection(const DesKeySchedules* schedules, DesVariant variant, unsigned char* data,
                       size_t blockCount) {
  switch (variant) {
    case DesVariant::kSingle:
      TransformBlocks<1, Decrypt>(schedules->stage, data, blockCount);
      return kDesBlocksDone;
    case DesVariant::kDouble:
      TransformBlocks<2, Decrypt>(schedules->stage, data, blockCount);
      return kDesBlocksDone;
    case DesVariant::kTriple:
      TransformBlocks<3, Decrypt>(schedules->stage, data, blockCount);
      return kDesBlocksDone;
  }
  return kDesBlocksBadVariant;
}

int TransformVariant(const DesKeySchedules* schedules, DesVariant variant, bool decrypt,
                     unsigned char* data, size_t blockCount) {
  return decrypt ? TransformDirection<true>(schedules, variant, data, blockCount)
                 : TransformDirection<false>(schedules, variant, data, blockCount);
}

#endif

}  // namespace
}  // namespace triciph

// Fills only the entries the variant needs: kDouble reads key bytes 0 to 15, writes stage[0] and
// stage[1], and leaves stage[2] as it was. Schedules prepared for one variant must therefore not
// be used with a larger one.
TRICIPH_EXPORT int DesPrepareSchedules(DesVariant variant, const unsigned char* key,
                                       DesKeySchedules* schedules) {
  if (!IsDesVariant(variant)) return kDesBlocksBadVariant;
  for (int s = 0; s < static_cast<int>(variant); ++s) {
    triciph::BuildDesSchedule(key + 8 * s, schedules->stage[s]);
  }
  return kDesBlocksDone;
}

TRICIPH_EXPORT void DesWipeSchedules(DesKeySchedules* schedules) {
  WipeBytes(schedules, sizeof *schedules);
}

TRICIPH_EXPORT int DesEncryptBlocks(const DesKeySchedules* schedules, DesVariant variant,
                                    unsigned char* data, size_t blockCount) {
  return triciph::TransformVariant(schedules, variant, false, data, blockCount);
}

TRICIPH_EXPORT int DesDecryptBlocks(const DesKeySchedules* schedules, DesVariant variant,
                                    unsigned char* data, size_t blockCount) {
  return triciph::TransformVariant(schedules, variant, true, data, blockCount);
}
