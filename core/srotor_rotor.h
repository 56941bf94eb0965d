#pragma once
#include <cstddef>
#include <cstdint>

#include "core/key_material.h"

// The S-Rotor keystream on blocks in memory, for the file transform and for
// measurement. Each 128-byte block takes 1024 rotor steps; data byte i is
// combined with step 32*(i mod 32) + i/32 of the block.
inline constexpr std::size_t kSRotorBlockSize = 128;

struct SRotorState {
  unsigned char rotor[8] = {};
  int length = 0;    // n, 1..8 (0: unusable key)
  int position = 0;  // p, 0..n-1, of the next step
};

// Sets the rotor from the key's bytes before its first zero byte and the
// start position from the file length. False for an empty key.
bool SRotorInit(SRotorState& state, const KeyMaterial& key, std::uint32_t fileLength);
// Encrypts or decrypts (the same operation) blockCount blocks of 128 bytes in
// place, continuing the rotor. Does nothing when the state is unusable.
void SRotorProcessBlocks(SRotorState& state, unsigned char* data, std::size_t blockCount);
// One step at a time; the reference the fast path must equal.
void SRotorProcessBlocksSlow(SRotorState& state, unsigned char* data, std::size_t blockCount);
