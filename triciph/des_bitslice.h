// The bitsliced DES kernels: many blocks at a time, each block bit held in
// one slice of a vector register, so the S-boxes become boolean circuits
// evaluated for all blocks at once (des_bitslice_kernel.h). One kernel on
// 256-bit AVX2 registers, one portable on two 64-bit lanes (one in clang's
// builds for size).
#ifndef TRICIPH_DES_BITSLICE_H
#define TRICIPH_DES_BITSLICE_H

#include <cstddef>

#include "triciph/des_schedule.h"

namespace triciph {

inline constexpr std::size_t kBitsliceAvx2Blocks = 256;
// clang's builds for size keep one 64-bit lane: half the speed, but clang's
// code for two lanes at -Oz would not fit the stub.
#if defined(__OPTIMIZE_SIZE__) && defined(__clang__)
inline constexpr std::size_t kBitslicePortableBlocks = 64;
#else
inline constexpr std::size_t kBitslicePortableBlocks = 128;
#endif

// Transform batchCount groups of the kernel's batch size in place with
// stages (1 to 3) DES stages under keys[0..stages-1], in the same order as
// the table path: K1 first when encrypting, the last key first when
// decrypting. The AVX2 kernel may run only where the processor has AVX2.
void BitsliceTransformAvx2(const DesSchedule* keys, int stages, bool decrypt, unsigned char* data,
                           std::size_t batchCount);
void BitsliceTransformPortable(const DesSchedule* keys, int stages, bool decrypt,
                               unsigned char* data, std::size_t batchCount);

}  // namespace triciph

#endif
