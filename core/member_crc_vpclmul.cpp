// Compiled with -mavx2 -mpclmul -mvpclmulqdq; called only where the processor
// has AVX2 and VPCLMULQDQ. Each 256-bit register holds two consecutive
// 16-byte blocks, folded alike.
#include <immintrin.h>

#include "core/member_crc_fold.h"

namespace member_crc {
namespace {

__m256i Load(const unsigned char* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

__m256i Constants(FoldConstants c) {
  const auto high = static_cast<long long>(c.high);
  const auto low = static_cast<long long>(c.low);
  return _mm256_set_epi64x(low, high, low, high);
}

__m256i Fold(__m256i y, __m256i k) {
  return _mm256_xor_si256(_mm256_clmulepi64_epi128(y, k, 0x00),
                          _mm256_clmulepi64_epi128(y, k, 0x11));
}

__m128i Fold(__m128i x, __m128i k) {
  return _mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11));
}

}  // namespace

std::size_t FoldVpclmul(std::uint16_t crc, const unsigned char* data, std::size_t count,
                        unsigned char folded[16]) {
  if (count < 256) return FoldPclmul(crc, data, count, folded);
  // Eight registers of two blocks in flight: 256 bytes per round.
  // constexpr, so that no compiler works the powers out at run time.
  constexpr FoldConstants kBy2048 = FoldBy(2048);
  constexpr FoldConstants kBy256 = FoldBy(256);
  constexpr FoldConstants kBy128 = FoldBy(128);
  const __m256i k2048 = Constants(kBy2048);
  const __m256i k256 = Constants(kBy256);
  __m256i y[8];
  y[0] = _mm256_xor_si256(Load(data), _mm256_set_epi64x(0, 0, 0, crc));
  for (int i = 1; i < 8; ++i) y[i] = Load(data + 32 * i);
  std::size_t at = 256;
  for (; count - at >= 256; at += 256) {
    for (int i = 0; i < 8; ++i)
      y[i] = _mm256_xor_si256(Fold(y[i], k2048), Load(data + at + 32 * i));
  }
  __m256i v = y[0];
  for (int i = 1; i < 8; ++i) v = _mm256_xor_si256(Fold(v, k256), y[i]);
  const __m128i k128 = _mm256_castsi256_si128(Constants(kBy128));
  __m128i x = _mm_xor_si128(Fold(_mm256_castsi256_si128(v), k128), _mm256_extracti128_si256(v, 1));
  for (; count - at >= 16; at += 16) {
    x = _mm_xor_si128(Fold(x, k128), _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at)));
  }
  _mm_storeu_si128(reinterpret_cast<__m128i*>(folded), x);
  return at;
}

}  // namespace member_crc
