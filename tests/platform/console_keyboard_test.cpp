#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <string>

#include "platform/console/console.h"
#include "platform/console/interrupt.h"
#include "tests/support/scratch_dir.h"

namespace {

struct ChildResult {
  int status = -1;  // exit code, or 128 + signal
  std::string out, err;
};

std::string Drain(int fd) {
  std::string data;
  char buffer[256];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) data.append(buffer, n);
  close(fd);
  return data;
}

// Runs body in a child process in a new session (no controlling terminal),
// with input on its standard input.
template <typename Body>
ChildResult InChild(const std::string& input, Body body) {
  int in[2], out[2], err[2];
  EXPECT_EQ(pipe(in), 0);
  EXPECT_EQ(pipe(out), 0);
  EXPECT_EQ(pipe(err), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    setsid();
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    body();
    _exit(0);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);
  EXPECT_EQ(write(in[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
  close(in[1]);
  ChildResult result;
  result.out = Drain(out[0]);
  result.err = Drain(err[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

void Emit(int key) {
  const std::string text = key < 0 ? "EOF;" : std::to_string(key) + ";";
  (void)!write(1, text.data(), text.size());
}

TEST(Console, OneKeyAnswersSkipLineEnds) {
  const ChildResult r = InChild("y\r\n\nNo\n", [] {
    for (int i = 0; i < 4; ++i) Emit(ReadKey());
  });
  EXPECT_EQ(r.out, "121;78;111;EOF;");
}

TEST(Console, TypedLinesEndAtLineEnds) {
  const ChildResult r = InChild("ab\n\nc", [] {
    for (int i = 0; i < 6; ++i) Emit(ReadLineKey());
  });
  EXPECT_EQ(r.out, "97;98;13;13;99;EOF;");
  // A "\r\n" line end, as some scripts write, is one Enter.
  const ChildResult crlf = InChild("ab\r\n\r\nc", [] {
    for (int i = 0; i < 6; ++i) Emit(ReadLineKey());
  });
  EXPECT_EQ(crlf.out, "97;98;13;13;99;EOF;");
}

TEST(Console, ScreenIsStandardErrorWithoutTerminal) {
  const ChildResult r = InChild("", [] {
    Emit(ConsoleHasTerminal() ? 1 : 0);
    ScreenWrite("Enter key: ");
    ScreenWriteChar('*');
  });
  EXPECT_EQ(r.out, "0;");
  EXPECT_EQ(r.err, "Enter key: *");
}

// On a terminal, keys are read one at a time without echo and screen output
// goes to the terminal, not to standard error.
TEST(Console, TerminalKeysWithoutEcho) {
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, 2);  // screen output must not take this way
    ConsoleKeepRaw(true);
    ScreenWrite(ConsoleHasTerminal() ? "[tty]" : "[none]");
    const int a = ReadKey();
    const int b = ReadLineKey();
    const int c = ReadLineKey();
    ConsoleKeepRaw(false);
    char text[32];
    snprintf(text, sizeof text, "<%d,%d,%d>", a, b, c);
    ScreenWrite(text);
    _exit(0);
  }
  std::string seen;
  auto readUntil = [&](const std::string& what) {
    char buffer[256];
    while (seen.find(what) == std::string::npos) {
      pollfd p = {master, POLLIN, 0};
      if (poll(&p, 1, 5000) <= 0) return false;
      const ssize_t n = read(master, buffer, sizeof buffer);
      if (n <= 0) return false;
      seen.append(buffer, n);
    }
    return true;
  };
  ASSERT_TRUE(readUntil("[tty]"));
  // Typed all at once: no key may come back echoed.
  ASSERT_EQ(write(master, "qz\r", 3), 3);
  EXPECT_TRUE(readUntil(">"));
  EXPECT_NE(seen.find("<113,122,13>"), std::string::npos) << seen;
  EXPECT_EQ(seen.find("z"), std::string::npos) << seen;
  EXPECT_EQ(seen.find("q"), std::string::npos) << seen;
  int status = 0;
  waitpid(pid, &status, 0);
  close(master);
}

// Interrupted while a key is awaited, with no clean-up of its own, the
// program still gives the terminal its echo back before it ends.
TEST(Console, InterruptDuringKeyReadRestoresTerminal) {
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ReadKey();
    _exit(0);
  }
  const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
  ASSERT_GE(slave, 0);
  termios mode = {};
  bool raw = false;
  for (int i = 0; i < 2000 && !raw; ++i) {
    raw = tcgetattr(slave, &mode) == 0 && (mode.c_lflag & ECHO) == 0;
    if (!raw) usleep(2000);
  }
  ASSERT_TRUE(raw);
  kill(pid, SIGINT);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT);
  ASSERT_EQ(tcgetattr(slave, &mode), 0);
  EXPECT_NE(mode.c_lflag & ECHO, 0u);
  EXPECT_NE(mode.c_lflag & ICANON, 0u);
  close(slave);
  close(master);
}

// A file in a scratch directory that the clean-up deletes; a plain array, so
// that the clean-up can reach it from a signal handler.
char gMarker[4096];

void RemoveMarker() { unlink(gMarker); }

void MakeMarker(const ScratchDir& dir) {
  snprintf(gMarker, sizeof gMarker, "%s", (dir / "marker").c_str());
  close(open(gMarker, O_CREAT | O_WRONLY, 0600));
}

TEST(Console, InterruptRunsCleanupThenEnds) {
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    ScratchDir dir;
    MakeMarker(dir);
    const ChildResult r = InChild("", [sig] {
      InstallInterruptCleanup(RemoveMarker);
      raise(sig);
      _exit(0);  // not reached
    });
    EXPECT_EQ(r.status, 128 + sig);
    EXPECT_NE(access(gMarker, F_OK), 0) << sig;
  }
}

// Started with SIGHUP ignored (nohup), the program goes on when it comes.
TEST(Console, IgnoredSignalStaysIgnored) {
  ScratchDir dir;
  MakeMarker(dir);
  const ChildResult r = InChild("", [] {
    signal(SIGHUP, SIG_IGN);
    InstallInterruptCleanup(RemoveMarker);
    raise(SIGHUP);
    Emit(access(gMarker, F_OK) == 0 ? 1 : 0);
  });
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "1;");
}

TEST(Console, HeldInterruptWaitsForRelease) {
  ScratchDir dir;
  MakeMarker(dir);
  const ChildResult r = InChild("", [] {
    InstallInterruptCleanup(RemoveMarker);
    {
      InterruptHold hold;
      raise(SIGTERM);
      // Still here, and the clean-up has not run yet.
      Emit(access(gMarker, F_OK) == 0 ? 1 : 0);
    }
    _exit(0);  // not reached: the held signal arrives on release
  });
  EXPECT_EQ(r.status, 128 + SIGTERM);
  EXPECT_EQ(r.out, "1;");
  EXPECT_NE(access(gMarker, F_OK), 0);
}

}  // namespace
