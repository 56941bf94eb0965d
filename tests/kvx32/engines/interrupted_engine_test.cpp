// An engine run ended from outside, at a known phase, leaves nothing behind
// but the old archive, untouched: killed outright where temporaries can be
// unnamed, interrupted (SIGINT, SIGTERM, SIGHUP) where they are named. The
// process is the engines' driver, held at the phase until the signal comes.
#include <gtest/gtest.h>
#include <signal.h>
#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/kvx32/engines/archive_contents.h"
#include "tests/support/file_helpers.h"
#include "tests/support/program_runner.h"
#include "tests/support/scratch_dir.h"

namespace {

using Names = std::vector<std::string>;

constexpr char kPassword[] = "Geheim99";

// The sources in src (the driver's current directory for encryption), the
// archive in out, the engine's temporaries in tmp ($TMPDIR).
class InterruptedEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(src_ + "/big.bin", RandomBytes(3 << 20, 1));
    WriteFile(src_ + "/note.txt", "a note");
    WriteFile(src_ + "/old.txt", "an old member");
    WriteFile(out_ + "/keep.txt", "old contents");
    WriteFile(tmp_ + "/.keep", "");
    // The old archive: note.txt, which a merge replaces, and old.txt, which
    // it copies.
    const RunResult made = RunProgram(
        KVX32_ENGINE_DRIVER, {"driver", "e", archive_, kPassword, "note.txt", "old.txt"}, src_);
    ASSERT_EQ(made.status(), 0) << made.err;
    old_ = ReadFile(archive_);
  }

  // Starts the driver with args in cwd, held at phase, under the refused
  // calls; returns once it is held, with its temporary open in where.
  RunningProgram StartHeld(const Names& args, const std::string& cwd, const std::string& phase,
                           const std::string& where, const std::vector<RefusedCall>& refused) {
    Names argv = {"env", "TMPDIR=" + tmp_, KVX32_ENGINE_DRIVER, "-hold", phase};
    argv.insert(argv.end(), args.begin(), args.end());
    RunOptions options;
    options.refused = refused;
    const RunningProgram child = StartProgram("/usr/bin/env", argv, cwd, options);
    EXPECT_TRUE(WaitUntil([&] { return ReadFile(child.outPath) == "held at " + phase + "\n"; }))
        << phase;
    EXPECT_TRUE(HasTemporaryOpenIn(child.pid, where, "KX")) << phase << " in " << where;
    return child;
  }

  ScratchDir dir_;
  const std::string src_ = dir_ / "src";
  const std::string out_ = dir_ / "out";
  const std::string tmp_ = dir_ / "tmp";
  const std::string archive_ = out_ + "/OUT.KX3";
  std::string old_;
};

struct HeldCase {
  const char* command;  // e: a new archive over the old one; m: merged into it
  const char* phase;
};
// Encrypting the new files, copying the old archive's members, and the
// complete archive about to take the output's name.
constexpr HeldCase kHeldCases[] = {
    {"e", "Chiffrieren"}, {"m", "Chiffrieren"}, {"m", "Mischen"}, {"e", "Kopieren"}};

TEST_F(InterruptedEngineTest, EncryptionAndMergeEndedMidRunLeaveTheOldArchiveAlone) {
  struct Setup {
    std::vector<RefusedCall> refused;
    std::vector<int> signals;
    bool named;  // the temporary has a name while it is pending
  };
  std::vector<Setup> setups = {{{RefusedCall::kUnnamedFiles}, {SIGINT, SIGTERM, SIGHUP}, true}};
  if (UnnamedFilesSupported(tmp_)) setups.push_back({{}, {SIGKILL}, false});
  for (const Setup& setup : setups) {
    for (const HeldCase& c : kHeldCases) {
      for (const int sig : setup.signals) {
        const RunningProgram child =
            StartHeld({c.command, archive_, kPassword, "big.bin", "note.txt"}, src_, c.phase, tmp_,
                      setup.refused);
        // Where temporaries cannot be unnamed the fallback is in use.
        EXPECT_EQ(ListDir(tmp_).size(), setup.named ? 2u : 1u) << c.phase;
        kill(child.pid, sig);
        const RunResult run = FinishProgram(child);
        const std::string what = std::string(c.command) + " " + c.phase + " " + strsignal(sig);
        EXPECT_EQ(run.status(), 128 + sig) << what << run.err;
        EXPECT_EQ(ListDir(out_), (Names{"OUT.KX3", "keep.txt"})) << what;
        EXPECT_EQ(ReadFile(archive_), old_) << what;
        EXPECT_EQ(ListDir(tmp_), Names{".keep"}) << what;
      }
    }
  }
}

// Without unnamed files a run to its end names its temporary, from TMPDIR,
// as the archive and leaves nothing else.
TEST_F(InterruptedEngineTest, TheNamedFallbackBecomesTheArchive) {
  RunOptions options;
  options.refused = {RefusedCall::kUnnamedFiles};
  const RunResult run = FinishProgram(StartProgram(
      "/usr/bin/env",
      {"env", "TMPDIR=" + tmp_, KVX32_ENGINE_DRIVER, "m", archive_, kPassword, "big.bin"}, src_,
      options));
  EXPECT_EQ(run.status(), 0) << run.err;
  const auto members = ReadArchive(archive_, kPassword);
  ASSERT_EQ(members.size(), 3u);
  EXPECT_EQ(members[0].plain, ReadFile(src_ + "/big.bin"));
  EXPECT_EQ(members[1].plain, "a note");
  EXPECT_EQ(members[2].plain, "an old member");
  EXPECT_EQ(ListDir(tmp_), Names{".keep"});
  EXPECT_EQ(ListDir(out_), (Names{"OUT.KX3", "keep.txt"}));
}

// Two merges into one archive take turns: the second waits while the
// first, held as it encrypts, has the old archive open, and then merges
// into what the first left, so that both add their members.
TEST_F(InterruptedEngineTest, TwoMergesIntoOneArchiveTakeTurns) {
  WriteFile(src_ + "/fresh.txt", "a fresh member");
  const RunningProgram first =
      StartHeld({"m", archive_, kPassword, "big.bin"}, src_, "Chiffrieren", tmp_, {});
  const RunningProgram second = StartProgram(
      "/usr/bin/env",
      {"env", "TMPDIR=" + tmp_, KVX32_ENGINE_DRIVER, "m", archive_, kPassword, "fresh.txt"}, src_);
  usleep(300000);
  EXPECT_EQ(ReadFile(archive_), old_) << "the second merge did not wait";
  kill(first.pid, SIGUSR1);
  EXPECT_EQ(FinishProgram(first).status(), 0);
  const RunResult run = FinishProgram(second);
  EXPECT_EQ(run.status(), 0) << run.err;
  std::vector<std::string> names;
  for (const MemberContents& member : ReadArchive(archive_, kPassword))
    names.push_back(member.name);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (Names{"big.bin", "fresh.txt", "note.txt", "old.txt"}));
  EXPECT_EQ(ListDir(out_), (Names{"OUT.KX3", "keep.txt"}));
}

// A decryption interrupted while it writes a file leaves neither the file
// nor its temporary, and the file it would replace as it was.
TEST_F(InterruptedEngineTest, DecryptionEndedMidFileLeavesNoTemporary) {
  const RunResult made = RunProgram(
      KVX32_ENGINE_DRIVER, {"driver", "e", archive_, kPassword, "big.bin", "note.txt"}, src_);
  ASSERT_EQ(made.status(), 0) << made.err;
  std::vector<std::pair<std::vector<RefusedCall>, int>> runs = {
      {{RefusedCall::kUnnamedFiles}, SIGTERM}};
  if (UnnamedFilesSupported(out_)) runs.push_back({{}, SIGKILL});
  for (const auto& [refused, sig] : runs) {
    WriteFile(out_ + "/big.bin", "old contents");
    const RunningProgram child =
        StartHeld({"d", archive_, kPassword}, out_, "Dechiffrieren", out_, refused);
    kill(child.pid, sig);
    EXPECT_EQ(FinishProgram(child).status(), 128 + sig);
    EXPECT_EQ(ListDir(out_), (Names{"OUT.KX3", "big.bin", "keep.txt"})) << sig;
    EXPECT_EQ(ReadFile(out_ + "/big.bin"), "old contents");
  }
}

}  // namespace
