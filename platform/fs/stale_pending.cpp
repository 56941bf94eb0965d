// The clean-up of marked temporaries that a run killed by SIGKILL left.
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stddef.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/fs/file_ops.h"
#include "platform/fs/pending_file.h"

namespace {

// Whether the directory was looked through already in this process; it is
// remembered when not.
bool SeenBefore(int fd) {
  static FileIdentity seen[32];
  static unsigned count = 0;
  FileIdentity identity;
  if (!IdentityOfFd(fd, &identity)) return true;
  for (unsigned i = 0; i < count && i < 32; ++i) {
    if (seen[i] == identity) return true;
  }
  seen[count++ % 32] = identity;
  return false;
}

// The process id of a marked name of prefix ("KVD~4711~09f3a2"), or 0.
pid_t MarkedProcess(const char* name, const char* prefix) {
  const size_t length = strlen(prefix);
  if (strncmp(name, prefix, length) != 0 || name[length] != '~') return 0;
  const char* c = name + length + 1;
  if (*c < '1' || *c > '9') return 0;
  long pid = 0;
  for (; *c >= '0' && *c <= '9'; ++c) {
    pid = pid * 10 + (*c - '0');
    if (pid > 0x7FFFFFFF) return 0;
  }
  if (*c++ != '~') return 0;
  int digits = 0;
  for (; (*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'f'); ++c) ++digits;
  return *c == '\0' && digits == 6 ? static_cast<pid_t>(pid) : 0;
}

}  // namespace

void RemoveStalePendingFiles(int directoryFd, const char* base, const char* prefix) {
  const int fd =
      openat(directoryFd, base[0] != '\0' ? base : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  if (SeenBefore(fd)) {
    close(fd);
    return;
  }
  const uid_t self = geteuid();
  alignas(dirent64) char entries[4096];
  for (ssize_t got; (got = getdents64(fd, entries, sizeof entries)) > 0;) {
    for (ssize_t at = 0; at < got;) {
      const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
      at += entry->d_reclen;
      const pid_t pid = MarkedProcess(entry->d_name, prefix);
      // A process that runs (also one of another user: EPERM) keeps its file.
      if (pid == 0 || pid == getpid() || kill(pid, 0) == 0 || errno != ESRCH) continue;
      struct stat st;
      if (fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
          st.st_uid == self) {
        unlinkat(fd, entry->d_name, 0);
      }
    }
  }
  close(fd);
}
