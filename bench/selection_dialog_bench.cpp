// The selection dialog's "&update" with a recursive scan of 100 000 files,
// offscreen: the scan and the lines landing in the selection list (312).
// Target: under one second, also when every line is already listed.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>

#include "bench/file_tree.h"
#include "kvx32/dialogs/selection_dialog.h"
#include "resources/dialogs/selection_ids.h"

namespace {

using namespace selection_ids;

constexpr int kFiles = 100000;

// The dialog opened on the tree's root, over a plain parent.
struct OpenDialog {
  OpenDialog() {
    if (chdir(BenchFileTree(kFiles).c_str()) != 0) return;
    dialog.CreateModeless();
  }
  // "[ALL]" marked, "&Rekursiv", "&update".
  void ScanAll() {
    dialog.PickListLine(kDirList, dialog.ListFindExact(kDirList, "[ALL]"));
    dialog.ClickItem(kRecursive);
    dialog.ClickItem(kUpdate);
  }
  UiDialog parent{kEmptyTemplate, nullptr};
  ARCHIVDLGPROC dialog{parent};
  static const DialogTemplate kEmptyTemplate;
};
const DialogTemplate OpenDialog::kEmptyTemplate{0, "", {}};

void BM_UpdateIntoEmptyList(benchmark::State& state) {
  OpenDialog open;
  for (auto _ : state) {
    state.PauseTiming();
    open.dialog.ClickItem(kRemoveAll);
    state.ResumeTiming();
    open.ScanAll();
    if (open.dialog.ListCount(kSelectionList) != kFiles)
      state.SkipWithError("wrong number of lines");
  }
  state.counters["files"] = kFiles;
}
BENCHMARK(BM_UpdateIntoEmptyList)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_UpdateEveryLineADuplicate(benchmark::State& state) {
  OpenDialog open;
  open.ScanAll();
  for (auto _ : state) {
    open.ScanAll();
    if (open.dialog.ListCount(kSelectionList) != kFiles)
      state.SkipWithError("a duplicate was added");
  }
  state.counters["files"] = kFiles;
}
BENCHMARK(BM_UpdateEveryLineADuplicate)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
