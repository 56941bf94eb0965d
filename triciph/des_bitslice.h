// The bitsliced DES kernel for processors with AVX2: 256 blocks at a time,
// each of the 64 block bits held in one 256-bit register lane set ("slice"),
// so the S-boxes become boolean circuits evaluated for all blocks at once.
#ifndef TRICIPH_DES_BITSLICE_H
#define TRICIPH_DES_BITSLICE_H

#include <cstddef>

#include "triciph/des_schedule.h"

namespace triciph {

inline constexpr std::size_t kBitsliceBlocks = 256;

// Transforms batchCount groups of kBitsliceBlocks blocks in place with
// stages (1 to 3) DES stages under keys[0..stages-1], in the same order as
// the table path: K1 first when encrypting, the last key first when
// decrypting.
void BitsliceTransformAvx2(const DesSchedule* keys, int stages, bool decrypt, unsigned char* data,
                           std::size_t batchCount);

}  // namespace triciph

#endif
