#include "tests/support/terminal_session.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdio.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "tests/support/file_helpers.h"
#include "tests/support/program_runner.h"

namespace {

// The stand-in's side: start the program as the foreground job, wait for it
// (through stops), take the terminal back and report what was typed ahead.
[[noreturn]] void RunShell(const std::string& program, const std::vector<std::string>& args,
                           const std::string& cwd) {
  int go[2];
  if (pipe(go) != 0) _exit(126);
  // Setting the foreground group from a background group raises SIGTTOU, which stops a process by
  // default. The child inherits this setting until its own tcsetpgrp is done.
  signal(SIGTTOU, SIG_IGN);
  const pid_t child = fork();
  if (child == 0) {
    setpgid(0, 0);
    tcsetpgrp(STDIN_FILENO, getpid());
    signal(SIGTTOU, SIG_DFL);
    char byte;
    close(go[1]);
    // Waits until the parent has written the process id, so that no program output comes before
    // that line.
    if (read(go[0], &byte, 1) != 1) _exit(126);
    ExecInDirectory(program, args, cwd);
  }
  // Parent and child both do this, so it does not matter which of them runs first.
  setpgid(child, child);
  tcsetpgrp(STDIN_FILENO, child);
  char line[64];
  const int n = snprintf(line, sizeof line, "[pid:%d]\n", static_cast<int>(child));
  (void)!write(STDOUT_FILENO, line, static_cast<size_t>(n));
  close(go[0]);
  (void)!write(go[1], "g", 1);
  close(go[1]);
  int status = 0;
  for (;;) {
    const pid_t r = waitpid(child, &status, WUNTRACED);
    if (r < 0 && errno == EINTR) continue;
    // A mere stop leads to another wait, so the program can be continued later.
    if (r < 0 || WIFEXITED(status) || WIFSIGNALED(status)) break;
  }
  tcsetpgrp(STDIN_FILENO, getpgrp());
  termios asLeft, settings;
  tcgetattr(STDIN_FILENO, &asLeft);
  settings = asLeft;
  settings.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  // A read returns without waiting for a whole line, and gives up after 0.2 s without a key, as
  // VTIME counts tenths of a second.
  settings.c_cc[VMIN] = 0;
  settings.c_cc[VTIME] = 2;
  tcsetattr(STDIN_FILENO, TCSANOW, &settings);
  std::string left = "[left:";
  char buffer[256];
  for (ssize_t got; (got = read(STDIN_FILENO, buffer, sizeof buffer)) > 0;)
    left.append(buffer, got);
  left += "]\n";
  // Puts back what the program left, so that TerminalInLineMode reports the program's settings.
  tcsetattr(STDIN_FILENO, TCSANOW, &asLeft);
  (void)!write(STDOUT_FILENO, left.data(), left.size());
  tcdrain(STDOUT_FILENO);
  _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

}  // namespace

TerminalSession::TerminalSession(const std::string& program, const std::vector<std::string>& args,
                                 const std::string& cwd) {
  shell_ = forkpty(&master_, nullptr, nullptr, nullptr);
  if (shell_ == 0) RunShell(program, args, cwd);
  if (WaitFor("[pid:", 10) && WaitFor("]", 10)) {
    // Waiting for "]" ensures that all digits have arrived; stol stops at that bracket.
    program_ = static_cast<pid_t>(std::stol(output_.substr(output_.find("[pid:") + 5)));
  }
}

TerminalSession::~TerminalSession() {
  if (shell_ > 0) {
    if (program_ > 0) kill(program_, SIGKILL);
    Finish();
  }
  if (master_ >= 0) close(master_);
}

void TerminalSession::Collect(int timeoutMs) {
  pollfd fd = {master_, POLLIN, 0};
  if (poll(&fd, 1, timeoutMs) <= 0) return;
  char buffer[4096];
  const ssize_t n = read(master_, buffer, sizeof buffer);
  if (n > 0) output_.append(buffer, static_cast<size_t>(n));
}

bool TerminalSession::WaitFor(const std::string& text, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  for (;;) {
    // Starts after the last match, so waiting twice for one prompt needs it to appear twice.
    const size_t at = output_.find(text, seen_);
    if (at != std::string::npos) {
      seen_ = at + text.size();
      return true;
    }
    if (std::chrono::steady_clock::now() > deadline) return false;
    Collect(50);
  }
}

void TerminalSession::Type(const std::string& keys) {
  (void)!write(master_, keys.data(), keys.size());
}

void TerminalSession::Signal(int signalNumber) {
  if (program_ > 0) kill(program_, signalNumber);
}

bool TerminalSession::WaitStopped(int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    const std::string stat = ReadFile("/proc/" + std::to_string(program_) + "/stat");
    const size_t paren = stat.rfind(')');
    // The state follows the command name, which may itself contain parentheses, hence the search
    // from the right. In "42 (a) T 1" the parenthesis is at 5 and the state at 7.
    if (paren != std::string::npos && paren + 2 < stat.size() && stat[paren + 2] == 'T') {
      return true;
    }
    // Keeps the output moving, since a full terminal would block the program.
    Collect(20);
  }
  return false;
}

bool TerminalSession::TerminalInLineMode() {
  termios settings;
  return tcgetattr(master_, &settings) == 0 &&
         (settings.c_lflag & (ECHO | ICANON)) == (ECHO | ICANON);
}

int TerminalSession::Finish() {
  if (shell_ <= 0) return -1;
  int status = 0;
  // A program still waiting after this long is ended.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (;;) {
    Collect(50);
    const pid_t r = waitpid(shell_, &status, WNOHANG);
    if (r == shell_ || (r < 0 && errno != EINTR)) break;
    if (std::chrono::steady_clock::now() > deadline && program_ > 0) kill(program_, SIGKILL);
  }
  for (int i = 0; i < 20; ++i) Collect(10);  // what is still on its way
  // A second call now returns -1, and the destructor signals no process.
  shell_ = -1;
  program_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
