// The archive core's transforms as the programs call them, file to file.
// Both files live in memory (memfd), so the figures show the transforms and
// not the disk.
#include <benchmark/benchmark.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#include "bench/bench_buffers.h"
#include "core/block_workers.h"
#include "core/cipher_method.h"
#include "core/des_file_transform.h"
#include "core/key_material.h"
#include "core/member_crc.h"
#include "core/srotor.h"

namespace {

constexpr char kPassword[] = "Kryvox benchmark key 24!";

// A memfd has no path on disk, and its name is just a label. A failed memfd_create yields -1,
// which PrepareFiles looks for through IsOpen.
FdFile MemoryFile(const char* name) { return FdFile(memfd_create(name, MFD_CLOEXEC)); }

// Source file holding the sample data, and an empty destination.
bool PrepareFiles(FdFile& source, FdFile& destination) {
  source = MemoryFile("kryvox-bench-source");
  destination = MemoryFile("kryvox-bench-destination");
  const auto& data = bench::SampleData();
  // The write leaves the source positioned at its end, so Rewind is needed before the first
  // transform too, not only between iterations.
  return source.IsOpen() && destination.IsOpen() && source.WriteAll(data.data(), data.size());
}

// Puts both files back to the state a transform expects. Truncating does not move the file offset,
// so the destination also needs its own seek; otherwise the next output would start after a gap of
// zeros.
bool Rewind(FdFile& source, FdFile& destination) {
  return source.Seek(0, SEEK_SET) == 0 && destination.Truncate(0) &&
         destination.Seek(0, SEEK_SET) == 0;
}

// Times a transform that takes the source and destination and returns kTransformDone on success.
// The files are made once, and each iteration overwrites the last output.
template <typename Transform>
void FileToFile(benchmark::State& state, Transform transform) {
  FdFile source;
  FdFile destination;
  if (!PrepareFiles(source, destination)) {
    state.SkipWithError("cannot make the memory files");
    return;
  }
  for (auto _ : state) {
    // Rewinding is kept out of the figure. Timing resumes before the result is tested, so the
    // failure path does not leave the timer paused.
    state.PauseTiming();
    const bool rewound = Rewind(source, destination);
    state.ResumeTiming();
    if (!rewound || transform(source, destination) != kTransformDone) {
      state.SkipWithError("transform failed");
      // SkipWithError does not leave a range-based loop by itself, hence the break.
      break;
    }
  }
  // Each iteration counts as the full source size, so 10 iterations report 671,088,640 bytes.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bench::kDataSize));
}

// The key is prepared once, before the loop, so its cost is not in the figure. The method must be
// one that has a DES variant, because the result of MethodDesVariant is dereferenced directly.
void DesTransform(benchmark::State& state, CipherMethod method) {
  const KeyMaterial key = PrepareKeyMaterial(kPassword, method);
  FileToFile(state, [&](FdFile& source, FdFile& destination) {
    return DesFileTransform(source, destination, key, *MethodDesVariant(method),
                            CipherDirection::kEncrypt);
  });
}

void DesFileTransformI(benchmark::State& state) { DesTransform(state, CipherMethod::kDes1); }
void DesFileTransformII(benchmark::State& state) { DesTransform(state, CipherMethod::kDes2); }
void DesFileTransformIII(benchmark::State& state) { DesTransform(state, CipherMethod::kDes3); }
void DesFileTransformIIIOneThread(benchmark::State& state) {
  // The thread setting outlives this function, so it is put back to 0 afterwards; otherwise the
  // benchmarks that run later would keep the limit of one.
  SetTransformThreads(1);
  DesTransform(state, CipherMethod::kDes3);
  SetTransformThreads(0);
}

void SRotorEncryptFile(benchmark::State& state) {
  const KeyMaterial key = PrepareKeyMaterial(kPassword, CipherMethod::kSRotor);
  FileToFile(state, [&](FdFile& source, FdFile& destination) {
    return SRotorEncrypt(source, destination, key);
  });
}

// Works on the buffer in memory with no files involved, and starts each pass from a CRC of 0.
void MemberCrcOverData(benchmark::State& state) {
  const auto& data = bench::SampleData();
  for (auto _ : state) {
    // Without a use of the result the compiler could drop the call.
    benchmark::DoNotOptimize(MemberCrcUpdate(0, data.data(), data.size()));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
}

// Each way of computing the CRC, where the processor has it.
void MemberCrcOn(benchmark::State& state, MemberCrcPath path) {
  // An unavailable path is reported as an error rather than measured, so the summary gets no rate
  // for it.
  if (!MemberCrcPathAvailable(path)) {
    state.SkipWithError("not on this processor");
    return;
  }
  const auto& data = bench::SampleData();
  for (auto _ : state) {
    benchmark::DoNotOptimize(MemberCrcUpdateOn(path, 0, data.data(), data.size()));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
}
void MemberCrcSlicing(benchmark::State& state) { MemberCrcOn(state, MemberCrcPath::kSlicing); }
void MemberCrcPclmul(benchmark::State& state) { MemberCrcOn(state, MemberCrcPath::kPclmul); }
void MemberCrcVpclmul(benchmark::State& state) { MemberCrcOn(state, MemberCrcPath::kVpclmul); }

}  // namespace

// The summary in core_bench_main.cpp finds the rates by these names, so a name changed here must
// change in its tables too. The pclmul and vpclmul figures appear only in the console output.
BENCHMARK(DesFileTransformI)->Name("DesFileTransform/DES_I")->Unit(benchmark::kMillisecond);
BENCHMARK(DesFileTransformII)->Name("DesFileTransform/DES_II")->Unit(benchmark::kMillisecond);
BENCHMARK(DesFileTransformIII)->Name("DesFileTransform/DES_III")->Unit(benchmark::kMillisecond);
BENCHMARK(DesFileTransformIIIOneThread)
    ->Name("DesFileTransform/DES_III/one_thread")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(MemberCrcOverData)->Name("MemberCrc")->Unit(benchmark::kMillisecond);
BENCHMARK(MemberCrcSlicing)->Name("MemberCrc/slicing")->Unit(benchmark::kMillisecond);
BENCHMARK(MemberCrcPclmul)->Name("MemberCrc/pclmul")->Unit(benchmark::kMillisecond);
BENCHMARK(MemberCrcVpclmul)->Name("MemberCrc/vpclmul")->Unit(benchmark::kMillisecond);
BENCHMARK(SRotorEncryptFile)->Name("SRotorEncrypt")->Unit(benchmark::kMillisecond);
