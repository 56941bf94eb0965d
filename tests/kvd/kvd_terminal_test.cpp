// kvd as people use it at a terminal: keys that arrive as escape sequences,
// Ctrl+Z and fg at the key prompt, keys typed ahead, messages before long
// work.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "tests/kvd/kvd_runner.h"
#include "tests/support/file_helpers.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/terminal_session.h"

namespace {

const std::string kProgram = KVD_PROGRAM;

// An archive of a, b and c, and a directory where all three exist already.
struct Overwrites {
  ScratchDir src, dst;
  Overwrites() {
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) WriteFile(src / name, name);
    EXPECT_EQ(
        RunKvd({"e", "-q", "-k", "k", "arch", "a.txt", "b.txt", "c.txt"}, src.path()).status(), 0);
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) WriteFile(dst / name, "old");
  }
};

// Arrow and function keys answer no question and are not echoed: the
// question stays until a key answers it. A declined overwrite is no error.
TEST(KvdTerminal, EscapeSequencesAreOneKeyAndNoAnswer) {
  const std::string keys =
      "\x1b[A"
      "n"
      "\x1bOP"
      "\x1b[1;5C"
      "n"
      "\x1b[B"
      "y";
  for (const bool onTerminal : {false, true}) {
    Overwrites o;
    const std::vector<std::string> args = {"d", "-q", "-k", "k", o.src / "arch"};
    RunResult run;
    if (onTerminal) {
      std::vector<std::string> argv = {kProgram};
      argv.insert(argv.end(), args.begin(), args.end());
      run = RunOnTerminal(kProgram, argv, o.dst.path(), keys);
    } else {
      run = RunKvd(args, o.dst.path(), keys);
    }
    EXPECT_EQ(run.status(), 0) << run.out;
    EXPECT_EQ(ReadFile(o.dst / "a.txt"), "old") << onTerminal;
    EXPECT_EQ(ReadFile(o.dst / "b.txt"), "old") << onTerminal;
    EXPECT_EQ(ReadFile(o.dst / "c.txt"), "c.txt") << onTerminal;
    for (const char* answer : {"a.txt already exists.  Overwrite (Yes/No/All)? n",
                               "b.txt already exists.  Overwrite (Yes/No/All)? n",
                               "c.txt already exists.  Overwrite (Yes/No/All)? y"}) {
      EXPECT_NE(run.out.find(answer), std::string::npos) << onTerminal << run.out;
    }
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << onTerminal << run.out;
  }
}

// Ctrl+Z at the key prompt gives the shell its terminal as it was; fg puts
// the no-echo mode back, so the rest of the key is not shown.
TEST(KvdTerminal, CtrlZAndFgKeepTheKeyHidden) {
  ScratchDir src, dst;
  WriteFile(src / "f.txt", "secret text");
  ASSERT_EQ(RunKvd({"e", "-q", "-k", "secret", "arch", "f.txt"}, src.path()).status(), 0);
  TerminalSession session(kProgram, {kProgram, "d", "-q", src / "arch"}, dst.path());
  ASSERT_TRUE(session.WaitFor("Enter key: "));
  session.Type("sec");
  ASSERT_TRUE(session.WaitFor("***"));
  session.Signal(SIGTSTP);
  ASSERT_TRUE(session.WaitStopped());
  EXPECT_TRUE(session.TerminalInLineMode());
  session.Signal(SIGCONT);
  for (int i = 0; i < 200 && session.TerminalInLineMode(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(session.TerminalInLineMode());
  session.Type("ret\r");
  ASSERT_TRUE(session.WaitFor("Enter key again: "));
  session.Type("secret\r");
  EXPECT_EQ(session.Finish(), 0) << session.output();
  EXPECT_EQ(ReadFile(dst / "f.txt"), "secret text");
  EXPECT_EQ(session.output().find("ret"), std::string::npos) << session.output();
  EXPECT_TRUE(session.TerminalInLineMode());
}

// "yes" and Enter typed at a y/n question: the "y" answers, the rest never
// reaches the shell.
TEST(KvdTerminal, TypedAheadInputIsDiscarded) {
  ScratchDir dir;
  WriteFile(dir / "f.bak", "data");
  TerminalSession session(kProgram, {kProgram, "w", "*.BAK"}, dir.path());
  ASSERT_TRUE(session.WaitFor("(Y/N) ?:"));
  session.Type("yes\r");
  EXPECT_EQ(session.Finish(), 1) << session.output();
  EXPECT_FALSE(FileExists(dir / "f.bak"));
  EXPECT_NE(session.output().find("[left:]"), std::string::npos) << session.output();
}

// "Trying to wipe ..." is on the screen while the file is being wiped, not
// only when the run ends.
TEST(KvdTerminal, MessagesComeBeforeLongWork) {
  ScratchDir dir;
  WriteFile(dir / "big.bak", std::string(64 << 20, 'b'));
  bool shownDuringWork = false;
  const RunResult run = RunAndAct(kProgram, {kProgram, "w", "*.BAK"}, dir.path(), "y",
                                  "Trying to wipe big.bak -> ", [&](pid_t pid) {
                                    kill(pid, SIGSTOP);
                                    shownDuringWork = FileExists(dir / "big.bak");
                                    kill(pid, SIGCONT);
                                  });
  EXPECT_TRUE(shownDuringWork);
  EXPECT_EQ(run.status(), 1);
  EXPECT_FALSE(FileExists(dir / "big.bak"));
}

}  // namespace
