// The key schedule of one DES key.
#ifndef TRICIPH_DES_SCHEDULE_H
#define TRICIPH_DES_SCHEDULE_H

#include <cstddef>
#include <cstdint>

namespace triciph {

// Round keys in encryption order. For round n (0 to 15), word 2n holds the
// key bits for S-boxes 2, 4, 6, 8 and word 2n+1 those for S-boxes 1, 3, 5, 7,
// each 6-bit group in the low bits of its own byte (S-box 2 resp. 1 in the
// top byte), which is where the round finds the matching expanded bits.
struct DesSchedule {
  std::uint32_t words[32];
};

// Builds the schedule of an 8-byte key; the parity bits (the low bit of each
// byte) are ignored.
void BuildDesSchedule(const unsigned char key[8], DesSchedule& schedule);

}  // namespace triciph

#endif
