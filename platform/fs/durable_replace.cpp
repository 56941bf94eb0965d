/*
 * Wraps the flushes behind a durable rename; the directory needs its own fsync because a rename
 * changes the directory, not the file's data.
 */
#include "platform/fs/durable_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

bool FlushFile(int fd) { return fsync(fd) == 0; }

void StartWriteback(int fd) { sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE); }

bool FlushDirectoryOf(const char* path) {
  std::string directory(path);
  const auto slash = directory.find_last_of('/');
  // "a.txt" gives ".", "/a.txt" gives "/" and "out/a.txt" gives "out".
  directory = slash == std::string::npos ? "." : slash == 0 ? "/" : directory.substr(0, slash);
  const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool flushed = fsync(fd) == 0;
  close(fd);
  return flushed;
}
