// kvx32's decryption and wipe, run as the program runs them (the status
// dialog 7 calling the engine, offscreen), against kvd on the same data in
// the same run:
//   status dialog decrypt of a 256 MiB DES III member  vs  kvd d   (target ratio <= 1.2)
//   status dialog wipe of a 1 GiB file                  vs  kvd w   (target ratio <= 1.2)
// The status dialog starts its engine half a second after it opens; that
// wait is not counted. Best of BENCH_REPEAT (default 3) runs,
// a sync before each. BENCH_MIB and BENCH_WIPE_MIB change the sizes.
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "kvx32/base/app_settings.h"
#include "kvx32/base/operation_state.h"
#include "kvx32/base/password_slots.h"
#include "kvx32/dialogs/gauge.h"
#include "kvx32/dialogs/request_from_records.h"
#include "kvx32/dialogs/status_dialog.h"
#include "resources/dialogs/status_ids.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr char kKey[] = "BenchKey-0123456789abcdef";
constexpr double kStartDelay = 0.5;  // the status dialog's wait before its engine starts

long EnvOr(const char* name, long fallback) {
  const char* value = getenv(name);
  return value ? atol(value) : fallback;
}

void WriteRandom(const fs::path& path, long mib) {
  std::ofstream out(path, std::ios::binary);
  std::mt19937_64 random(42);
  std::vector<std::uint64_t> block(1 << 17);
  for (long i = 0; i < mib; ++i) {
    for (auto& word : block) word = random();
    out.write(reinterpret_cast<const char*>(block.data()), 1 << 20);
  }
}

// Runs kvd with args in cwd, without a terminal, its questions answered
// "y" from answers; its seconds.
double Kvd(const std::vector<std::string>& args, const fs::path& cwd, const fs::path& answers) {
  fflush(stdout);
  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(cwd.c_str()) != 0) _exit(127);
    setsid();
    freopen(answers.c_str(), "r", stdin);
    freopen("/dev/null", "w", stdout);
    freopen("/dev/null", "w", stderr);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(KVD_PROGRAM));
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(KVD_PROGRAM, argv.data());
    _exit(127);
  }
  // kvd w ends with the number of files it wiped, so the status tells nothing here.
  int status = 0;
  waitpid(child, &status, 0);
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Opens the status dialog on the request of the operation state as set, and
// returns the seconds until its close button comes (less the start delay).
double StatusDialog(OperationKind kind) {
  const OperationRequest request = RequestFromRecords(kind);
  STATUSDLGPROC dialog(nullptr, request);
  Clock::time_point done;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
    if (!dialog.IsItemEnabled(status_ids::kClose)) return;
    done = Clock::now();
    poll.stop();
    dialog.ClickItem(status_ids::kClose);
  });
  poll.start(1);
  const auto start = Clock::now();
  dialog.RunModal();
  return std::chrono::duration<double>(done - start).count() - kStartDelay;
}

double BestOf(int repeat, const std::function<void()>& setup, const std::function<double()>& run) {
  double best = 1e30;
  for (int i = 0; i < repeat; ++i) {
    setup();
    sync();
    best = std::min(best, run());
  }
  return best;
}

void Report(const char* name, double kvx32, double kvd) {
  printf("%-34s kvx32 %8.3f s   kvd %8.3f s   ratio %5.2f   (target <= 1.2)\n", name, kvx32, kvd,
         kvx32 / kvd);
}

}  // namespace

int main(int argc, char** argv) {
  if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  RegisterGaugeClass();
  const int repeat = static_cast<int>(EnvOr("BENCH_REPEAT", 3));
  const long mib = EnvOr("BENCH_MIB", 256);
  const long wipeMib = EnvOr("BENCH_WIPE_MIB", 1024);
  const fs::path work = fs::temp_directory_path() / ("kvx32-bench-" + std::to_string(getpid()));
  fs::create_directories(work / "src");
  fs::create_directories(work / "kvd");
  fs::create_directories(work / "kvx32");
  const fs::path yes = work / "yes";
  std::ofstream(yes) << "y\n";

  WriteRandom(work / "src/BIG.DAT", mib);
  Kvd({"e", "-m3", "-k", kKey, (work / "BIG.KX3").string(), "BIG.DAT"}, work / "src", yes);
  const std::int64_t stored = static_cast<std::int64_t>(fs::file_size(work / "BIG.KX3")) - 35;

  Settings().PBO = false;
  Slots().ForMethod(CipherMethod::kDes3).Assign(kKey);
  const double kvdDecrypt = BestOf(
      repeat, [&] { fs::remove(work / "kvd/BIG.DAT"); },
      [&] {
        return Kvd({"d", "-q", "-k", kKey, (work / "BIG.KX3").string()}, work / "kvd", yes);
      });
  const double kvxDecrypt = BestOf(
      repeat, [&] { fs::remove(work / "kvx32/BIG.DAT"); },
      [&] {
        fs::current_path(work / "kvx32");
        Operation().inputName = (work / "BIG.KX3").string();
        Operation().fileTable = {{{"BIG.DAT", stored}}};
        return StatusDialog(OperationKind::kDecrypt);
      });
  Report(("decrypt " + std::to_string(mib) + " MiB DES III").c_str(), kvxDecrypt, kvdDecrypt);
  fs::remove(work / "src/BIG.DAT");
  fs::remove(work / "BIG.KX3");
  fs::remove(work / "kvd/BIG.DAT");
  fs::remove(work / "kvx32/BIG.DAT");

  Settings().DNW = false;
  Settings().RED = false;
  const fs::path victim = work / "WIPE.DAT";
  const double kvdWipe = BestOf(
      repeat, [&] { WriteRandom(victim, wipeMib); },
      [&] {
        return Kvd({"w", "WIPE.DAT"}, work, yes);
      });
  const double kvxWipe = BestOf(
      repeat, [&] { WriteRandom(victim, wipeMib); },
      [&] {
        Operation().fileTable = {{{victim.string(), wipeMib << 20}}};
        return StatusDialog(OperationKind::kWipe);
      });
  if (fs::exists(victim)) fprintf(stderr, "the wipe left the file\n");
  Report(("wipe " + std::to_string(wipeMib) + " MiB").c_str(), kvxWipe, kvdWipe);
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(work);
  return 0;
}
