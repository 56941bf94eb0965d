// kvd in scripts: the key from a file or standard input (-p), and the exit
// status of the decrypt command.
#include <gtest/gtest.h>

#include "tests/kvd/kvd_runner.h"
#include "tests/support/file_helpers.h"
#include "tests/support/scratch_dir.h"

namespace {

TEST(KvdScripts, KeyFromTheFirstLineOfAFile) {
  ScratchDir src, dst;
  WriteFile(src / "f.txt", "secret text");
  WriteFile(src / "key", "my key\nsecond line\n");
  RunResult run = RunKvd({"e", "-q", "-p", src / "key", "arch", "f.txt"}, src.path());
  ASSERT_EQ(run.status(), 0) << run.err;
  EXPECT_EQ(run.err, "");

  // "-p -" reads the line from standard input; what follows answers the
  // questions.
  WriteFile(dst / "f.txt", "old");
  run = RunKvd({"d", "-q", "-p", "-", src / "arch"}, dst.path(), "my key\ny");
  EXPECT_EQ(run.status(), 0) << run.err;
  EXPECT_EQ(ReadFile(dst / "f.txt"), "secret text");

  // -h applies to the file's key; a line end "\r\n" is no part of it.
  WriteFile(src / "hex", "6D79206B6579\r\n");
  run = RunKvd({"d", "-q", "-f", "-h", "-p", src / "hex", src / "arch"}, dst.path());
  EXPECT_EQ(run.status(), 0) << run.err;
  EXPECT_EQ(ReadFile(dst / "f.txt"), "secret text");

  struct Case {
    std::string keyFile, err;
  } failures[] = {
      {src / "none", "\nCan't open " + src / "none" + "\n"},
      {"/dev/null", "\nNo key: the input ended before a key was entered\n"},
  };
  for (const Case& c : failures) {
    run = RunKvd({"d", "-q", "-f", "-p", c.keyFile, src / "arch"}, dst.path());
    EXPECT_EQ(run.status(), 1) << c.keyFile;
    EXPECT_EQ(run.err, c.err);
  }
  run = RunKvd({"d", "-q", "-f", "-h", "-p", src / "key", src / "arch"}, dst.path());
  EXPECT_EQ(run.status(), 1);
  EXPECT_EQ(run.err, "Non-hex character in key\n");
}

}  // namespace
