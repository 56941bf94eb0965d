/*
 * Gives tests real files to work on: a scratch directory that is emptied and removed on
 * destruction, whole-file reads and writes, and repeatable byte patterns. WriteFile and ReadFile
 * go through OpenWrite and OpenRead, so a failed open is reported as a test failure with its path,
 * yet the FdFile is still returned.
 */
#include "tests/core/test_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <random>

#include "gtest/gtest.h"

TempDir::TempDir() {
  const char* base = getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/coretest.XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  // mkdtemp replaces the X's in place, so it needs a writable, null-terminated buffer.
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
  path_ = buffer.data();
}

TempDir::~TempDir() {
  if (DIR* dir = opendir(path_.c_str())) {
    while (dirent* entry = readdir(dir)) {
      std::string name = entry->d_name;
      // rmdir removes only an empty directory, so the files have to go first.
      if (name != "." && name != "..") unlink(Path(name).c_str());
    }
    closedir(dir);
  }
  rmdir(path_.c_str());
}

void WriteFile(const std::string& path, const Bytes& data) {
  FdFile file = OpenWrite(path);
  ASSERT_TRUE(file.WriteAll(data.data(), data.size()));
}

Bytes ReadFile(const std::string& path) {
  FdFile file = OpenRead(path);
  Bytes data(static_cast<std::size_t>(file.Size()));
  EXPECT_EQ(file.Read(data.data(), data.size()), static_cast<std::int64_t>(data.size()));
  return data;
}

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

Bytes RandomBytes(std::size_t count, std::uint32_t seed) {
  std::mt19937 gen(seed);
  Bytes data(count);
  // Each draw has 32 bits, of which the low eight are kept.
  for (auto& b : data) b = static_cast<unsigned char>(gen());
  return data;
}
