// Build tool: turns the linked stub into the stub image. The program's
// memory image is compressed and put behind the loader, which unpacks it when
// the stub starts; the result is padded with zero bytes to exactly the
// archive offset, and the build fails when it no longer fits.
//
//   stub_pack <loader> <program> <image out> <image size> <size report out>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sfxstub/pack/elf_file.h"
#include "sfxstub/pack/pack_image.h"
#include "sfxstub/pack/unpack.h"

namespace {

constexpr std::uint64_t kPage = 4096;
constexpr std::uint32_t kInterpreterSegment = 3, kDynamicSegment = 2, kThreadSegment = 7;

std::uint64_t PageUp(std::uint64_t v) { return (v + kPage - 1) & ~(kPage - 1); }

int Fail(const std::string& message) {
  fprintf(stderr, "stub_pack: %s\n", message.c_str());
  return 1;
}

bool WriteAll(const char* path, const void* data, size_t size) {
  FILE* f = fopen(path, "wb");
  if (!f) return false;
  const bool ok = fwrite(data, 1, size, f) == size;
  return fclose(f) == 0 && ok;
}

// The program's loadable bytes at their addresses, from the first segment's
// start to the last one's file end, and where it goes.
bool BuildImage(const ElfFile& program, pack::Header& header, std::vector<unsigned char>& image,
                std::string& error) {
  std::vector<ElfSegment> loads;
  for (const ElfSegment& s : program.segments) {
    if (s.type == kInterpreterSegment || s.type == kDynamicSegment || s.type == kThreadSegment) {
      error = "the program has an interpreter, dynamic links or thread-local data";
      return false;
    }
    if (s.type == kLoadSegment) loads.push_back(s);
  }
  if (loads.empty() || !(loads.front().flags & kExecutable) || loads.front().offset != 0) {
    error = "the program's first segment is not its code with its headers";
    return false;
  }
  header.entry = program.entry;
  header.imageStart = loads.front().address;
  header.branchEnd = loads.front().address + loads.front().fileSize;
  std::uint64_t fileEnd = 0;
  for (const ElfSegment& s : loads) {
    if (s.address < header.imageStart) {
      error = "the program's segments are not in address order";
      return false;
    }
    if (s.flags & kExecutable) header.textEnd = PageUp(s.address + s.memorySize);
    fileEnd = std::max(fileEnd, s.address + s.fileSize);
    header.mapEnd = std::max(header.mapEnd, PageUp(s.address + s.memorySize));
  }
  for (const ElfSegment& s : loads) {
    if ((s.flags & kWritable) && s.address < header.textEnd) {
      error = "a writable segment shares a page with code";
      return false;
    }
  }
  header.imageBytes = fileEnd - header.imageStart;
  image.assign(header.imageBytes, 0);
  for (const ElfSegment& s : loads) {
    memcpy(image.data() + (s.address - header.imageStart), program.bytes.data() + s.offset,
           s.fileSize);
  }
  // The program never reads its own headers; zero, they pack to nothing.
  memset(image.data(), 0, program.headersEnd);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) return Fail("usage: stub_pack <loader> <program> <out> <size> <report>");
  const size_t limit = strtoul(argv[4], nullptr, 10);
  std::string error;
  ElfFile loader, program;
  if (!loader.Read(argv[1], error) || !program.Read(argv[2], error)) return Fail(error);

  pack::Header header{};
  std::vector<unsigned char> image;
  if (!BuildImage(program, header, image, error)) return Fail(error + ": " + argv[2]);
  const std::vector<unsigned char> plain = image;
  pack::ConvertBranches(image.data(), header.branchEnd - header.imageStart, true);
  const std::vector<unsigned char> stream = PackImage(image.data(), image.size());
  {
    // The loader's own unpacking must give the program back.
    std::vector<unsigned char> back(image.size() + 16);
    pack::Model model;
    pack::Unpack(stream.data(), back.data(), image.size(), model);
    pack::ConvertBranches(back.data(), header.branchEnd - header.imageStart, false);
    if (memcmp(back.data(), plain.data(), plain.size()) != 0) {
      return Fail("the packed image does not unpack to the program");
    }
  }

  // The loader: one segment of code and constants, the payload at its _end.
  const ElfSegment* code = nullptr;
  for (const ElfSegment& s : loader.segments) {
    if (s.type != kLoadSegment) continue;
    if (code || s.fileSize != s.memorySize || (s.flags & kWritable)) {
      return Fail(std::string("the loader must be one read-only segment: ") + argv[1]);
    }
    code = &s;
  }
  if (!code || code->offset != 0) {
    return Fail(std::string("the loader's segment does not start with its headers: ") + argv[1]);
  }
  // Behind the loader's bytes: the stream, then the header, which ends the
  // segment; both at 8-byte steps.
  std::vector<unsigned char> out(loader.bytes.begin(),
                                 loader.bytes.begin() + static_cast<long>(code->fileSize));
  out.resize((out.size() + 7) & ~size_t{7}, 0);
  header.streamStart = code->address + out.size();
  out.insert(out.end(), stream.begin(), stream.end());
  out.resize((out.size() + 7) & ~size_t{7}, 0);
  const auto* headerBytes = reinterpret_cast<const unsigned char*>(&header);
  out.insert(out.end(), headerBytes, headerBytes + sizeof header);
  const std::uint64_t segmentSize = out.size() - code->offset;
  if (code->address < header.mapEnd &&
      code->address + segmentSize > (header.imageStart & ~(kPage - 1))) {
    return Fail("the loader lies where the program goes");
  }
  loader.bytes = out;
  PutLe(loader.bytes, code->headerAt + 0x20, 8, segmentSize);
  PutLe(loader.bytes, code->headerAt + 0x28, 8, segmentSize);
  loader.DropSections();
  out = loader.bytes;

  if (out.size() > limit) {
    fprintf(stderr,
            "sfxstub: the stub program is %zu bytes, %zu more than the archive offset %zu.\n"
            "It no longer fits: make the stub smaller, or change kSfxArchiveOffset in\n"
            "core/sfx_layout.h (which changes the layout of every self-decrypting file).\n",
            out.size(), out.size() - limit, limit);
    return 1;
  }
  printf("sfxstub: %zu bytes before padding (%zu unpacked), %zu bytes to spare\n", out.size(),
         plain.size(), limit - out.size());
  char report[64];
  const int reportLength = snprintf(report, sizeof report, "%zu\n", out.size());
  if (!WriteAll(argv[5], report, static_cast<size_t>(reportLength))) {
    return Fail(std::string("cannot write ") + argv[5]);
  }

  out.resize(limit, 0);
  const std::string temporary = std::string(argv[3]) + ".tmp";
  if (!WriteAll(temporary.c_str(), out.data(), out.size()) || chmod(temporary.c_str(), 0755) != 0 ||
      rename(temporary.c_str(), argv[3]) != 0) {
    remove(temporary.c_str());
    return Fail(std::string("cannot write ") + argv[3]);
  }
  return 0;
}
