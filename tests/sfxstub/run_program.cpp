/*
 * Starts a program as a child process, collects what it prints and reports how it ended. The
 * pipe-based runners share one path: Spawn forks and connects the streams, Collect reads until
 * both outputs close, and Reap fetches the exit status, which must come last because a child can
 * block while its output is unread. RunOnTerminal uses a pseudo-terminal and its own loop instead.
 * Helpers for temporary directories and files follow.
 */
#include "tests/sfxstub/run_program.h"

#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The pointers refer into args, which must outlive the result. The closing null is what execv uses
// to find the end, and args[0] becomes the program's argv[0].
std::vector<char*> Argv(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  return argv;
}

// Runs only in the forked child. _exit skips the exit handlers and buffered output copied from the
// parent; code 126 means the directory could not be entered, 127 that the program could not be
// started.
[[noreturn]] void ExecChild(const std::string& program, const std::vector<std::string>& args,
                            const std::string& cwd) {
  if (chdir(cwd.c_str()) != 0) _exit(126);
  std::vector<char*> argv = Argv(args);
  execv(program.c_str(), argv.data());
  _exit(127);
}

// An interrupted wait is repeated; any other failure leaves the result untouched. A child killed
// by a signal gets exit code -1 and the signal's number.
void Reap(pid_t pid, RunResult& result) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return;
  }
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

// Starts the child in a new session with pipes for its three streams.
pid_t Spawn(const std::string& program, const std::vector<std::string>& args,
            const std::string& cwd, int& in, int& out, int& err, bool unprivileged = false) {
  int i[2], o[2], e[2];
  if (pipe(i) != 0 || pipe(o) != 0 || pipe(e) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    setsid();  // no controlling terminal: keys come from standard input
    dup2(i[0], 0);
    dup2(o[1], 1);
    dup2(e[1], 2);
    // The originals must go after dup2: a child still holding the write end of its own input pipe
    // would never see that input end.
    for (int fd : {i[0], i[1], o[0], o[1], e[0], e[1]}) close(fd);
    // The order counts: once the user id is given up, the process may no longer change its groups.
    // Without root there is nothing to drop.
    if (unprivileged && geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
      _exit(125);
    }
    ExecChild(program, args, cwd);
  }
  // The parent gives up the child's ends, otherwise its own copies of the write ends would keep
  // Collect from ever seeing end of file.
  close(i[0]);
  close(o[1]);
  close(e[1]);
  in = i[1];
  out = o[0];
  err = e[0];
  return pid;
}

// Collects both output streams until they close; calls onOutput after every
// piece of standard output.
template <typename F>
void Collect(int out, int err, RunResult& result, F onOutput) {
  // Both pipes are watched together, since a child blocked on a full error pipe would never finish
  // its standard output.
  pollfd fds[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int open = 2;
  while (open > 0) {
    if (poll(fds, 2, -1) < 0) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buf[4096];
      const ssize_t n = read(fds[i].fd, buf, sizeof buf);
      if (n > 0) {
        sinks[i]->append(buf, static_cast<size_t>(n));
        // Called after the append, so the callback sees the new piece in result.out.
        if (i == 0) onOutput();
      } else {
        close(fds[i].fd);
        // poll passes over negative descriptors, so the closed stream's slot can stay in the
        // array.
        fds[i].fd = -1;
        --open;
      }
    }
  }
}

}  // namespace

RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& cwd, const std::string& input) {
  int in, out, err;
  const pid_t pid = Spawn(program, args, cwd, in, out, err);
  if (pid < 0) return {};
  // The child's input is small; a closed pipe (child already gone) is fine.
  signal(SIGPIPE, SIG_IGN);
  if (!input.empty()) {
    // Written before any output is read, so the input has to fit into the pipe's buffer.
    ssize_t ignored = write(in, input.data(), input.size());
    (void)ignored;
  }
  // Closing the pipe is what tells the child that its input has ended.
  close(in);
  RunResult result;
  Collect(out, err, result, [] {});
  Reap(pid, result);
  return result;
}

RunResult RunUnprivileged(const std::string& program, const std::vector<std::string>& args,
                          const std::string& cwd) {
  int in, out, err;
  const pid_t pid = Spawn(program, args, cwd, in, out, err, true);
  if (pid < 0) return {};
  close(in);
  RunResult result;
  Collect(out, err, result, [] {});
  Reap(pid, result);
  return result;
}

RunResult RunAndAct(const std::string& program, const std::vector<std::string>& args,
                    const std::string& cwd, const std::string& marker,
                    const std::function<void(pid_t)>& act) {
  int in, out, err;
  const pid_t pid = Spawn(program, args, cwd, in, out, err);
  if (pid < 0) return {};
  close(in);
  RunResult result;
  bool done = false;
  Collect(out, err, result, [&] {
    // Searches all output so far, so a marker split between two reads is still found; done keeps
    // act from running again as more output arrives. The child is not yet reaped, so its pid
    // cannot have been reused.
    if (!done && result.out.find(marker) != std::string::npos) {
      act(pid);
      done = true;
    }
  });
  Reap(pid, result);
  return result;
}

RunResult RunAndSignal(const std::string& program, const std::vector<std::string>& args,
                       const std::string& cwd, const std::string& marker, int signalNumber) {
  return RunAndAct(program, args, cwd, marker,
                   [signalNumber](pid_t pid) { kill(pid, signalNumber); });
}

RunResult RunOnTerminal(const std::string& program, const std::vector<std::string>& args,
                        const std::string& cwd, const std::string& input) {
  int master = -1;
  // All three streams of the child are this one terminal, so error output lands in result.out as
  // well.
  const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  if (pid < 0) return {};
  if (pid == 0) ExecChild(program, args, cwd);
  RunResult result;
  size_t typed = 0;
  // A child that still waits for keys after this long is stopped.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // Type the input a little at a time while collecting the output, so that
  // every prompt is answered after it appears.
  for (;;) {
    pollfd fd = {master, POLLIN, 0};
    // A silence of 200 ms is taken as the child waiting for keys.
    const int ready = poll(&fd, 1, 200);
    if (ready > 0) {
      char buf[4096];
      const ssize_t n = read(master, buf, sizeof buf);
      if (n <= 0) break;  // the child closed the terminal
      result.out.append(buf, static_cast<size_t>(n));
    } else if (ready == 0 && typed < input.size()) {
      // Sends up to and including the next carriage return: "y\rn\r" goes out as "y\r" and, after
      // another silence, "n\r". A rest without one is sent whole.
      const size_t end = input.find('\r', typed);
      const size_t len = (end == std::string::npos ? input.size() : end + 1) - typed;
      ssize_t ignored = write(master, input.data() + typed, len);
      (void)ignored;
      typed += len;
    } else if (ready == 0) {
      // Looked at only during silence with all input typed. The kill closes the child's side, and
      // the next read then ends the loop.
      if (std::chrono::steady_clock::now() > deadline) kill(pid, SIGKILL);
    } else {
      break;
    }
  }
  Reap(pid, result);
  // Read after the child has ended but before master is closed: echo and line mode must both be on
  // again.
  termios settings;
  result.terminalRestored =
      tcgetattr(master, &settings) == 0 && (settings.c_lflag & (ECHO | ICANON)) == (ECHO | ICANON);
  close(master);
  return result;
}

TempDir::TempDir() {
  const char* base = getenv("TMPDIR");
  std::string tmpl = std::string(base && *base ? base : "/tmp") + "/sfxtest.XXXXXX";
  // mkdtemp fills in the X characters in place, hence the writable string. On failure the path
  // stays empty, and the destructor then removes nothing.
  path_ = mkdtemp(tmpl.data()) ? tmpl : std::string();
}

TempDir::~TempDir() {
  // The error_code overload reports failures without throwing, which a destructor must not do.
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

// A file that cannot be opened gives an empty string, just like an empty file.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const std::string& path, const std::string& data) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << data;
}

// Directories are listed as well as files, and sorting makes up for the unspecified order of the
// iterator.
std::vector<std::string> ListTree(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
    names.push_back(std::filesystem::relative(e.path(), dir).string());
  std::sort(names.begin(), names.end());
  return names;
}

bool FileExists(const std::string& path) {
  struct stat st;
  // lstat does not follow links, so a link whose target is gone still counts as existing.
  return lstat(path.c_str(), &st) == 0;
}
