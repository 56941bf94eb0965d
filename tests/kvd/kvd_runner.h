#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

// Runs the built kvd as a user does, in a new session without a controlling
// terminal (so keys come from standard input), in a given directory.
struct KvdRun {
  int status = -1;  // exit status, or 128 + signal number
  std::string out;
  std::string err;
};

// fileSizeLimit, when not negative, is the most bytes kvd may write to any
// one file: a write beyond it fails as on a full disk.
KvdRun RunKvd(const std::vector<std::string>& args, const std::string& cwd,
              const std::string& input = "", long fileSizeLimit = -1);

// Starts kvd without waiting; Finish collects it.
struct KvdChild {
  pid_t pid = -1;
  std::string outPath, errPath;
};
KvdChild StartKvd(const std::vector<std::string>& args, const std::string& cwd,
                  const std::string& input = "", long fileSizeLimit = -1);
KvdRun FinishKvd(const KvdChild& child);

// A fresh directory, removed with everything in it when the object goes.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& data);
bool Exists(const std::string& path);
// Names in a directory, sorted, without "." and "..".
std::vector<std::string> ListDir(const std::string& path);
