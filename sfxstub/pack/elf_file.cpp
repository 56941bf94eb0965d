#include "sfxstub/pack/elf_file.h"

#include <cstdio>
#include <cstring>

std::uint64_t Le(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
  std::uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
  return v;
}

void PutLe(std::vector<unsigned char>& b, std::size_t at, int bytes, std::uint64_t v) {
  for (int i = 0; i < bytes; ++i) b[at + static_cast<std::size_t>(i)] = (v >> (8 * i)) & 0xff;
}

bool ElfFile::Read(const char* path, std::string& error) {
  FILE* f = std::fopen(path, "rb");
  if (!f) {
    error = std::string("cannot read ") + path;
    return false;
  }
  unsigned char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) {
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  std::fclose(f);
  static const unsigned char kMagic[] = {0x7f, 'E', 'L', 'F', 2, 1};
  if (bytes.size() < 64 || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0 ||
      Le(bytes, 0x12, 2) != 62) {
    error = std::string("not a little-endian 64-bit x86-64 ELF file: ") + path;
    return false;
  }
  entry = Le(bytes, 0x18, 8);
  const std::uint64_t phoff = Le(bytes, 0x20, 8);
  const std::uint64_t phentsize = Le(bytes, 0x36, 2);
  const std::uint64_t phnum = Le(bytes, 0x38, 2);
  headersEnd = phoff + phentsize * phnum;
  if (phentsize < 56 || headersEnd > bytes.size()) {
    error = std::string("bad program headers in ") + path;
    return false;
  }
  for (std::uint64_t i = 0; i < phnum; ++i) {
    const std::size_t ph = static_cast<std::size_t>(phoff + i * phentsize);
    ElfSegment s;
    s.type = static_cast<std::uint32_t>(Le(bytes, ph, 4));
    s.flags = static_cast<std::uint32_t>(Le(bytes, ph + 4, 4));
    s.offset = Le(bytes, ph + 8, 8);
    s.address = Le(bytes, ph + 0x10, 8);
    s.fileSize = Le(bytes, ph + 0x20, 8);
    s.memorySize = Le(bytes, ph + 0x28, 8);
    s.headerAt = ph;
    if (s.offset + s.fileSize > bytes.size() || s.fileSize > s.memorySize) {
      error = std::string("a segment lies beyond the end of ") + path;
      return false;
    }
    segments.push_back(s);
  }
  return true;
}

void ElfFile::DropSections() {
  PutLe(bytes, 0x28, 8, 0);  // e_shoff
  PutLe(bytes, 0x3a, 2, 0);  // e_shentsize
  PutLe(bytes, 0x3c, 2, 0);  // e_shnum
  PutLe(bytes, 0x3e, 2, 0);  // e_shstrndx
}
