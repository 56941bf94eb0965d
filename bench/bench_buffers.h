// What the benchmarks share: the size of the data every figure is measured
// on, a filled buffer of that size, and the keys.
#ifndef BENCH_BENCH_BUFFERS_H
#define BENCH_BENCH_BUFFERS_H

#include <cstddef>
#include <vector>

namespace bench {

inline constexpr std::size_t kDataSize = 64u << 20;  // 64 MiB

// kDataSize bytes of reproducible non-zero data, made once.
const std::vector<unsigned char>& SampleData();

// 24 key bytes: K1, K2, K3.
inline constexpr unsigned char kKey[24] = {0x13, 0x34, 0x57, 0x79, 0x9B, 0xBC, 0xDF, 0xF1,
                                           0x0E, 0x32, 0x92, 0x32, 0xEA, 0x6D, 0x0D, 0x73,
                                           0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10};

}  // namespace bench

#endif
