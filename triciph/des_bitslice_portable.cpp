// The bitsliced kernel on two 64-bit lanes: plain C++ with GCC vectors, which
// every target lowers to its own vector unit (SSE2 on any x86-64) or to pairs
// of scalar operations; clang's builds for size keep one plain 64-bit lane. The
// many-blocks path of every processor, and the one the self-decrypting stub
// is built with.
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "base/wipe_bytes.h"
#include "triciph/des_bitslice.h"
#include "triciph/des_tables.h"

namespace triciph {
namespace {

inline std::uint64_t LoadBig64(const unsigned char* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  v = __builtin_bswap64(v);
#endif
  return v;
}

inline void StoreBig64(unsigned char* p, std::uint64_t v) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  v = __builtin_bswap64(v);
#endif
  std::memcpy(p, &v, 8);
}

#if defined(__OPTIMIZE_SIZE__) && defined(__clang__)
using Slice = std::uint64_t;
constexpr int kLanes = 1;
Slice Broadcast(std::uint64_t mask) { return mask; }
Slice LoadRow(const unsigned char* p) { return LoadBig64(p); }
void StoreRow(unsigned char* p, Slice row) { StoreBig64(p, row); }
#else
typedef std::uint64_t Slice __attribute__((vector_size(16)));
constexpr int kLanes = 2;
Slice Broadcast(std::uint64_t mask) { return Slice{mask, mask}; }
Slice LoadRow(const unsigned char* p) { return Slice{LoadBig64(p), LoadBig64(p + 8)}; }
void StoreRow(unsigned char* p, Slice row) {
  StoreBig64(p, row[0]);
  StoreBig64(p + 8, row[1]);
}
#endif
using KeyWord = Slice;

// Row i holds blocks kLanes * i to kLanes * i + kLanes - 1, each with its
// first byte in the top bits.
void LoadRows(const unsigned char* data, Slice rows[64]) {
  for (int i = 0; i < 64; ++i) {
    rows[i] = LoadRow(data + 8 * kLanes * i);
  }
}

void StoreRows(const Slice rows[64], unsigned char* data) {
  for (int i = 0; i < 64; ++i) {
    StoreRow(data + 8 * kLanes * i, rows[i]);
  }
}

#include "triciph/des_bitslice_kernel.h"

}  // namespace

static_assert(64 * kLanes == kBitslicePortableBlocks);

void BitsliceTransformPortable(const DesSchedule* keys, int stages, bool decrypt,
                               unsigned char* data, std::size_t batchCount) {
  TransformBatches(keys, stages, decrypt, data, batchCount);
}

}  // namespace triciph
