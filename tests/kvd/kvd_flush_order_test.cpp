// The order in which kvd and the self-decrypting program bring files to the
// disk, as a tracer records their system calls: a file is flushed before it
// takes its name and its directory after; a wiped file's zeros are flushed
// before its name goes.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/kvd/kvd_runner.h"
#include "tests/support/call_trace.h"
#include "tests/support/file_helpers.h"
#include "tests/support/scratch_dir.h"

namespace {

const std::string kProgram = KVD_PROGRAM;

TEST(KvdFlushOrder, EveryCommitFlushesTheFileBeforeItsNameAndTheDirectoryAfter) {
  ScratchDir dir;
  WriteFile(dir / "a.txt", std::string(70000, 'a'));
  ASSERT_EQ(RunKvd({"e", "-q", "-k", "k", "arch", "a.txt"}, dir.path()).status(), 0);
#if KVD_HAS_STUB_IMAGE
  ASSERT_EQ(RunKvd({"e", "-s", "-q", "-k", "k", "prog", "a.txt"}, dir.path()).status(), 0);
#endif
  struct Writer {
    const char* what;
    std::string program;
    std::vector<std::string> args;    // after the program's name
    bool inOutput = true;             // run in the output directory, else beside a.txt
    const char* committed = "a.txt";  // the name taken, in the output directory
    bool existing = false;            // a file of that name is there already
    std::string input = "";
    bool needsStub = false;
    int status = 0;
  };
  const std::string out = dir / "out";
  const std::vector<Writer> writers = {
      {.what = "kvd e",
       .program = kProgram,
       .args = {"e", "-q", "-k", "k", out + "/new.kx3", "a.txt"},
       .inOutput = false,
       .committed = "new.kx3"},
      {.what = "kvd e -s",
       .program = kProgram,
       .args = {"e", "-s", "-q", "-k", "k", out + "/NEWPROG", "a.txt"},
       .inOutput = false,
       .committed = "NEWPROG",
       .needsStub = true},
      {.what = "kvd d", .program = kProgram, .args = {"d", "-q", "-k", "k", dir / "arch"}},
      {.what = "kvd d -f over a file",
       .program = kProgram,
       .args = {"d", "-f", "-q", "-k", "k", dir / "arch"},
       .existing = true},
      // The stub's status is the position its first mask would have had.
      {.what = "the stub's d",
       .program = dir / "prog",
       .args = {"d", "-q", "-k", "k"},
       .needsStub = true,
       .status = 5},
      {.what = "the stub's d over a file",
       .program = dir / "prog",
       .args = {"d", "-q", "-k", "k"},
       .existing = true,
       .input = "y",
       .needsStub = true,
       .status = 5},
  };
  for (const Writer& writer : writers) {
#if !KVD_HAS_STUB_IMAGE
    if (writer.needsStub) continue;
#endif
    // With unnamed temporaries and, as on file systems without them, named ones.
    for (const bool named : {false, true}) {
      SCOPED_TRACE(testing::Message() << writer.what << (named ? ", named temporaries" : ""));
      std::filesystem::remove_all(out);
      std::filesystem::create_directory(out);
      if (writer.existing) WriteFile(out + "/" + writer.committed, "old");
      std::vector<std::string> argv = {writer.program};
      argv.insert(argv.end(), writer.args.begin(), writer.args.end());
      RunOptions options;
      options.input = writer.input;
      if (named) options.refused = {RefusedCall::kUnnamedFiles};
      CallTrace calls;
      const RunResult run =
          TraceProgram(writer.program, argv, writer.inOutput ? out : dir.path(), &calls, options);
      ASSERT_EQ(run.status(), writer.status) << run.out << run.err;
      EXPECT_EQ(CommitOrderFault(calls, out + "/" + writer.committed), "");
      EXPECT_EQ(ListDir(out).size(), 1u) << "no temporary left";
    }
  }
}

TEST(KvdFlushOrder, WipeFlushesTheZerosBeforeTheNameGoes) {
  ScratchDir dir;
  // A file of the rename target's name is deleted without a rename.
  for (const char* name : {"one.bak", "\xFF"}) {
    SCOPED_TRACE(name);
    WriteFile(dir / name, std::string(40000, 's'));
    const FileId file = IdOf(dir / name);
    RunOptions options;
    options.input = "y";
    CallTrace calls;
    const RunResult run = TraceProgram(kProgram, {kProgram, "w", "*"}, dir.path(), &calls, options);
    EXPECT_EQ(run.status(), 1) << run.out << run.err;
    EXPECT_EQ(WipeOrderFault(calls, file), "");
  }
  EXPECT_EQ(ListDir(dir.path()), std::vector<std::string>{});
}

}  // namespace
