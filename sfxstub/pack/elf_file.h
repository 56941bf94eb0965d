// Reading a linked 64-bit little-endian x86-64 ELF file, for the packer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ElfSegment {
  std::uint32_t type = 0;
  std::uint32_t flags = 0;
  std::uint64_t offset = 0;
  std::uint64_t address = 0;
  std::uint64_t fileSize = 0;
  std::uint64_t memorySize = 0;
  std::size_t headerAt = 0;  // where its program header lies in the file
};

constexpr std::uint32_t kLoadSegment = 1;
constexpr std::uint32_t kExecutable = 1;
constexpr std::uint32_t kWritable = 2;

struct ElfFile {
  std::vector<unsigned char> bytes;
  std::uint64_t entry = 0;
  std::uint64_t headersEnd = 0;  // the end of the program headers
  std::vector<ElfSegment> segments;

  // Reads path; false with error set when it is no such file.
  bool Read(const char* path, std::string& error);
  // Drops the section headers, which the kernel never reads.
  void DropSections();
};

std::uint64_t Le(const std::vector<unsigned char>& b, std::size_t at, int bytes);
void PutLe(std::vector<unsigned char>& b, std::size_t at, int bytes, std::uint64_t v);
