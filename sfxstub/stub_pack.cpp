// Build tool: turns the linked stub into the stub image. It drops what the
// program loader never reads (the section headers and the sections outside
// every segment), pads the rest with zero bytes to exactly the archive offset
// and fails when the program no longer fits.
//
//   stub_pack <linked stub> <image out> <image size> <size report out>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include <cstdint>
#include <vector>

namespace {

// Goes from the highest byte down, so the bytes 34 12 (hex) give 0x1234. There is no bounds check:
// the caller makes sure that at + bytes lies inside b.
std::uint64_t Le(const std::vector<unsigned char>& b, size_t at, int bytes) {
  std::uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
  return v;
}

void PutLe(std::vector<unsigned char>& b, size_t at, int bytes, std::uint64_t v) {
  for (int i = 0; i < bytes; ++i) b[at + static_cast<size_t>(i)] = (v >> (8 * i)) & 0xff;
}

int Fail(const char* message, const char* detail) {
  fprintf(stderr, "stub_pack: %s%s\n", message, detail);
  return 1;
}

bool ReadAll(const char* path, std::vector<unsigned char>& out) {
  FILE* f = fopen(path, "rb");
  if (!f) return false;
  unsigned char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
  // fread returns 0 at the end of the file and on an error alike; ferror tells them apart.
  const bool ok = !ferror(f);
  fclose(f);
  return ok;
}

bool WriteAll(const char* path, const void* data, size_t size) {
  FILE* f = fopen(path, "wb");
  if (!f) return false;
  const bool ok = fwrite(data, 1, size, f) == size;
  // fclose comes first in the condition so that the file is closed even after a short write; it
  // also reports data that failed to flush.
  return fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) return Fail("usage: stub_pack <in> <out> <size> <report>", "");
  const size_t limit = strtoul(argv[3], nullptr, 10);
  std::vector<unsigned char> elf;
  if (!ReadAll(argv[1], elf)) return Fail("cannot read ", argv[1]);

  // A little-endian 64-bit ELF file, as the stub is built.
  static const unsigned char kMagic[] = {0x7f, 'E', 'L', 'F', 2, 1};
  // 64 bytes is the whole ELF64 header, so the fixed-offset reads and writes below, the last at
  // 0x3e, stay inside the buffer.
  if (elf.size() < 64 || memcmp(elf.data(), kMagic, sizeof kMagic) != 0)
    return Fail("not a little-endian 64-bit ELF file: ", argv[1]);
  const std::uint64_t phoff = Le(elf, 0x20, 8);
  const std::uint64_t phentsize = Le(elf, 0x36, 2);
  const std::uint64_t phnum = Le(elf, 0x38, 2);
  // Starts at the end of the program header table, so the cut keeps the table even if no segment
  // covers it.
  std::uint64_t end = phoff + phentsize * phnum;
  if (phentsize < 56 || end > elf.size()) return Fail("bad program headers in ", argv[1]);
  for (std::uint64_t i = 0; i < phnum; ++i) {
    const size_t ph = static_cast<size_t>(phoff + i * phentsize);
    // File offset plus size in the file. The size in memory can be larger, but zero-filled data
    // takes no bytes here.
    const std::uint64_t segmentEnd = Le(elf, ph + 8, 8) + Le(elf, ph + 0x20, 8);
    if (segmentEnd > end) end = segmentEnd;
  }
  // Without this check the resize below would lengthen a truncated program with zeros instead of
  // failing.
  if (end > elf.size()) return Fail("a segment lies beyond the end of ", argv[1]);

  const size_t linked = elf.size();
  elf.resize(static_cast<size_t>(end));
  // The section header table is no longer part of the image, so the ELF header must not point to
  // it.
  PutLe(elf, 0x28, 8, 0);  // e_shoff
  PutLe(elf, 0x3a, 2, 0);  // e_shentsize
  PutLe(elf, 0x3c, 2, 0);  // e_shnum
  PutLe(elf, 0x3e, 2, 0);  // e_shstrndx

  if (elf.size() > limit) {
    fprintf(stderr,
            "sfxstub: the stub program is %zu bytes, %zu more than the archive offset %zu.\n"
            "It no longer fits: make the stub smaller, or change kSfxArchiveOffset in\n"
            "core/sfx_layout.h (which changes the layout of every self-decrypting file).\n",
            elf.size(), elf.size() - limit, limit);
    return 1;
  }
  printf("sfxstub: %zu bytes before padding (%zu as linked), %zu bytes to spare\n", elf.size(),
         linked, limit - elf.size());
  char report[64];
  const int reportLength = snprintf(report, sizeof report, "%zu\n", elf.size());
  if (!WriteAll(argv[4], report, static_cast<size_t>(reportLength)))
    return Fail("cannot write ", argv[4]);

  // An archive appended to the image then starts at exactly limit.
  elf.resize(limit, 0);
  std::vector<char> tmpPath(argv[2], argv[2] + strlen(argv[2]));
  const char suffix[] = ".tmp";
  // sizeof suffix counts the NUL, which ends the path; the bytes copied from argv[2] have none.
  tmpPath.insert(tmpPath.end(), suffix, suffix + sizeof suffix);
  // The image gets its final name only when it is complete and executable, so a failed write
  // leaves no partial image under argv[2].
  if (!WriteAll(tmpPath.data(), elf.data(), elf.size()) || chmod(tmpPath.data(), 0755) != 0 ||
      rename(tmpPath.data(), argv[2]) != 0) {
    remove(tmpPath.data());
    return Fail("cannot write ", argv[2]);
  }
  return 0;
}
