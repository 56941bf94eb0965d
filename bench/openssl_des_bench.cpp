// The peer: OpenSSL's single DES, and double and triple DES made of two or
// three single-DES calls on each block.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <benchmark/benchmark.h>
#include <openssl/des.h>

#include <cstring>
#include <vector>

#include "bench/bench_buffers.h"

namespace {

// Part 0, 1 or 2 selects key bytes 0-7, 8-15 or 16-23. The unchecked call skips the parity and
// weak-key tests, so any 8 bytes are accepted.
DES_key_schedule Schedule(int part) {
  DES_cblock key;
  std::memcpy(key, bench::kKey + 8 * part, 8);
  DES_key_schedule schedule;
  DES_set_key_unchecked(&key, &schedule);
  return schedule;
}

// Each block passes through all its stages before the next block starts, and every stage encrypts;
// there is no decrypting middle stage. The value of stages must not exceed 3, the number of
// schedules.
void PeerStages(benchmark::State& state, int stages) {
  // A copy, since the blocks are overwritten in place.
  std::vector<unsigned char> data = bench::SampleData();
  DES_key_schedule schedules[3] = {Schedule(0), Schedule(1), Schedule(2)};
  for (auto _ : state) {
    for (std::size_t i = 0; i < data.size(); i += 8) {
      auto* block = reinterpret_cast<DES_cblock*>(&data[i]);
      for (int s = 0; s < stages; ++s) DES_ecb_encrypt(block, block, &schedules[s], DES_ENCRYPT);
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
}

void PeerDesI(benchmark::State& state) { PeerStages(state, 1); }
void PeerDesII(benchmark::State& state) { PeerStages(state, 2); }
void PeerDesIII(benchmark::State& state) { PeerStages(state, 3); }

}  // namespace

// The summary looks up its peer rates by these names.
BENCHMARK(PeerDesI)->Name("OpenSSL/DES_ecb_encrypt")->Unit(benchmark::kMillisecond);
BENCHMARK(PeerDesII)->Name("OpenSSL/2x_DES_ecb_encrypt")->Unit(benchmark::kMillisecond);
BENCHMARK(PeerDesIII)->Name("OpenSSL/3x_DES_ecb_encrypt")->Unit(benchmark::kMillisecond);
