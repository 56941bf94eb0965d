// Compiled with -mpclmul; called only where the processor has PCLMULQDQ.
#include <immintrin.h>

#include "core/member_crc_fold.h"

namespace member_crc {
namespace {

__m128i Load(const unsigned char* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// The lane for H in the low half, the lane for L in the high half.
__m128i Constants(FoldConstants c) {
  return _mm_set_epi64x(static_cast<long long>(c.low), static_cast<long long>(c.high));
}

__m128i Fold(__m128i x, __m128i k) {
  return _mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11));
}

}  // namespace

std::size_t FoldPclmul(std::uint16_t crc, const unsigned char* data, std::size_t count,
                       unsigned char folded[16]) {
  // Four blocks in flight hide the multiplier's latency.
  // constexpr, so that no compiler works the powers out at run time.
  constexpr FoldConstants kBy512 = FoldBy(512);
  constexpr FoldConstants kBy128 = FoldBy(128);
  const __m128i k512 = Constants(kBy512);
  const __m128i k128 = Constants(kBy128);
  __m128i x0 = _mm_xor_si128(Load(data), _mm_cvtsi32_si128(crc));
  __m128i x1 = Load(data + 16);
  __m128i x2 = Load(data + 32);
  __m128i x3 = Load(data + 48);
  std::size_t at = 64;
  for (; count - at >= 64; at += 64) {
    x0 = _mm_xor_si128(Fold(x0, k512), Load(data + at));
    x1 = _mm_xor_si128(Fold(x1, k512), Load(data + at + 16));
    x2 = _mm_xor_si128(Fold(x2, k512), Load(data + at + 32));
    x3 = _mm_xor_si128(Fold(x3, k512), Load(data + at + 48));
  }
  __m128i x = _mm_xor_si128(Fold(x0, k128), x1);
  x = _mm_xor_si128(Fold(x, k128), x2);
  x = _mm_xor_si128(Fold(x, k128), x3);
  for (; count - at >= 16; at += 16) x = _mm_xor_si128(Fold(x, k128), Load(data + at));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(folded), x);
  return at;
}

}  // namespace member_crc
