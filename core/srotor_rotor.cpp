#include "core/srotor_rotor.h"

#include <string.h>

#include <utility>

#include "base/wipe_bytes.h"

namespace {

constexpr int kGroups = 32;    // a block's 1024 steps: 32 groups of 32
constexpr int kUsedSteps = 4;  // the first 4 steps of a group meet data bytes

// A stepped rotor byte never stays 0.
inline unsigned char Fix(unsigned v) {
  unsigned char b = static_cast<unsigned char>(v);
  return static_cast<unsigned char>(b | (b == 0));
}

// One rotor step; returns the keystream value.
inline unsigned char Step(unsigned char* r, int n, int& p) {
  unsigned char k = static_cast<unsigned char>(r[p] ^ (r[0] * p));
  r[p] = Fix(r[p] + r[p < n - 1 ? p + 1 : 0]);
  p = p + 1 == n ? 0 : p + 1;
  return k;
}

#ifndef __OPTIMIZE_SIZE__
// The fast path. Step K of a group starting at position P, for a rotor of N
// bytes, has its position fixed at build time, so the whole rotor lives in
// registers and the compiler sees that R[p] += R[p+1] of one round only
// read values of the round before, and overlaps them. Group step K < 4
// meets data byte 32*K + j of group j; the other 28 only advance the rotor.
//
// Rotor bytes are held in wider words of which only the low byte counts, so
// an addition needs no masking.
//
// How a step mends the rare zero decides the speed: a short rotor is one long
// dependency chain, a longer one leaves the chain slack and is bound by how
// many steps the processor issues per cycle. On x86 a byte addition sets the
// zero flag itself, so a step is one fused add-and-branch, or an add and a
// conditional move that costs no branch but lengthens the chain; each rotor
// length takes the form that measured fastest.
enum class StepForm { kPlain, kFlagBranch, kFlagMove };
#if defined(__x86_64__)
constexpr StepForm kStepForms[9] = {
    StepForm::kPlain,      StepForm::kPlain,    StepForm::kFlagBranch,
    StepForm::kFlagBranch, StepForm::kFlagMove, StepForm::kFlagBranch,
    StepForm::kFlagMove,   StepForm::kFlagMove, StepForm::kFlagMove};
#else
constexpr StepForm kStepForms[9] = {};
#endif

// The step's addition with its zero mended. By value, so that the rotor
// array stays in registers.
template <int N>
inline unsigned AddNeighbour(unsigned byte, unsigned neighbour) {
#if defined(__x86_64__)
  if constexpr (kStepForms[N] == StepForm::kFlagBranch) {
    bool zero;
    __asm__("addb %b2, %b0" : "+r"(byte), "=@ccz"(zero) : "r"(neighbour));
    return __builtin_expect(zero, 0) ? 1 : byte;
  } else if constexpr (kStepForms[N] == StepForm::kFlagMove) {
    const unsigned one = 1;
    __asm__("addb %b1, %b0\n\tcmovz %2, %0" : "+&r"(byte) : "r"(neighbour), "r"(one) : "cc");
    return byte;
  }
#endif
  byte += neighbour;
  return __builtin_expect((byte & 0xFF) == 0, 0) ? 1 : byte;
}

template <int N, int P, int K>
inline void GroupStep(unsigned (&r)[N], unsigned char* column) {
  constexpr int p = (P + K) % N;
  if constexpr (K < kUsedSteps) column[32 * K] ^= static_cast<unsigned char>(r[p] ^ (r[0] * p));
  r[p] = AddNeighbour<N>(r[p], r[(p + 1) % N]);
}

template <int N, int P, int... K>
inline void Group(unsigned (&r)[N], unsigned char* column, std::integer_sequence<int, K...>) {
  (GroupStep<N, P, K>(r, column), ...);
}

template <int N, int... P>
inline void GroupAt(int position, unsigned (&r)[N], unsigned char* column,
                    std::integer_sequence<int, P...>) {
  // One branch per group picks the variant for the group's start position.
  ((position == P ? Group<N, P>(r, column, std::make_integer_sequence<int, 32>{}) : void()), ...);
}

// The rare zero must stay a branch: turned into a conditional move it would
// add two cycles to every step's dependency chain.
#if defined(__GNUC__) && !defined(__clang__)
#define SROTOR_KEEP_BRANCHES __attribute__((optimize("no-if-conversion", "no-if-conversion2")))
#else
#define SROTOR_KEEP_BRANCHES
#endif

template <int N>
SROTOR_KEEP_BRANCHES void ProcessFast(SRotorState& state, unsigned char* data,
                                      std::size_t blockCount) {
  unsigned r[N];
#pragma GCC unroll 8
  for (int i = 0; i < N; ++i) r[i] = state.rotor[i];
  int p = state.position;
  for (std::size_t b = 0; b < blockCount; ++b) {
    unsigned char* block = data + b * kSRotorBlockSize;
    for (int j = 0; j < kGroups; ++j) {
      GroupAt<N>(p, r, block + j, std::make_integer_sequence<int, N>{});
      p = (p + 32) % N;
    }
  }
#pragma GCC unroll 8
  for (int i = 0; i < N; ++i) state.rotor[i] = static_cast<unsigned char>(r[i]);
  state.position = p;
  WipeBytes(r, sizeof r);
}
#endif

}  // namespace

bool SRotorInit(SRotorState& state, const KeyMaterial& key, std::uint32_t fileLength) {
  state = SRotorState{};
  int n = 0;
  while (n < 8 && key.bytes[n] != 0) {
    state.rotor[n] = key.bytes[n];
    ++n;
  }
  if (n == 0) return false;
  state.length = n;
  state.position = static_cast<int>(fileLength % static_cast<std::uint32_t>(n));
  return true;
}

void SRotorProcessBlocksSlow(SRotorState& state, unsigned char* data, std::size_t blockCount) {
  if (state.length < 1 || state.length > 8) return;
  for (std::size_t b = 0; b < blockCount; ++b) {
    unsigned char* block = data + b * kSRotorBlockSize;
    // Step 32*j + k goes to work byte 32*k + j; only bytes below 128 are data.
    for (int j = 0; j < kGroups; ++j) {
      for (int k = 0; k < 32; ++k) {
        unsigned char key = Step(state.rotor, state.length, state.position);
        if (k < kUsedSteps) block[32 * k + j] ^= key;
      }
    }
  }
}

void SRotorProcessBlocks(SRotorState& state, unsigned char* data, std::size_t blockCount) {
#ifdef __OPTIMIZE_SIZE__
  // Built for size (the self-decrypting stub): the compact loop.
  SRotorProcessBlocksSlow(state, data, blockCount);
#else
  switch (state.length) {
    case 1:
      return ProcessFast<1>(state, data, blockCount);
    case 2:
      return ProcessFast<2>(state, data, blockCount);
    case 3:
      return ProcessFast<3>(state, data, blockCount);
    case 4:
      return ProcessFast<4>(state, data, blockCount);
    case 5:
      return ProcessFast<5>(state, data, blockCount);
    case 6:
      return ProcessFast<6>(state, data, blockCount);
    case 7:
      return ProcessFast<7>(state, data, blockCount);
    case 8:
      return ProcessFast<8>(state, data, blockCount);
    default:
      return;
  }
#endif
}
