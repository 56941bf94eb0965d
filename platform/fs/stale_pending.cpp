// The clean-up of marked temporaries that a run killed by SIGKILL left.
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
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
  const char* digits = name + length + 1;
  if (*digits < '1' || *digits > '9') return 0;
  char* end = nullptr;
  const unsigned long pid = strtoul(digits, &end, 10);
  if (*end != '~' || pid > 0x7FFFFFFF || strlen(end + 1) != 6) return 0;
  for (const char* c = end + 1; *c != '\0'; ++c) {
    if (!((*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'f'))) return 0;
  }
  return static_cast<pid_t>(pid);
}

}  // namespace

void RemoveStalePendingFiles(int directoryFd, const char* base, const char* prefix) {
  const int fd =
      openat(directoryFd, base[0] != '\0' ? base : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  DIR* directory = SeenBefore(fd) ? nullptr : fdopendir(fd);
  if (directory == nullptr) {
    close(fd);
    return;
  }
  const uid_t self = geteuid();
  while (const dirent* entry = readdir(directory)) {
    const pid_t pid = MarkedProcess(entry->d_name, prefix);
    // A process that runs (also one of another user: EPERM) keeps its file.
    if (pid == 0 || pid == getpid() || kill(pid, 0) == 0 || errno != ESRCH) continue;
    struct stat st;
    if (fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
        st.st_uid == self) {
      unlinkat(fd, entry->d_name, 0);
    }
  }
  closedir(directory);
}
