#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/fd_file.h"

using Bytes = std::vector<unsigned char>;

// A fresh directory under $TMPDIR, removed with its files on destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string Path(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

void WriteFile(const std::string& path, const Bytes& data);
Bytes ReadFile(const std::string& path);
FdFile OpenRead(const std::string& path);
// Created or truncated, read and write.
FdFile OpenWrite(const std::string& path);
// Deterministic pseudo-random bytes.
Bytes RandomBytes(std::size_t count, std::uint32_t seed);
