// The recursive scan of the selection dialog into its line batch, on a tree
// of 100 000 files, against a plain walk of the same tree with
// std::filesystem (reading each entry's size) as its peer. Target: each scan
// under one second, also when every line is already in the list.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/file_tree.h"
#include "select/line_batch.h"
#include "select/scan_directory.h"
#include "select/selection_criteria.h"

namespace {

constexpr int kFiles = 100000;

std::vector<std::string> ScanOnce(const std::string& root, LineBatch& batch) {
  SelectionCriteria criteria;
  ScanContext context(criteria, root + "/", batch, std::time(nullptr));
  ScanDirectory(root, context);
  return batch.TakeAdded();
}

void BM_ScanIntoEmptyList(benchmark::State& state) {
  const std::string& root = BenchFileTree(kFiles);
  for (auto _ : state) {
    LineBatch batch(0, false);
    const std::vector<std::string> lines = ScanOnce(root, batch);
    if (lines.size() != kFiles) state.SkipWithError("wrong number of lines");
  }
  state.counters["files"] = kFiles;
}
BENCHMARK(BM_ScanIntoEmptyList)->Unit(benchmark::kMillisecond);

void BM_ScanEveryLineADuplicate(benchmark::State& state) {
  const std::string& root = BenchFileTree(kFiles);
  LineBatch first(0, false);
  const std::vector<std::string> held = ScanOnce(root, first);
  for (auto _ : state) {
    // The duplicate check knows the list's lines; making them known is part
    // of every update.
    LineBatch batch(static_cast<std::int64_t>(held.size()), false);
    for (const std::string& line : held) batch.Know(line);
    if (!ScanOnce(root, batch).empty()) state.SkipWithError("a duplicate was added");
  }
  state.counters["files"] = kFiles;
}
BENCHMARK(BM_ScanEveryLineADuplicate)->Unit(benchmark::kMillisecond);

void BM_PeerFilesystemWalk(benchmark::State& state) {
  const std::string& root = BenchFileTree(kFiles);
  for (auto _ : state) {
    std::int64_t files = 0, bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      if (entry.is_regular_file()) {
        ++files;
        bytes += static_cast<std::int64_t>(entry.file_size());
      }
    }
    benchmark::DoNotOptimize(bytes);
    if (files != kFiles) state.SkipWithError("wrong number of files");
  }
  state.counters["files"] = kFiles;
}
BENCHMARK(BM_PeerFilesystemWalk)->Unit(benchmark::kMillisecond);

}  // namespace
