#include "tests/kvd/kvd_runner.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

int gSerial = 0;

std::string ScratchRoot() {
  const char* tmp = getenv("TMPDIR");
  return tmp && *tmp ? tmp : "/tmp";
}

}  // namespace

ScratchDir::ScratchDir() {
  std::string pattern = ScratchRoot() + "/kvd-test-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) != nullptr) path_ = buffer.data();
}

ScratchDir::~ScratchDir() {
  if (path_.empty()) return;
  std::error_code ec;
  // Make read-only entries removable first.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_symlink()) chmod(it->path().c_str(), 0700);
  }
  std::filesystem::remove_all(path_, ec);
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteBytes(const std::string& path, const std::string& data) {
  std::ofstream(path, std::ios::binary) << data;
}

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

std::vector<std::string> ListDir(const std::string& path) {
  std::vector<std::string> names;
  if (DIR* dir = opendir(path.c_str())) {
    while (const dirent* d = readdir(dir)) {
      const std::string name = d->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
  }
  std::sort(names.begin(), names.end());
  return names;
}

KvdChild StartKvd(const std::vector<std::string>& args, const std::string& cwd,
                  const std::string& input, long fileSizeLimit) {
  const std::string base =
      ScratchRoot() + "/kvd-run-" + std::to_string(getpid()) + "-" + std::to_string(++gSerial);
  KvdChild child;
  child.outPath = base + ".out";
  child.errPath = base + ".err";
  const std::string inPath = base + ".in";
  WriteBytes(inPath, input);

  std::vector<std::string> argv = {KVD_PROGRAM};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> raw;
  for (auto& a : argv) raw.push_back(a.data());
  raw.push_back(nullptr);

  child.pid = fork();
  if (child.pid == 0) {
    setsid();
    const int in = open(inPath.c_str(), O_RDONLY);
    const int out = open(child.outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(child.errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || err < 0 || chdir(cwd.c_str()) != 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    unlink(inPath.c_str());
    if (fileSizeLimit >= 0) {
      signal(SIGXFSZ, SIG_IGN);  // the write fails instead
      const rlimit limit = {static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    execv(raw[0], raw.data());
    _exit(127);
  }
  return child;
}

KvdRun FinishKvd(const KvdChild& child) {
  KvdRun run;
  int status = 0;
  if (waitpid(child.pid, &status, 0) == child.pid) {
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  run.out = ReadBytes(child.outPath);
  run.err = ReadBytes(child.errPath);
  unlink(child.outPath.c_str());
  unlink(child.errPath.c_str());
  return run;
}

KvdRun RunKvd(const std::vector<std::string>& args, const std::string& cwd,
              const std::string& input, long fileSizeLimit) {
  return FinishKvd(StartKvd(args, cwd, input, fileSizeLimit));
}
