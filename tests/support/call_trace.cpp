#include "tests/support/call_trace.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace {

using Kind = TracedCall::Kind;

// How a recorded system call names its file.
enum class Names {
  kFd,        // a descriptor of the file
  kPath,      // a name relative to a directory (unlink, unlinkat)
  kTwoPaths,  // the old name and the new one (rename, link and their *at forms)
};

// A system call of interest and the positions of its arguments.
struct Recorded {
  long number;
  const char* name;
  Kind kind;
  Names names;
  int fdOrDir;  // the descriptor, or the directory of the (old) name; kCwd: AT_FDCWD
  int path;     // the (old) name
  int newDir;   // the directory of the new name; kCwd: AT_FDCWD
  int newPath;  // the new name
  int flags;    // the AT_* flags, -1 when the call has none
};

constexpr int kCwd = -1;

const std::vector<Recorded>& RecordedCalls() {
  static const std::vector<Recorded> calls = {
      {SYS_write, "write", Kind::kWrite, Names::kFd, 0, -1, -1, -1, -1},
      {SYS_pwrite64, "pwrite64", Kind::kWrite, Names::kFd, 0, -1, -1, -1, -1},
      {SYS_writev, "writev", Kind::kWrite, Names::kFd, 0, -1, -1, -1, -1},
      {SYS_pwritev, "pwritev", Kind::kWrite, Names::kFd, 0, -1, -1, -1, -1},
      {SYS_pwritev2, "pwritev2", Kind::kWrite, Names::kFd, 0, -1, -1, -1, -1},
      {SYS_copy_file_range, "copy_file_range", Kind::kWrite, Names::kFd, 2, -1, -1, -1, -1},
      {SYS_sendfile, "sendfile", Kind::kWrite, Names::kFd, 0, -1, -1, -1, -1},
      {SYS_ftruncate, "ftruncate", Kind::kWrite, Names::kFd, 0, -1, -1, -1, -1},
      {SYS_fallocate, "fallocate", Kind::kWrite, Names::kFd, 0, -1, -1, -1, -1},
      {SYS_fsync, "fsync", Kind::kFlush, Names::kFd, 0, -1, -1, -1, -1},
      {SYS_fdatasync, "fdatasync", Kind::kFlush, Names::kFd, 0, -1, -1, -1, -1},
// Some exist on x86-64 only.
#ifdef SYS_rename
      {SYS_rename, "rename", Kind::kName, Names::kTwoPaths, kCwd, 0, kCwd, 1, -1},
#endif
#ifdef SYS_link
      {SYS_link, "link", Kind::kName, Names::kTwoPaths, kCwd, 0, kCwd, 1, -1},
#endif
#ifdef SYS_unlink
      {SYS_unlink, "unlink", Kind::kRemove, Names::kPath, kCwd, 0, -1, -1, -1},
#endif
#ifdef SYS_renameat
      {SYS_renameat, "renameat", Kind::kName, Names::kTwoPaths, 0, 1, 2, 3, -1},
#endif
      {SYS_renameat2, "renameat2", Kind::kName, Names::kTwoPaths, 0, 1, 2, 3, -1},
      {SYS_linkat, "linkat", Kind::kName, Names::kTwoPaths, 0, 1, 2, 3, 4},
      {SYS_unlinkat, "unlinkat", Kind::kRemove, Names::kPath, 0, 1, -1, -1, 2},
  };
  return calls;
}

const Recorded* RecordedCall(long number) {
  for (const Recorded& r : RecordedCalls()) {
    if (r.number == number) return &r;
  }
  return nullptr;
}

std::optional<FileId> IdOfStat(const char* path, bool follow) {
  struct stat st;
  if ((follow ? stat(path, &st) : lstat(path, &st)) != 0) return std::nullopt;
  return FileId{st.st_dev, st.st_ino};
}

std::string ProcPath(pid_t tid, const std::string& rest) {
  return "/proc/" + std::to_string(tid) + "/" + rest;
}

std::string ReadLink(const std::string& path) {
  char target[PATH_MAX];
  const ssize_t n = readlink(path.c_str(), target, sizeof target - 1);
  return n < 0 ? std::string() : std::string(target, static_cast<size_t>(n));
}

// A NUL-terminated string of the tracee's, read page by page.
std::string ReadString(pid_t tid, unsigned long address) {
  std::string text;
  const unsigned long page = static_cast<unsigned long>(sysconf(_SC_PAGESIZE));
  while (text.size() < PATH_MAX) {
    char buffer[4096];
    const size_t count = std::min<size_t>(sizeof buffer, page - address % page);
    iovec local = {buffer, count};
    iovec remote = {reinterpret_cast<void*>(address), count};
    const ssize_t n = process_vm_readv(tid, &local, 1, &remote, 1, 0);
    if (n <= 0) break;
    const size_t length = strnlen(buffer, static_cast<size_t>(n));
    text.append(buffer, length);
    if (length < static_cast<size_t>(n)) break;
    address += static_cast<unsigned long>(n);
  }
  return text;
}

// The absolute form of a name that the tracee gave relative to directory
// descriptor dir (AT_FDCWD: its current directory); "/proc/self/" is the
// tracee's, not the tracer's.
std::string Absolute(pid_t tid, int dir, const std::string& name) {
  for (const char* own : {"/proc/self/", "/proc/thread-self/"}) {
    if (name.starts_with(own)) return ProcPath(tid, name.substr(strlen(own)));
  }
  if (name.starts_with("/")) return name;
  const std::string base = dir == AT_FDCWD ? ReadLink(ProcPath(tid, "cwd"))
                                           : ReadLink(ProcPath(tid, "fd/" + std::to_string(dir)));
  return name.empty() ? base : base + "/" + name;
}

// The name with its directory in canonical form (the directory exists while
// the call runs; the name itself may not).
std::string Canonical(const std::string& path) {
  const auto slash = path.rfind('/');
  const std::string directory = slash == 0 ? "/" : path.substr(0, slash);
  char resolved[PATH_MAX];
  if (realpath(directory.c_str(), resolved) == nullptr) return path;
  const std::string dir(resolved);
  return (dir == "/" ? "" : dir) + path.substr(slash);
}

int DirArgument(const __ptrace_syscall_info& info, int argument) {
  return argument == kCwd ? AT_FDCWD : static_cast<int>(info.entry.args[argument]);
}

// The record of a call at its entry, or nothing when it concerns no file of
// interest (a write to a pipe or terminal).
std::optional<TracedCall> AtEntry(pid_t tid, const __ptrace_syscall_info& info) {
  const Recorded* recorded = RecordedCall(static_cast<long>(info.entry.nr));
  if (recorded == nullptr) return std::nullopt;
  TracedCall call;
  call.kind = recorded->kind;
  call.call = recorded->name;
  const auto arg = [&info](int n) { return info.entry.args[n]; };
  switch (recorded->names) {
    case Names::kFd: {
      const std::string fdPath =
          ProcPath(tid, "fd/" + std::to_string(static_cast<int>(arg(recorded->fdOrDir))));
      struct stat st;
      if (stat(fdPath.c_str(), &st) != 0) return std::nullopt;
      if (call.kind == Kind::kWrite && !S_ISREG(st.st_mode)) return std::nullopt;
      call.file = {st.st_dev, st.st_ino};
      return call;
    }
    case Names::kPath: {
      const std::string path =
          Absolute(tid, DirArgument(info, recorded->fdOrDir), ReadString(tid, arg(recorded->path)));
      const auto id = IdOfStat(path.c_str(), false);
      if (!id) return std::nullopt;
      call.file = *id;
      call.path = Canonical(path);
      return call;
    }
    case Names::kTwoPaths: {
      const int flags = recorded->flags >= 0 ? static_cast<int>(arg(recorded->flags)) : 0;
      const std::string oldName = ReadString(tid, arg(recorded->path));
      const int oldDir = DirArgument(info, recorded->fdOrDir);
      std::optional<FileId> id;
      if ((flags & AT_EMPTY_PATH) && oldName.empty()) {
        id = IdOfStat(ProcPath(tid, "fd/" + std::to_string(oldDir)).c_str(), true);
      } else {
        // A name in /proc/PID/fd stands for the open file itself.
        const std::string oldPath = Absolute(tid, oldDir, oldName);
        id =
            IdOfStat(oldPath.c_str(), (flags & AT_SYMLINK_FOLLOW) || oldPath.starts_with("/proc/"));
      }
      if (!id) return std::nullopt;
      call.file = *id;
      call.path = Canonical(Absolute(tid, DirArgument(info, recorded->newDir),
                                     ReadString(tid, arg(recorded->newPath))));
      return call;
    }
  }
  return std::nullopt;
}

// Follows the stopped child pid and all it starts until pid has ended;
// returns pid's wait status.
int TraceUntilEnd(pid_t pid, CallTrace* calls) {
  int status = 0;
  while (waitpid(pid, &status, __WALL) < 0 && errno == EINTR) {
  }
  if (!WIFSTOPPED(status)) return status;
  ptrace(PTRACE_SETOPTIONS, pid, nullptr,
         PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACECLONE | PTRACE_O_TRACEFORK | PTRACE_O_TRACEVFORK |
             PTRACE_O_TRACEEXEC | PTRACE_O_EXITKILL);
  ptrace(PTRACE_SYSCALL, pid, nullptr, nullptr);
  std::set<pid_t> known = {pid};
  std::map<pid_t, size_t> open;  // a thread's call between its entry and exit
  int mainStatus = -1;
  for (;;) {
    const pid_t tid = waitpid(-1, &status, __WALL);
    if (tid < 0) {
      if (errno == EINTR) continue;
      break;  // no tracee left
    }
    if (WIFEXITED(status) || WIFSIGNALED(status)) {
      known.erase(tid);
      open.erase(tid);
      if (tid == pid) mainStatus = status;
      if (known.empty()) break;
      continue;
    }
    if (!WIFSTOPPED(status)) continue;
    const int sig = WSTOPSIG(status);
    int deliver = 0;
    if (!known.count(tid)) {
      // A new thread or process: its first stop is the tracer's own SIGSTOP.
      known.insert(tid);
      if (sig != SIGSTOP) deliver = sig;
    } else if (sig == (SIGTRAP | 0x80)) {
      __ptrace_syscall_info info{};
      if (ptrace(PTRACE_GET_SYSCALL_INFO, tid, sizeof info, &info) > 0) {
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
          if (auto call = AtEntry(tid, info)) {
            open[tid] = calls->size();
            calls->push_back(*call);
          }
        } else if (info.op == PTRACE_SYSCALL_INFO_EXIT) {
          if (auto it = open.find(tid); it != open.end()) {
            (*calls)[it->second].done = !info.exit.is_error;
            open.erase(it);
          }
        }
      }
    } else if (sig == SIGTRAP && (status >> 16) != 0) {
      // A clone, fork or exec event: the new tracee reports by itself.
    } else {
      deliver = sig;
    }
    ptrace(PTRACE_SYSCALL, tid, nullptr, reinterpret_cast<void*>(static_cast<long>(deliver)));
  }
  return mainStatus;
}

std::string Describe(const CallTrace& calls) {
  std::ostringstream out;
  for (const TracedCall& c : calls) {
    out << "  " << c.call << " " << c.file.device << ":" << c.file.inode;
    if (!c.path.empty()) out << " " << c.path;
    out << (c.done ? "" : " (failed)") << "\n";
  }
  return out.str();
}

bool Is(const TracedCall& c, Kind kind, FileId file) {
  return c.done && c.kind == kind && c.file == file;
}

}  // namespace

FileId IdOf(const std::string& path) { return IdOfStat(path.c_str(), true).value_or(FileId{}); }

RunResult TraceProgram(const std::string& program, const std::vector<std::string>& args,
                       const std::string& cwd, CallTrace* calls, const RunOptions& options) {
  RunOptions traced = options;
  traced.traced = true;
  traced.holdOutput = false;
  const RunningProgram child = StartProgram(program, args, cwd, traced);
  if (child.pid < 0) return {};
  return FinishReapedProgram(child, TraceUntilEnd(child.pid, calls));
}

int TraceInChild(const std::function<int()>& body, CallTrace* calls) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(123);
    raise(SIGSTOP);
    _exit(body());
  }
  if (pid < 0) return -1;
  const int status = TraceUntilEnd(pid, calls);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string CommitOrderFault(const CallTrace& calls, const std::string& path) {
  const std::string name = Canonical(path);
  std::optional<size_t> named;
  for (size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].done && calls[i].kind == Kind::kName && calls[i].path == name) named = i;
  }
  if (!named) return "nothing took the name " + name + ":\n" + Describe(calls);
  const FileId file = calls[*named].file;
  size_t lastWrite = 0;
  bool written = false;
  for (size_t i = 0; i < *named; ++i) {
    if (Is(calls[i], Kind::kWrite, file)) {
      lastWrite = i;
      written = true;
    }
  }
  bool flushed = false;
  for (size_t i = written ? lastWrite + 1 : 0; i < *named; ++i)
    flushed |= Is(calls[i], Kind::kFlush, file);
  if (!flushed)
    return name + " took its name before its last write was flushed:\n" + Describe(calls);
  const FileId directory =
      IdOf(name.substr(0, name.rfind('/')).empty() ? "/" : name.substr(0, name.rfind('/')));
  for (size_t i = *named + 1; i < calls.size(); ++i) {
    if (Is(calls[i], Kind::kFlush, directory)) return "";
  }
  return "the directory of " + name + " was not flushed after the name:\n" + Describe(calls);
}

std::string WipeOrderFault(const CallTrace& calls, FileId file) {
  std::optional<size_t> lastWrite, firstGone, removed;
  for (size_t i = 0; i < calls.size(); ++i) {
    const TracedCall& c = calls[i];
    if (Is(c, Kind::kWrite, file) && !firstGone) lastWrite = i;
    if ((Is(c, Kind::kName, file) || Is(c, Kind::kRemove, file)) && !firstGone) firstGone = i;
    if (Is(c, Kind::kRemove, file)) removed = i;
  }
  if (!lastWrite) return "the file was not overwritten before its name went:\n" + Describe(calls);
  if (!removed) return "the file was not removed:\n" + Describe(calls);
  for (size_t i = *lastWrite + 1; i < *firstGone; ++i) {
    if (Is(calls[i], Kind::kFlush, file)) return "";
  }
  return "the zeros were not flushed before the file was renamed or removed:\n" + Describe(calls);
}
