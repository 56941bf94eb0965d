/*
 * Wraps open() for the tests: a failed open marks the test as failed but still returns the FdFile.
 */
#include "tests/core/open_fd_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>

FdFile OpenRead(const std::string& path) {
  FdFile file(open(path.c_str(), O_RDONLY));
  EXPECT_TRUE(file.IsOpen()) << path;
  return file;
}

FdFile OpenWrite(const std::string& path) {
  FdFile file(open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600));
  EXPECT_TRUE(file.IsOpen()) << path;
  return file;
}
