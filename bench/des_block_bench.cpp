// The block service: the many-blocks path and the single-block operations.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_buffers.h"
#include "triciph/des_blocks.h"
#include "triciph/triciph.h"

namespace {

// The single-block calls take just input and output, so their keys have to be set beforehand.
void SetAllKeys() { DesSetKey3(bench::kKey); }

// Encrypts the whole buffer with one call per iteration. The buffer is a private copy because the
// work is done in place and the shared sample data must stay unchanged; each pass encrypts the
// output of the one before. The schedules are prepared outside the timed loop.
void ManyBlocks(benchmark::State& state, int variant) {
  std::vector<unsigned char> data = bench::SampleData();
  DesKeySchedules schedules;
  if (DesPrepareSchedules(static_cast<DesVariant>(variant), bench::kKey, &schedules) != 0) {
    state.SkipWithError("no schedules");
    return;
  }
  for (auto _ : state) {
    // The length is given in blocks of 8 bytes: 67,108,864 bytes make 8,388,608 blocks.
    if (DesEncryptBlocks(&schedules, static_cast<DesVariant>(variant), data.data(),
                         data.size() / 8) != 0) {
      state.SkipWithError("variant refused");
      break;
    }
    // Makes the compiler treat the written buffer as observed, so the stores cannot be optimized
    // away.
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
}

// Makes one call per 8-byte block through a function pointer, with input and output at the same
// address. The step of 8 stays in bounds because the data size is a multiple of 8.
void SingleBlocks(benchmark::State& state, void (*encrypt)(const unsigned char*, unsigned char*)) {
  std::vector<unsigned char> data = bench::SampleData();
  SetAllKeys();
  for (auto _ : state) {
    for (std::size_t i = 0; i < data.size(); i += 8) encrypt(&data[i], &data[i]);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
}

void DesIBlocks(benchmark::State& state) { ManyBlocks(state, 1); }
void DesIIBlocks(benchmark::State& state) { ManyBlocks(state, 2); }
void DesIIIBlocks(benchmark::State& state) { ManyBlocks(state, 3); }
void DesISingle(benchmark::State& state) { SingleBlocks(state, DesEncrypt1); }
void DesIISingle(benchmark::State& state) { SingleBlocks(state, DesEncrypt2); }
void DesIIISingle(benchmark::State& state) { SingleBlocks(state, DesEncrypt3); }

}  // namespace

BENCHMARK(DesIBlocks)->Name("DES_I/blocks")->Unit(benchmark::kMillisecond);
BENCHMARK(DesIIBlocks)->Name("DES_II/blocks")->Unit(benchmark::kMillisecond);
BENCHMARK(DesIIIBlocks)->Name("DES_III/blocks")->Unit(benchmark::kMillisecond);
BENCHMARK(DesISingle)->Name("DES_I/single")->Unit(benchmark::kMillisecond);
BENCHMARK(DesIISingle)->Name("DES_II/single")->Unit(benchmark::kMillisecond);
BENCHMARK(DesIIISingle)->Name("DES_III/single")->Unit(benchmark::kMillisecond);
