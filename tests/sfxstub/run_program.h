#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

// Runs programs as a user would, for the black-box tests of the stub.
struct RunResult {
  int exitCode = -1;  // exit status, or -1 when the child did not exit normally
  int signal = 0;     // the signal that ended the child, if one did
  std::string out;    // standard output
  std::string err;    // standard error
  // RunOnTerminal: whether the terminal echoed and read whole lines again
  // when the program had ended.
  bool terminalRestored = false;
};

// Runs program with args (args[0] is the name the program is started under) in
// directory cwd, in a new session without a controlling terminal, with input
// as its standard input.
RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& cwd, const std::string& input = "");

// Like RunProgram, but when the caller is root the child runs as the unprivileged
// user and group 65534, so that file permissions apply to it.
RunResult RunUnprivileged(const std::string& program, const std::vector<std::string>& args,
                          const std::string& cwd);

// Like RunProgram without input, but calls act once, with the child's process
// id, as soon as its standard output contains marker.
RunResult RunAndAct(const std::string& program, const std::vector<std::string>& args,
                    const std::string& cwd, const std::string& marker,
                    const std::function<void(pid_t)>& act);

// RunAndAct that sends signalNumber to the child.
RunResult RunAndSignal(const std::string& program, const std::vector<std::string>& args,
                       const std::string& cwd, const std::string& marker, int signalNumber);

// Runs the program on a pseudo-terminal that is its controlling terminal;
// input is typed on it. Standard output and the terminal output both arrive in
// out (err stays empty).
RunResult RunOnTerminal(const std::string& program, const std::vector<std::string>& args,
                        const std::string& cwd, const std::string& input);

// A fresh directory below the test temporary directory, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string ReadFile(const std::string& path);
// Every entry below dir, as sorted relative paths.
std::vector<std::string> ListTree(const std::string& dir);
void WriteFile(const std::string& path, const std::string& data);
bool FileExists(const std::string& path);
