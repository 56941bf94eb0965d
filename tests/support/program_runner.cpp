#include "tests/support/program_runner.h"

#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>

#include "tests/support/file_helpers.h"
#include "tests/support/scratch_dir.h"

namespace {

// Together with the process id, keeps the file names of several children of one test process
// apart.
int gSerial = 0;

void TakeStatus(int status, RunResult& result) {
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

void Reap(pid_t pid, RunResult& result) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return;
  }
  TakeStatus(status, result);
}

// A pipe for standard output, filled up so that the child's first write
// waits: the reading end and the filler's size in child, the writing end
// returned (-1 on failure).
int FullPipe(RunningProgram& child) {
  int ends[2];
  // Non-blocking, so that filling ends with an error when the pipe is full instead of hanging.
  // Close-on-exec keeps these ends out of the program; the copy made with dup2 does not carry that
  // flag.
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
  const char filler[4096] = {};
  for (ssize_t n; (n = write(ends[1], filler, sizeof filler)) > 0;) child.heldFiller += n;
  // A small pipe write is all or nothing, so single bytes fill whatever room the blocks left.
  for (ssize_t n; (n = write(ends[1], filler, 1)) > 0;) child.heldFiller += n;
  // The child writes with blocking writes; the test reads with blocking reads.
  fcntl(ends[0], F_SETFL, 0);
  fcntl(ends[1], F_SETFL, 0);
  child.heldOutput = ends[0];
  return ends[1];
}

// Everything the child writes to the held pipe, without the filler, until it
// and every program it started have closed it.
std::string ReadHeldOutput(const RunningProgram& child) {
  std::string data;
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(child.heldOutput, buffer, sizeof buffer);
    if (n > 0) {
      data.append(buffer, static_cast<size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  close(child.heldOutput);
  // The filler comes out first: with 65536 bytes of it and 65540 read, the last 4 are the child's.
  return data.size() > child.heldFiller ? data.substr(child.heldFiller) : "";
}

// Whether the child has ended, leaving it to be reaped.
bool Ended(pid_t pid) {
  siginfo_t info = {};
  // While the child runs, waitid returns 0 and si_pid stays zero. WNOWAIT leaves the status for
  // Reap. A failed call counts as ended, so that a caller's loop cannot go on forever.
  return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
         info.si_pid == pid;
}

}  // namespace

void ExecInDirectory(const std::string& program, const std::vector<std::string>& args,
                     const std::string& cwd) {
  // _exit skips the exit handlers and unflushed stream buffers that fork copied from the test
  // process.
  if (chdir(cwd.c_str()) != 0) _exit(126);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
  _exit(127);
}

RunningProgram StartProgram(const std::string& program, const std::vector<std::string>& args,
                            const std::string& cwd, const RunOptions& options) {
  const std::string base =
      ScratchRoot() + "/kryvox-run-" + std::to_string(getpid()) + "-" + std::to_string(++gSerial);
  RunningProgram child;
  child.outPath = base + ".out";
  child.errPath = base + ".err";
  const std::string inPath = base + ".in";
  WriteFile(inPath, options.input);
  const int heldEnd = options.holdOutput ? FullPipe(child) : -1;

  child.pid = fork();
  if (child.pid == 0) {
    setsid();
    const int in = open(inPath.c_str(), O_RDONLY);
    const int out = options.holdOutput
                        ? dup(heldEnd)
                        : open(child.outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(child.errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || err < 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    for (int fd : {in, out, err}) close(fd);
    unlink(inPath.c_str());
    if (options.fileSizeLimit >= 0) {
      // SIGXFSZ at its default, as under a shell's ulimit -f: the program
      // itself must turn it into a failed write.
      signal(SIGXFSZ, SIG_DFL);
      const rlim_t most = static_cast<rlim_t>(options.fileSizeLimit);
      const rlimit limit = {most, most};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (options.unprivileged && geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
      _exit(125);
    }
    if (!options.refused.empty() && !RefuseCalls(options.refused)) _exit(124);
    if (options.traced) {
      // The leak check at exit stops the program's threads with ptrace,
      // which a traced program cannot do.
      const char* sanitizer = getenv("ASAN_OPTIONS");
      const std::string withoutLeakCheck =
          (sanitizer != nullptr ? std::string(sanitizer) + ":" : std::string()) + "detect_leaks=0";
      setenv("ASAN_OPTIONS", withoutLeakCheck.c_str(), 1);
      if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(123);
      raise(SIGSTOP);
    }
    ExecInDirectory(program, args, cwd);
  }
  if (heldEnd >= 0) close(heldEnd);
  if (child.pid < 0) unlink(inPath.c_str());
  return child;
}

namespace {

// The child's output files, read and deleted.
void TakeOutput(const RunningProgram& child, RunResult& result) {
  result.out = ReadFile(child.outPath);
  result.err = ReadFile(child.errPath);
  unlink(child.outPath.c_str());
  unlink(child.errPath.c_str());
}

}  // namespace

RunResult FinishProgram(const RunningProgram& child) {
  RunResult result;
  // Reading the held pipe lets the child go on; it ends when the child does.
  const std::string held = child.heldOutput >= 0 ? ReadHeldOutput(child) : "";
  if (child.pid > 0) Reap(child.pid, result);
  TakeOutput(child, result);
  if (child.heldOutput >= 0) result.out = held;
  return result;
}

RunResult FinishReapedProgram(const RunningProgram& child, int waitStatus) {
  RunResult result;
  TakeStatus(waitStatus, result);
  TakeOutput(child, result);
  return result;
}

bool WaitUntil(const std::function<bool()>& condition) {
  for (int i = 0; i < 10000; ++i) {
    if (condition()) return true;
    usleep(2000);
  }
  // One more look, as the condition may have come true during the last sleep.
  return condition();
}

bool HasTemporaryOpenIn(pid_t pid, const std::string& dir, const std::string& prefix) {
  const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
  for (const std::string& fd : ListDir(fds)) {
    char target[4096];
    // The entries are links to the open files. A descriptor closed since the listing gives -1 here
    // and so an empty path, which the directory test skips.
    const ssize_t n = readlink((fds + "/" + fd).c_str(), target, sizeof target - 1);
    const std::string path(target, n > 0 ? static_cast<size_t>(n) : 0);
    if (path.rfind(dir + "/", 0) != 0) continue;
    // An unnamed file shows as "#<inode> (deleted)".
    const std::string name = path.substr(dir.size() + 1);
    if (name.rfind(prefix, 0) == 0 || name[0] == '#') return true;
  }
  return false;
}

RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& cwd, const std::string& input) {
  RunOptions options;
  options.input = input;
  return FinishProgram(StartProgram(program, args, cwd, options));
}

RunResult RunUnprivileged(const std::string& program, const std::vector<std::string>& args,
                          const std::string& cwd) {
  RunOptions options;
  options.unprivileged = true;
  return FinishProgram(StartProgram(program, args, cwd, options));
}

RunResult RunAndAct(const std::string& program, const std::vector<std::string>& args,
                    const std::string& cwd, const std::string& marker,
                    const std::function<void(pid_t)>& act) {
  return RunAndAct(program, args, cwd, "", marker, act);
}

RunResult RunAndAct(const std::string& program, const std::vector<std::string>& args,
                    const std::string& cwd, const std::string& input, const std::string& marker,
                    const std::function<void(pid_t)>& act) {
  RunOptions options;
  options.input = input;
  const RunningProgram child = StartProgram(program, args, cwd, options);
  if (child.pid > 0) {
    // Watch the output file until the marker shows or the child ends.
    for (;;) {
      // Asked before the file is read: if the child has ended, its output is complete and this
      // last look cannot miss the marker. The other way round, the child could write it and end
      // between the two steps.
      const bool ended = Ended(child.pid);
      if (ReadFile(child.outPath).find(marker) != std::string::npos) {
        act(child.pid);
        break;
      }
      if (ended) break;
      usleep(1000);
    }
  }
  return FinishProgram(child);
}

RunResult RunAndSignal(const std::string& program, const std::vector<std::string>& args,
                       const std::string& cwd, const std::string& marker, int signalNumber) {
  return RunAndAct(program, args, cwd, marker,
                   [signalNumber](pid_t pid) { kill(pid, signalNumber); });
}

RunResult RunOnTerminal(const std::string& program, const std::vector<std::string>& args,
                        const std::string& cwd, const std::string& input) {
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  if (pid < 0) return {};
  if (pid == 0) ExecInDirectory(program, args, cwd);
  RunResult result;
  size_t typed = 0;
  // A child that still waits for keys after this long is stopped.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // Type the input a little at a time while collecting the output, so that
  // every prompt is answered after it appears.
  for (;;) {
    pollfd fd = {master, POLLIN, 0};
    // 200 ms without output is taken to mean that the program waits for keys, so the next line is
    // typed then.
    const int ready = poll(&fd, 1, 200);
    if (ready > 0) {
      char buf[4096];
      const ssize_t n = read(master, buf, sizeof buf);
      if (n <= 0) break;  // the child closed the terminal
      result.out.append(buf, static_cast<size_t>(n));
    } else if (ready == 0 && typed < input.size()) {
      // The input "y\rno\r" goes out as "y\r" (length 2) and, after the next quiet spell, "no\r"
      // (length 3). A last piece without a carriage return is sent whole.
      const size_t end = input.find('\r', typed);
      const size_t len = (end == std::string::npos ? input.size() : end + 1) - typed;
      ssize_t ignored = write(master, input.data() + typed, len);
      (void)ignored;
      typed += len;
    } else if (ready == 0) {
      // The loop goes on after the kill, to collect remaining output until the terminal closes.
      if (std::chrono::steady_clock::now() > deadline) kill(pid, SIGKILL);
    } else {
      break;
    }
  }
  Reap(pid, result);
  termios settings;
  // Looked at after the child is reaped, so these are the settings it left behind.
  result.terminalRestored =
      tcgetattr(master, &settings) == 0 && (settings.c_lflag & (ECHO | ICANON)) == (ECHO | ICANON);
  close(master);
  return result;
}
