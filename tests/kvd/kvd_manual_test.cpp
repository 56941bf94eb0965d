// The manual page docs/kvd.1 reads with man -l, without warnings, and names
// what scripts rely on.
#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/support/program_runner.h"
#include "tests/support/scratch_dir.h"

namespace {

TEST(KvdManual, ReadsWithManAndNamesKeyFilesAndExitStatuses) {
  const std::string man = "/usr/bin/man";
  ASSERT_EQ(access(man.c_str(), X_OK), 0) << "man-db is installed by scripts/install-deps";
  ScratchDir dir;
  setenv("MANWIDTH", "80", 1);
  const RunResult run = RunProgram(man, {"man", "--warnings", "-l", KVD_MANUAL}, dir.path());
  EXPECT_EQ(run.status(), 0) << run.err;
  EXPECT_EQ(run.err, "");
  for (const char* text :
       {"KVD(1)", "-p file", "EXIT STATUS", "NAME.", "process list", "wrong key", "TERMS OF USE"}) {
    EXPECT_NE(run.out.find(text), std::string::npos) << text;
  }
}

}  // namespace
