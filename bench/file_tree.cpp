/*
 * Keeps one temporary tree per file count in a static map. BenchFileTree builds a tree on the
 * first request for a count and gives later callers the same root, and the map's owner deletes the
 * trees at normal exit. A failed build is stored as an empty root, so it is not tried again.
 */
#include "bench/file_tree.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

namespace {

struct Trees {
  std::map<int, std::string> roots;
  ~Trees() {
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    for (const auto& [files, root] : roots) std::filesystem::remove_all(root, error);
  }
};

Trees& AllTrees() {
  static Trees trees;
  return trees;
}

std::string MakeTree(int files) {
  const char* tmp = getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/kryvox-bench-XXXXXX";
  // mkdtemp replaces the X characters in place, so it needs a writable, null-terminated copy.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) return {};
  const std::string root = buffer.data();
  const std::vector<char> data(4096, 'x');
  char path[512];
  for (int i = 0; i < files; ++i) {
    // File 12345 goes to GROUP01/DIR0012 and, with remainder 1 modulo 4, gets 2048 bytes.
    const int directory = i / 1000;
    std::snprintf(path, sizeof path, "%s/ALL/GROUP%02d/DIR%04d", root.c_str(), directory / 10,
                  directory);
    if (i % 1000 == 0) std::filesystem::create_directories(path);
    std::snprintf(path, sizeof path, "%s/ALL/GROUP%02d/DIR%04d/FILE%06d.DAT", root.c_str(),
                  directory / 10, directory, i);
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return {};
    const ssize_t size = 1024 + (i % 4) * 1024;
    const bool written = write(fd, data.data(), static_cast<size_t>(size)) == size;
    close(fd);
    if (!written) return {};
  }
  return root;
}

}  // namespace

const std::string& BenchFileTree(int files) {
  Trees& trees = AllTrees();
  auto found = trees.roots.find(files);
  if (found == trees.roots.end()) found = trees.roots.emplace(files, MakeTree(files)).first;
  // Map entries do not move when others are added, so the reference stays valid.
  return found->second;
}
