// A failed or interrupted kvd e leaves neither an archive nor a temporary
// file, and never touches an existing archive.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <regex>

#include "tests/kvd/kvd_runner.h"
#include "tests/support/file_helpers.h"
#include "tests/support/scratch_dir.h"

namespace {

using Names = std::vector<std::string>;

TEST(KvdEncryptFailure, RefusedBeforeAnythingIsWritten) {
  struct Case {
    Names args;
    std::string input;
    std::string err;
  } cases[] = {
      // The key is not even asked for when the archive exists.
      {{"e", "old", "*"}, "", "\nOutput file already exist old\n\n"},
      {{"e", "-k", "k", "new", "*.NONE"}, "", "\nNo files found !\n\n"},
      {{"e", "-m7", "-k", "k", "new", "a.txt"}, "", "\nInvalid method 7: use 0 to 3\n"},
      {{"e", "-m", "-1", "-k", "k", "new", "a.txt"}, "", "\nInvalid method -1: use 0 to 3\n"},
      {{"e", "-m0", "new", "a.txt"},
       "\n\n",
       "Enter key: \r\nEnter key again: \r\n"
       "\nEmpty key: the S-Rotor method needs a key of at least one character\n"},
      {{"e", "-h", "-k", "123", "new", "a.txt"}, "", "Invalid hex key\n"},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    WriteFile(dir / "a.txt", "alpha");
    WriteFile(dir / "old", "an old archive");
    const RunResult run = RunKvd(c.args, dir.path(), c.input);
    EXPECT_EQ(run.status(), 1) << c.err;
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(ListDir(dir.path()), (Names{"a.txt", "old"})) << c.err;
    EXPECT_EQ(ReadFile(dir / "old"), "an old archive");
  }
}

// A write that fails (the disk full): while a member is encrypted, and while
// it is copied into the archive. The system's explanation follows the
// cipher's message.
TEST(KvdEncryptFailure, FailingWriteLeavesNothing) {
  struct Case {
    std::string method, err;
    long limit;
  } cases[] = {{"-m1", "\ndes1 failed\nFile too large\n", 20000},
               {"-m3", "\ntriciph failed\nFile too large\n", 20000},
               {"-m0", "\nCan't write\n", 20000}};
  for (const Case& c : cases) {
    ScratchDir dir;
    WriteFile(dir / "big.dat", std::string(30000, 'b'));
    const RunResult run =
        RunKvd({"e", "-q", c.method, "-k", "k", "arch", "big.dat"}, dir.path(), "", c.limit);
    EXPECT_EQ(run.status(), 1) << c.method;
    EXPECT_EQ(run.err, c.err) << c.method;
    EXPECT_EQ(ListDir(dir.path()), Names{"big.dat"}) << c.method;
  }
}

// "m" with a value that is no number selects S-Rotor.
TEST(KvdEncryptFailure, NonNumericMethodIsSRotor) {
  ScratchDir dir;
  WriteFile(dir / "a.txt", "alpha");
  ASSERT_EQ(RunKvd({"e", "-mx", "-q", "-k", "k", "arch", "a.txt"}, dir.path()).status(), 0);
  EXPECT_NE(RunKvd({"v", "arch"}, dir.path()).out.find(" -SRT- "), std::string::npos);
}

// The temporary archive is made in the archive's own directory: where no
// file can be created there, the message names the temporary that was tried.
TEST(KvdEncryptFailure, TemporaryArchiveCannotBeCreated) {
  ScratchDir dir;
  WriteFile(dir / "a.txt", "alpha");
  RunResult run = RunKvd({"e", "-q", "-k", "k", "nodir/arch", "a.txt"}, dir.path());
  EXPECT_EQ(run.status(), 1);
  EXPECT_TRUE(std::regex_match(
      run.err, std::regex("\nCan't open temporary file nodir/KVD~[0-9]+~[0-9a-f]{6}\n")))
      << run.err;
  EXPECT_EQ(ListDir(dir.path()), Names{"a.txt"});

  run = RunKvd({"e", "-k", "k", "/proc/arch", "a.txt"}, dir.path());
  EXPECT_EQ(run.status(), 1);
  EXPECT_TRUE(std::regex_match(
      run.err, std::regex("\nCan't open temporary file /proc/KVD~[0-9]+~[0-9a-f]{6}\n")))
      << run.err;
  EXPECT_EQ(ListDir(dir.path()), Names{"a.txt"});
}

// The archive's name taken meanwhile: the finished archive never replaces
// it; the error number comes with its explanation.
TEST(KvdEncryptFailure, RenameFailureRemovesTemporary) {
  ScratchDir dir;
  WriteFile(dir / "a.txt", "alpha");
  ASSERT_EQ(mkfifo((dir / "key").c_str(), 0600), 0);
  const RunningProgram child = StartKvd({"e", "-q", "-p", "key", "arch", "a.txt"}, dir.path());
  // Opening the key's pipe waits for kvd, which has checked the name by then.
  const int key = open((dir / "key").c_str(), O_WRONLY);
  ASSERT_GE(key, 0);
  WriteFile(dir / "arch", "taken meanwhile");
  ASSERT_EQ(write(key, "k\n", 2), 2);
  close(key);
  const RunResult run = FinishProgram(child);
  EXPECT_EQ(run.status(), 1);
  EXPECT_EQ(run.out, "Error number is 17\nFile exists\n");
  EXPECT_TRUE(std::regex_match(run.err, std::regex("\nCan't rename KVD.{6} to arch.\n\n")))
      << run.err;
  EXPECT_EQ(ReadFile(dir / "arch"), "taken meanwhile");
  EXPECT_EQ(ListDir(dir.path()), (Names{"a.txt", "arch", "key"}));
}

TEST(KvdEncryptFailure, OverlongMemberNameIsRefused) {
  ScratchDir dir;
  std::string path = dir.path();
  std::string relative;
  for (int i = 0; i < 5; ++i) {
    const std::string part(50, static_cast<char>('a' + i));
    path += "/" + part;
    relative += part + "/";
    mkdir(path.c_str(), 0755);
  }
  WriteFile(path + "/x.txt", "deep");
  const RunResult run = RunKvd({"e", "-q", "-k", "k", "arch", relative + "*"}, dir.path());
  EXPECT_EQ(run.status(), 1);
  EXPECT_NE(run.err.find("Name too long"), std::string::npos) << run.err;
  EXPECT_EQ(ListDir(dir.path()), Names{"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"});
}

// Interrupted, also killed outright where temporaries can be unnamed:
// neither an archive nor a temporary is left. kvd is held at its first flush
// of standard output, the "Encrypting" line, with its temporary archive
// open; the signal comes there, or on the way there, and kvd cannot finish
// before it.
TEST(KvdEncryptFailure, InterruptedRunLeavesNothing) {
  std::vector<int> signals = {SIGINT, SIGTERM, SIGHUP};
  ScratchDir probe;
  if (UnnamedFilesSupported(probe.path())) signals.push_back(SIGKILL);
  for (int sig : signals) {
    ScratchDir dir;
    WriteFile(dir / "big.dat", std::string(1000, 'b'));
    RunOptions held;
    held.holdOutput = true;
    const RunningProgram child =
        StartKvd({"e", "-m3", "-k", "k", "arch", "big.dat"}, dir.path(), held);
    EXPECT_TRUE(WaitUntil([&] { return HasTemporaryOpenIn(child.pid, dir.path(), "KVD"); })) << sig;
    kill(child.pid, sig);
    const RunResult run = FinishProgram(child);
    EXPECT_EQ(run.status(), 128 + sig) << run.err;
    EXPECT_EQ(ListDir(dir.path()), Names{"big.dat"}) << sig;
  }
}

}  // namespace
