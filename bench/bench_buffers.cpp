/*
 * Fills the shared buffer with the low byte of each state of a 32-bit xorshift generator, whose
 * fixed non-zero start gives every run the same bytes.
 */
#include "bench/bench_buffers.h"

#include <cstdint>

namespace bench {

const std::vector<unsigned char>& SampleData() {
  static const std::vector<unsigned char> data = [] {
    std::vector<unsigned char> bytes(kDataSize);
    std::uint32_t x = 0x9E3779B9u;
    for (unsigned char& b : bytes) {
      x ^= x << 13;
      x ^= x >> 17;
      x ^= x << 5;
      b = static_cast<unsigned char>(x);
    }
    return bytes;
  }();
  return data;
}

}  // namespace bench
