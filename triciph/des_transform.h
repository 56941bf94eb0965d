// Single, double and triple DES on a group of blocks handled side by side.
// Working on several independent blocks at once lets the processor overlap
// their table look-ups; one block is the group of width 1.
#ifndef TRICIPH_DES_TRANSFORM_H
#define TRICIPH_DES_TRANSFORM_H

#include <cstdint>

#include "triciph/des_round.h"

namespace triciph {

// Stages is 1, 2 or 3 (DES I, II, III). Encryption runs K1, K2, K3 in turn;
// decryption undoes them from the last. Between stages the final and initial
// permutations cancel, so only the halves are exchanged. in and out may be
// the same bytes.
template <int Stages, bool Decrypt, int Width>
inline void DesTransform(const DesSchedule* keys, const unsigned char* in, unsigned char* out) {
  std::uint32_t l[Width];
  std::uint32_t r[Width];
#pragma GCC unroll 8
  for (int b = 0; b < Width; ++b) {
    l[b] = LoadBigEndian(in + 8 * b);
    r[b] = LoadBigEndian(in + 8 * b + 4);
    InitialPermutation(l[b], r[b]);
  }
  for (int stage = 0; stage < Stages; ++stage) {
    const DesSchedule& k = keys[Decrypt ? Stages - 1 - stage : stage];
    if (stage > 0) {
#pragma GCC unroll 8
      for (int b = 0; b < Width; ++b) {
        const std::uint32_t t = l[b];
        l[b] = r[b];
        r[b] = t;
      }
    }
    for (int n = 0; n < 16; n += 2) {
      const int first = Decrypt ? 2 * (15 - n) : 2 * n;
      const int second = Decrypt ? first - 2 : first + 2;
#pragma GCC unroll 8
      for (int b = 0; b < Width; ++b) l[b] ^= Feistel(r[b], k.words[first], k.words[first + 1]);
#pragma GCC unroll 8
      for (int b = 0; b < Width; ++b) r[b] ^= Feistel(l[b], k.words[second], k.words[second + 1]);
    }
  }
#pragma GCC unroll 8
  for (int b = 0; b < Width; ++b) {
    FinalPermutation(r[b], l[b]);
    StoreBigEndian(out + 8 * b, r[b]);
    StoreBigEndian(out + 8 * b + 4, l[b]);
  }
}

}  // namespace triciph

#endif
