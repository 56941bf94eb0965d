#pragma once
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/refused_calls.h"

// Runs built programs as a user does, for the black-box tests.
struct RunResult {
  int exitCode = -1;  // exit status, or -1 when the child did not exit normally
  int signal = 0;     // the signal that ended the child, if one did
  std::string out;    // standard output
  std::string err;    // standard error
  // RunOnTerminal: whether the terminal echoed and read whole lines again
  // when the program had ended.
  bool terminalRestored = false;

  // The status a shell reports: the exit status, or 128 + the signal number.
  int status() const { return signal != 0 ? 128 + signal : exitCode; }
};

struct RunOptions {
  std::string input;                 // standard input, then end of file
  long fileSizeLimit = -1;           // when not negative, the most bytes the child may
                                     // write to any one file, as under ulimit -f (with
                                     // SIGXFSZ at its default)
  bool unprivileged = false;         // when the caller is root, run as user and group
                                     // 65534, so that file permissions apply
  std::vector<RefusedCall> refused;  // refused from the program's start on
  // Standard output is a pipe that is full when the child starts: the
  // child's first write to it waits until FinishProgram reads it. A test thus
  // holds the program at a known point, its first flush of standard output.
  bool holdOutput = false;
  // The child stops for a tracer (TraceProgram) before it starts the program.
  bool traced = false;
};

// A child started and not yet collected.
struct RunningProgram {
  pid_t pid = -1;
  std::string outPath, errPath;
  int heldOutput = -1;    // holdOutput: the pipe's reading end
  size_t heldFiller = 0;  // holdOutput: the bytes that filled it
};

// Starts program with args (args[0] is the name the program is started under)
// in directory cwd, in a new session without a controlling terminal, so keys
// come from standard input. Output goes to files until FinishProgram.
RunningProgram StartProgram(const std::string& program, const std::vector<std::string>& args,
                            const std::string& cwd, const RunOptions& options = {});
// Waits for the child and collects its status and output.
RunResult FinishProgram(const RunningProgram& child);
// Collects the output of a child already reaped with waitStatus.
RunResult FinishReapedProgram(const RunningProgram& child, int waitStatus);

// Waits until condition holds, looking every 2 ms for up to 20 s; false when
// it never did.
bool WaitUntil(const std::function<bool()>& condition);

// Whether process pid has a temporary file of dir open: one whose name
// begins with prefix, or an unnamed one (O_TMPFILE).
bool HasTemporaryOpenIn(pid_t pid, const std::string& dir, const std::string& prefix);

// StartProgram and FinishProgram in one, with input as standard input.
RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& cwd, const std::string& input = "");

// RunProgram without input, as the unprivileged user (see RunOptions).
RunResult RunUnprivileged(const std::string& program, const std::vector<std::string>& args,
                          const std::string& cwd);

// RunProgram without input, but calls act once, with the child's process id,
// as soon as its standard output contains marker.
RunResult RunAndAct(const std::string& program, const std::vector<std::string>& args,
                    const std::string& cwd, const std::string& marker,
                    const std::function<void(pid_t)>& act);

// The same with input as standard input.
RunResult RunAndAct(const std::string& program, const std::vector<std::string>& args,
                    const std::string& cwd, const std::string& input, const std::string& marker,
                    const std::function<void(pid_t)>& act);

// RunAndAct that sends signalNumber to the child.
RunResult RunAndSignal(const std::string& program, const std::vector<std::string>& args,
                       const std::string& cwd, const std::string& marker, int signalNumber);

// In a child after fork: enters cwd and runs program with args as its
// argument vector. Never returns: exit status 126 when cwd cannot be
// entered, 127 when the program cannot be run.
[[noreturn]] void ExecInDirectory(const std::string& program, const std::vector<std::string>& args,
                                  const std::string& cwd);

// Runs the program on a pseudo-terminal that is its controlling terminal;
// input is typed on it, a line at a time. Standard output and the terminal
// output both arrive in out (err stays empty).
RunResult RunOnTerminal(const std::string& program, const std::vector<std::string>& args,
                        const std::string& cwd, const std::string& input);
