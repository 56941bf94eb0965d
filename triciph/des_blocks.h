// Many blocks at once, in place, electronic codebook: each 8-byte block of
// data is transformed alone. Unlike the nine operations of the service, these
// take key schedules of the caller's own, so that several threads may work
// on one data buffer with the same schedules (read only) while the module
// state stays with its one thread.
#ifndef TRICIPH_DES_BLOCKS_H
#define TRICIPH_DES_BLOCKS_H

#include <stddef.h>

#include "triciph/des_schedule.h"
#include "triciph/des_variant.h"

// The schedules of K1, K2 and K3 as a variant needs them.
struct DesKeySchedules {
  triciph::DesSchedule stage[3];
};

// Results: 0 done, -1 the variant is none of the three (nothing is changed;
// data is never left as plain text for a caller to store as if encrypted).
inline constexpr int kDesBlocksDone = 0;
inline constexpr int kDesBlocksBadVariant = -1;

extern "C" {

// Builds the schedules of a variant from its 8, 16 or 24 key bytes.
[[nodiscard]] int DesPrepareSchedules(DesVariant variant, const unsigned char* key,
                                      DesKeySchedules* schedules);
// Overwrites schedules that are no longer needed.
void DesWipeSchedules(DesKeySchedules* schedules);

[[nodiscard]] int DesEncryptBlocks(const DesKeySchedules* schedules, DesVariant variant,
                                   unsigned char* data, size_t blockCount);
[[nodiscard]] int DesDecryptBlocks(const DesKeySchedules* schedules, DesVariant variant,
                                   unsigned char* data, size_t blockCount);
}

#endif
