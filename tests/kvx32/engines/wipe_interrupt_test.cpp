// A wipe interrupted the moment its file has the byte 0xFF for a name: the
// signal waits until the file is gone, so nothing of it stays behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdio.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>

#include "kvx32/engines/wipe_engine.h"
#include "tests/kvx32/engines/fake_progress_sink.h"
#include "tests/support/file_helpers.h"
#include "tests/support/scratch_dir.h"

namespace {

// The signal this process sends itself right after its next rename; 0: none.
volatile sig_atomic_t signalAfterRename = 0;

}  // namespace

// Every rename of this program, relative to a directory, comes here (the executable's definition
// goes before the C library's): the rename itself, then the signal if one is set.
extern "C" int renameat(int fromDirectory, const char* from, int toDirectory,
                        const char* to) noexcept {
  const int result =
      static_cast<int>(syscall(SYS_renameat2, fromDirectory, from, toDirectory, to, 0));
  if (const int sig = signalAfterRename; sig != 0) {
    signalAfterRename = 0;
    raise(sig);
  }
  return result;
}

namespace {

TEST(WipeInterruptTest, ASignalAfterTheRenameComesOnlyOnceTheFileIsDeleted) {
  for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    ScratchDir scratch;
    const std::string path = scratch / "SECRET.TXT";
    WriteFile(path, std::string(20000, 's'));
    OperationRequest request;
    request.kind = OperationKind::kWipe;
    request.files.entries.push_back({path, 20000});
    EXPECT_EXIT(
        {
          FakeProgressSink sink;
          ScriptedQuestions questions;
          signalAfterRename = sig;
          WipeEngine(request, sink, questions);
          exit(0);
        },
        testing::KilledBySignal(sig), "");
    EXPECT_TRUE(ListDir(scratch.path()).empty());
  }
}

}  // namespace
