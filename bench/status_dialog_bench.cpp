// One large file encrypted with DES III through the status dialog (the
// desktop program's engine, offscreen) against kvd e -m3 on the same file in
// the same run, and how responsive the dialog stays meanwhile: the longest
// time between two changes of its figures, and how long a click on Cancel
// waits and how soon the engine stops after the confirmation.
//
// Usage: kryvox_status_dialog_bench <kvd>   Environment: BENCH_MIB (default
// 256), BENCH_REPEAT (default 3, best time kept). Targets: ratio <= 1.2,
// figures and Cancel within 250 ms.
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "kvx32/base/app_settings.h"
#include "kvx32/base/operation_flags.h"
#include "kvx32/base/temp_drive.h"
#include "kvx32/dialogs/gauge.h"
#include "kvx32/dialogs/status_dialog.h"
#include "kvx32/engines/encrypt_engine.h"
#include "platform/ui/ui_services.h"
#include "resources/dialogs/status_ids.h"
#include "resources/dialogs/warning_ids.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr char kKey[] = "BenchKey-0123456789abcde";

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }
double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

int EnvInt(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoi(value) : fallback;
}

void MakeFile(const fs::path& path, std::size_t bytes) {
  std::ofstream out(path, std::ios::binary);
  std::mt19937_64 random(42);
  std::string chunk(1 << 20, '\0');
  for (std::size_t done = 0; done < bytes; done += chunk.size()) {
    for (std::size_t i = 0; i < chunk.size(); i += 8) {
      const std::uint64_t r = random();
      std::memcpy(chunk.data() + i, &r, 8);
    }
    out.write(chunk.data(), static_cast<std::streamsize>(std::min(chunk.size(), bytes - done)));
  }
}

double RunKvd(const std::string& kvd, const fs::path& dir) {
  fs::remove(dir / "KVD.KX3");
  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    setsid();  // no terminal: no prompts
    execl(kvd.c_str(), "kvd", "e", "-q", "-m3", "-k", kKey, "KVD.KX3", "BIG.DAT", nullptr);
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  const double seconds = Seconds(Clock::now() - start);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "kvd failed\n");
    std::exit(1);
  }
  return seconds;
}

struct DialogRun {
  double seconds = 0;        // the engine's run inside the dialog
  double longestGapMs = 0;   // between two changes of the figures
  double cancelWaitMs = -1;  // a click on Cancel until its confirmation opened
  double stopMs = -1;        // the confirmation answered until the engine returned
  bool cancelled = false;
};

// Runs the status dialog on BIG.DAT; with cancelAfter, the user clicks
// Cancel that long after the start and answers "&Ja".
DialogRun RunDialog(const fs::path& dir, std::chrono::milliseconds cancelAfter) {
  DialogRun run;
  fs::remove(dir / "KVX.KX3");
  OperationRequest request;
  request.kind = OperationKind::kEncrypt;
  request.method = CipherMethod::kDes3;
  request.keys[static_cast<int>(request.method)] = PrepareKeyMaterial(kKey, request.method);
  request.selfDecrypting = Settings().SFX;
  request.archivePath = (dir / "KVX.KX3").string();
  request.files.entries = {{"BIG.DAT", static_cast<std::int64_t>(fs::file_size(dir / "BIG.DAT"))}};
  ChooseTempDrive(request.tempDrive, request.files.entries[0].size);
  fs::current_path(dir);

  Clock::time_point clicked, answered;
  SetDialogAnswer(warning_ids::kDialog, [&](UiDialog& warning) {
    run.cancelWaitMs = Millis(Clock::now() - clicked);
    answered = Clock::now();
    warning.ClickItem(warning_ids::kYes);
  });
  SetDialogAnswer(status_ids::kDialog, [](UiDialog& dialog) {
    auto* poll = new QTimer(&dialog);
    QObject::connect(poll, &QTimer::timeout, &dialog, [&dialog, poll] {
      if (!dialog.IsItemEnabled(status_ids::kClose)) return;
      poll->stop();
      dialog.ClickItem(status_ids::kClose);
    });
    poll->start(5);
  });

  STATUSDLGPROC dialog(nullptr, request);
  dialog.SetEngine([&](STATUSDLGPROC& sink) {
    // What the user sees: the figure of bytes done, looked at every 2 ms.
    std::string lastShown;
    Clock::time_point lastChange = Clock::now();
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      const std::string shown = sink.ItemText(status_ids::kDoneTotal);
      if (shown == lastShown) return;
      run.longestGapMs = std::max(run.longestGapMs, Millis(Clock::now() - lastChange));
      lastChange = Clock::now();
      lastShown = shown;
    });
    watch.start(2);
    QTimer cancel;
    if (cancelAfter.count() > 0) {
      cancel.setSingleShot(true);
      cancel.setTimerType(Qt::PreciseTimer);
      // The click waits in the queue until the engine hands events on.
      QObject::connect(&cancel, &QTimer::timeout, [&] { sink.ClickItem(status_ids::kCancel); });
      clicked = Clock::now() + cancelAfter;
      cancel.start(cancelAfter);
    }
    const Clock::time_point start = Clock::now();
    EncryptToArchive(request, sink);
    const Clock::time_point end = Clock::now();
    run.seconds = Seconds(end - start);
    if (cancelAfter.count() > 0 && CancelRequested()) run.stopMs = Millis(end - answered);
    run.cancelled = CancelRequested();
  });
  dialog.RunModal();
  ClearDialogAnswers();
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <kvd>\n", argv[0]);
    return 2;
  }
  const std::string kvd = fs::absolute(argv[1]).string();
  QApplication app(argc, argv);
  RegisterGaugeClass();
  const int mib = EnvInt("BENCH_MIB", 256);
  const int repeat = std::max(1, EnvInt("BENCH_REPEAT", 3));
  char pattern[] = "/tmp/kvx-status-bench.XXXXXX";
  const fs::path dir = mkdtemp(pattern);
  MakeFile(dir / "BIG.DAT", static_cast<std::size_t>(mib) << 20);
  Settings().SFX = false;
  Settings().IMR = true;

  double kvdBest = 1e9, dialogBest = 1e9, gapWorst = 0;
  for (int i = 0; i < repeat; ++i) {
    kvdBest = std::min(kvdBest, RunKvd(kvd, dir));
    const DialogRun run = RunDialog(dir, std::chrono::milliseconds(0));
    dialogBest = std::min(dialogBest, run.seconds);
    gapWorst = std::max(gapWorst, run.longestGapMs);
  }
  // The click comes while the file is being encrypted (the final flush
  // hands no events on).
  const DialogRun cancelRun = RunDialog(dir, std::chrono::milliseconds(200));
  std::printf("%d MiB DES III, best of %d\n", mib, repeat);
  std::printf("  kvd e -m3                  %8.3f s\n", kvdBest);
  std::printf("  status dialog (engine)     %8.3f s   ratio %.2f (target <= 1.20)\n", dialogBest,
              dialogBest / kvdBest);
  std::printf("  longest wait between figure updates  %6.1f ms (target <= 250)\n", gapWorst);
  std::printf("  Cancel clicked until confirmation    %6.1f ms (target <= 250)\n",
              cancelRun.cancelWaitMs);
  std::printf("  confirmed until the engine stopped   %6.1f ms, %s\n", cancelRun.stopMs,
              cancelRun.cancelled ? "cancelled" : "NOT cancelled");
  fs::current_path("/");
  fs::remove_all(dir);
  return 0;
}
