// Compiled with -mavx2; called only after the processor was found to have
// AVX2. Everything here has internal linkage and uses no library templates,
// so no function compiled with AVX2 can stand in for one of another file.
#include <immintrin.h>

#include <cstdint>
#include <type_traits>

#include "base/wipe_bytes.h"
#include "triciph/des_bitslice.h"
#include "triciph/des_tables.h"

namespace triciph {
namespace {

// Four 64-bit lanes; unsigned so that >> is a logical shift.
typedef std::uint64_t Slice __attribute__((vector_size(32)));
constexpr int kLanes = 4;
using KeyWord = std::uint64_t;  // broadcast from memory costs no more than a load

Slice Broadcast(std::uint64_t mask) { return Slice{mask, mask, mask, mask}; }

// Each 32-byte row is four blocks; the shuffle turns every block's bytes
// around so that its first byte lands in its lane's top bits.
void LoadRows(const unsigned char* data, Slice rows[64]) {
  const __m256i swap = _mm256_setr_epi8(7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6,
                                        5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8);
  for (int i = 0; i < 64; ++i) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + 32 * i));
    rows[i] = reinterpret_cast<Slice>(_mm256_shuffle_epi8(v, swap));
  }
}

void StoreRows(const Slice rows[64], unsigned char* data) {
  const __m256i swap = _mm256_setr_epi8(7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6,
                                        5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8);
  for (int i = 0; i < 64; ++i) {
    const __m256i v = _mm256_shuffle_epi8(reinterpret_cast<__m256i>(rows[i]), swap);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(data + 32 * i), v);
  }
}

#include "triciph/des_bitslice_kernel.h"

}  // namespace

static_assert(64 * kLanes == kBitsliceAvx2Blocks);

void BitsliceTransformAvx2(const DesSchedule* keys, int stages, bool decrypt, unsigned char* data,
                           std::size_t batchCount) {
  TransformBatches(keys, stages, decrypt, data, batchCount);
}

}  // namespace triciph
