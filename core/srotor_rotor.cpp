#include "core/srotor_rotor.h"

#include <string.h>

namespace {

constexpr int kStepsPerBlock = 1024;

// A stepped rotor byte never stays 0.
inline unsigned char Fix(unsigned v) {
  unsigned char b = static_cast<unsigned char>(v);
  return static_cast<unsigned char>(b | (b == 0));
}

// One rotor step; returns the keystream value.
inline unsigned char Step(unsigned char* r, int n, int& p) {
  unsigned char k = static_cast<unsigned char>(r[p] ^ (r[0] * p));
  r[p] = Fix(r[p] + r[p < n - 1 ? p + 1 : 0]);
  if (++p == n) p = 0;
  return k;
}

// Data byte i takes keystream value 32*(i mod 32) + i/32 of its block.
inline void Apply(unsigned char* block, const unsigned char* keystream) {
  for (int j = 0; j < 32; ++j) {
    for (int k = 0; k < 4; ++k) block[32 * k + j] ^= keystream[32 * j + k];
  }
}

// One round over positions 0..N-1. Every R[p] += R[p+1] for p < N-1 reads the
// R[p+1] of before the round, so these are independent; only R[N-1] reads the
// new R[0], and so does the keystream of positions 1..N-1.
template <int N>
inline void Round(unsigned char (&r)[N], unsigned char* ks) {
  unsigned char old[N];
  for (int p = 0; p < N; ++p) old[p] = r[p];
  for (int p = 0; p < N - 1; ++p) r[p] = Fix(old[p] + old[p + 1]);
  r[N - 1] = Fix(old[N - 1] + r[0]);
  ks[0] = old[0];
  for (int p = 1; p < N; ++p) ks[p] = static_cast<unsigned char>(old[p] ^ (r[0] * p));
}

// Step for a rotor length known at build time.
template <int N>
inline unsigned char StepN(unsigned char (&r)[N], int& p) {
  if constexpr (N == 1) {
    unsigned char k = r[0];
    r[0] = Fix(r[0] + r[0]);
    return k;
  } else {
    return Step(r, N, p);
  }
}

template <int N>
void ProcessFast(SRotorState& state, unsigned char* data, std::size_t blockCount) {
  unsigned char r[N];
  for (int p = 0; p < N; ++p) r[p] = state.rotor[p];
  int p = state.position;
  unsigned char ks[kStepsPerBlock + N];
  for (std::size_t b = 0; b < blockCount; ++b) {
    int s = 0;
    // Steps one by one up to the next round start, then whole rounds.
    while (p != 0 && s < kStepsPerBlock) ks[s++] = StepN<N>(r, p);
    while (s + N <= kStepsPerBlock) {
      Round<N>(r, ks + s);
      s += N;
    }
    while (s < kStepsPerBlock) ks[s++] = StepN<N>(r, p);
    Apply(data + b * kSRotorBlockSize, ks);
  }
  for (int i = 0; i < N; ++i) state.rotor[i] = r[i];
  state.position = p;
  explicit_bzero(ks, sizeof ks);
  explicit_bzero(r, sizeof r);
}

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
  unsigned char work[kStepsPerBlock] = {};
  for (std::size_t b = 0; b < blockCount; ++b) {
    unsigned char* block = data + b * kSRotorBlockSize;
    memcpy(work, block, kSRotorBlockSize);
    for (int j = 0; j < 32; ++j) {
      for (int k = 0; k < 32; ++k) {
        work[32 * k + j] ^= Step(state.rotor, state.length, state.position);
      }
    }
    memcpy(block, work, kSRotorBlockSize);
  }
  explicit_bzero(work, sizeof work);
}

void SRotorProcessBlocks(SRotorState& state, unsigned char* data, std::size_t blockCount) {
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
}
