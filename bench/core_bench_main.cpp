// Runs every registered benchmark, then prints each figure in MB/s beside its
// peer or target.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Console output as usual, and the rate of each benchmark kept by name. With
// repetitions the median stands for the benchmark.
class RateCollector : public benchmark::ConsoleReporter {
 public:
  // The library hands over finished runs here, in groups. A rate is stored before the base class
  // prints, so the console shows everything, including the runs that are not kept.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      // Failed runs and aggregates other than the median, such as the mean, leave no entry. A
      // benchmark that skipped itself is therefore absent from the map.
      if (run.error_occurred || (run.run_type == Run::RT_Aggregate && !median)) continue;
      // This counter exists only for benchmarks that call SetBytesProcessed.
      const auto rate = run.counters.find("bytes_per_second");
      if (rate == run.counters.end()) continue;
      // The run name carries no aggregate suffix, so a median lands on the same key as its
      // repetitions.
      const std::string name = run.run_name.str();
      // The first repetition holds the place until the median overwrites it: rates of 100, 120 and
      // 110 store 100, ignore the next two, then store the median, 110.
      if (median || megabytesPerSecond.count(name) == 0 || run.repetitions <= 1) {
        megabytesPerSecond[name] = rate->second.value / 1e6;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  std::map<std::string, double> megabytesPerSecond;
};

// The names in ours and peer must equal the registered benchmark names exactly, since they are
// looked up as map keys. A mismatch drops the row without a message.
struct PeerRow {
  const char* label;
  const char* ours;
  const char* peer;
  const char* peerLabel = "OpenSSL";
};

// Our figure against OpenSSL's single-DES calls doing the same work.
constexpr PeerRow kPeerRows[] = {
    {"DES I   blocks", "DES_I/blocks", "OpenSSL/DES_ecb_encrypt"},
    {"DES I   single", "DES_I/single", "OpenSSL/DES_ecb_encrypt"},
    {"DES I   file  ", "DesFileTransform/DES_I", "OpenSSL/DES_ecb_encrypt"},
    {"DES II  blocks", "DES_II/blocks", "OpenSSL/2x_DES_ecb_encrypt"},
    {"DES II  single", "DES_II/single", "OpenSSL/2x_DES_ecb_encrypt"},
    {"DES II  file  ", "DesFileTransform/DES_II", "OpenSSL/2x_DES_ecb_encrypt"},
    {"DES III blocks", "DES_III/blocks", "OpenSSL/3x_DES_ecb_encrypt"},
    {"DES III single", "DES_III/single", "OpenSSL/3x_DES_ecb_encrypt"},
    {"DES III file  ", "DesFileTransform/DES_III", "OpenSSL/3x_DES_ecb_encrypt"},
    {"DES III file 1", "DesFileTransform/DES_III/one_thread", "OpenSSL/3x_DES_ecb_encrypt"},
    {"MemberCrc     ", "MemberCrc", "MemberCrc/slicing", "slicing"},
};

// The target is in MB/s, the unit the collector stores.
struct TargetRow {
  const char* label;
  const char* ours;
  double target;
};

constexpr TargetRow kTargetRows[] = {
    {"MemberCrc     ", "MemberCrc", 10000.0},
    {"S-Rotor       ", "SRotorEncrypt", 150.0},
};

void PrintSummary(const std::map<std::string, double>& rates) {
  // A missing rate comes back as -1, which no measured rate can be, so callers can tell it from a
  // slow one.
  const auto rate = [&](const char* name) {
    const auto found = rates.find(name);
    return found == rates.end() ? -1.0 : found->second;
  };
  std::printf("\nSummary (MB/s = 10^6 bytes per second, 64 MiB of data)\n");
  for (const PeerRow& row : kPeerRows) {
    const double ours = rate(row.ours);
    const double peer = rate(row.peer);
    // Rows with a missing side are left out, as happens when a command-line filter runs only some
    // benchmarks. Refusing a peer of 0 also protects the division below.
    if (ours < 0 || peer <= 0) continue;
    // A ratio above 1 means ours is faster: 300 against 100 MB/s prints 3.00.
    std::printf("%s %8.1f MB/s  %-7s %8.1f MB/s  ratio %5.2f\n", row.label, ours, row.peerLabel,
                peer, ours / peer);
  }
  for (const TargetRow& row : kTargetRows) {
    const double ours = rate(row.ours);
    if (ours < 0) continue;
    std::printf("%s %8.1f MB/s  target  %8.1f MB/s  ratio %5.2f\n", row.label, ours, row.target,
                ours / row.target);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RateCollector reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // The map is complete only after RunSpecifiedBenchmarks has returned.
  PrintSummary(reporter.megabytesPerSecond);
  return 0;
}
