#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

// A program run as the foreground job of a shell on a pseudo-terminal, for
// tests of what users do at a terminal: type, press Ctrl+Z, continue it. A
// small stand-in for the shell owns the terminal; the program runs in a
// process group of its own, so that it can be stopped and continued. When the
// program has ended, the stand-in reads what was left typed ahead on the
// terminal, as a shell would, and reports it as "[left:...]".
class TerminalSession {
 public:
  TerminalSession(const std::string& program, const std::vector<std::string>& args,
                  const std::string& cwd);
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Collects terminal output until it holds text (after what earlier waits
  // saw) or seconds pass; whether it came.
  bool WaitFor(const std::string& text, int seconds = 20);
  // Types keys on the terminal.
  void Type(const std::string& keys);
  // Sends a signal to the program.
  void Signal(int signalNumber);
  // Waits until the program is stopped (true) or seconds pass.
  bool WaitStopped(int seconds = 10);
  // Whether the terminal echoes and reads whole lines, as a shell leaves it.
  bool TerminalInLineMode();

  // Waits for the end; the program's exit status. output() then holds
  // everything the terminal showed.
  int Finish();
  const std::string& output() const { return output_; }

 private:
  void Collect(int timeoutMs);

  int master_ = -1;
  pid_t shell_ = -1;
  pid_t program_ = -1;
  std::string output_;
  size_t seen_ = 0;
};
