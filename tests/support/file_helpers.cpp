/*
 * Reads, writes and lists files for the tests. Both readers go through ReadWhole and differ in
 * what a failure means: ReadFile turns it into an empty string, ReadFileBytes into a test failure.
 * The listings are sorted because directories have no fixed order, so tests can compare them
 * directly.
 */
#include "tests/support/file_helpers.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace {

bool ReadWhole(const std::string& path, std::string& data) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  data = s.str();
  // An empty file sets the fail bit on s alone, so it still counts as read.
  return !in.bad();
}

}  // namespace

std::string ReadFile(const std::string& path) {
  std::string data;
  ReadWhole(path, data);
  return data;
}

Bytes ReadFileBytes(const std::string& path) {
  std::string data;
  EXPECT_TRUE(ReadWhole(path, data)) << path;
  return Bytes(data.begin(), data.end());
}

void WriteFile(const std::string& path, std::string_view data) {
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A bare file name has an empty parent and needs no directory. An error here is left to the open
  // below, whose failure the last check reports.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
  // Closing flushes the buffer, so a late write error still shows in the check.
  out.close();
  EXPECT_TRUE(out.good()) << "cannot write " << path;
}

void WriteFile(const std::string& path, const Bytes& data) {
  WriteFile(path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

bool FileExists(const std::string& path) {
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

std::vector<std::string> ListTree(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
    names.push_back(std::filesystem::relative(e.path(), dir).string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string WithBackslashes(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

Bytes RandomBytes(std::size_t count, std::uint32_t seed) {
  std::mt19937 gen(seed);
  Bytes data(count);
  // Each byte is the low eight bits of one generator output.
  for (auto& b : data) b = static_cast<unsigned char>(gen());
  return data;
}

bool UnnamedFilesSupported(const std::string& dir) {
  // O_TMPFILE takes the directory, not a file name; the file vanishes on close, so the probe
  // leaves nothing behind.
  const int fd = open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  close(fd);
  return true;
}
