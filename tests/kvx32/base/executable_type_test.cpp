// What the file information dialog says a file is, from the file's header.
#include "kvx32/base/executable_type.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/kvx32/base/program_fixtures.h"
#include "tests/support/file_helpers.h"
#include "tests/support/scratch_dir.h"

namespace {

using namespace program_fixtures;

// Takes the string's own length, so the file contents carry no terminating zero.
Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

std::uint32_t Swapped16(std::uint32_t v) { return ((v & 0xFF) << 8) | (v >> 8); }

// A 64-bit ELF header; with interpreter, one program header of type
// PT_INTERP after an ordinary one; programHeaders overrides their count.
Bytes Elf(unsigned char byteOrder, unsigned type, bool interpreter = false,
          unsigned programHeaders = 0) {
  Bytes b = Text(
      "\x7f"
      "ELF");
  b.resize(64 + 2 * 56, 0);
  b[4] = 2;
  b[5] = byteOrder;
  const bool big = byteOrder == 2;
  const unsigned count = programHeaders != 0 ? programHeaders : interpreter ? 2 : 1;
  PutWord(b, 16, big ? Swapped16(type) : type);
  b[big ? 39 : 32] = 64;  // the program header table right behind the header
  PutWord(b, 54, big ? Swapped16(56) : 56);
  PutWord(b, 56, big ? Swapped16(count) : count);
  b[big ? 64 : 67] = 1;  // PT_LOAD, whatever the order
  if (interpreter) b[big ? 64 + 56 + 3 : 64 + 56] = 3;
  return b;
}

struct Case {
  const char* what;
  Bytes bytes;
  ExecutableType type;
  std::string description;
};

TEST(ExecutableType, ByHeader) {
  const Bytes dos = DosProgram();
  Bytes pe = WindowsProgram("PE header");
  pe[kNewHeader] = 'P';
  Bytes farNewHeader = WindowsProgram("x");
  PutWord(farNewHeader, kNewHeaderOffset, 0xFFFF);
  Bytes farTable = WindowsProgram("x");
  PutDword(farTable, kTableOffset, 0xFFFFFFFFu);
  Bytes longLength = WindowsProgram("short");
  longLength[128] = 200;  // claims 200 characters, the file ends after 6

  const Case cases[] = {
      {"empty file", {}, ExecutableType::kNotExecutable, ""},
      {"text", Text("Hello, world\n"), ExecutableType::kNotExecutable, ""},
      {"one M", Text("M"), ExecutableType::kNotExecutable, ""},
      {"MZ alone", Text("MZ"), ExecutableType::kDosProgram, ""},
      {"relocations not at 64", dos, ExecutableType::kDosProgram, ""},
      {"description", WindowsProgram("Kryvox fuer Windows"), ExecutableType::kWindowsProgram,
       "Kryvox fuer Windows"},
      {"empty description", WindowsProgram(""), ExecutableType::kWindowsProgram, ""},
      {"byte 127 is printable", WindowsProgram("A\x7f"), ExecutableType::kWindowsProgram, "A\x7f"},
      {"byte above 127",
       WindowsProgram("Gr\xfc\xdf"
                      "e"),
       ExecutableType::kWindowsNoDescription, ""},
      {"control character", WindowsProgram("A\tB"), ExecutableType::kWindowsNoDescription, ""},
      {"header cut before offset 60", Truncated(WindowsProgram("x"), 61),
       ExecutableType::kWindowsNoDescription, ""},
      {"header cut inside the new header", Truncated(WindowsProgram("x"), 100),
       ExecutableType::kWindowsNoDescription, ""},
      {"new header beyond the end", farNewHeader, ExecutableType::kWindowsNoDescription, ""},
      {"table beyond the end", farTable, ExecutableType::kWindowsNoDescription, ""},
      {"description longer than the file", longLength, ExecutableType::kWindowsNoDescription, ""},
      {"other new-format header", pe, ExecutableType::kWindowsNoDescription, ""},
      {"ELF program", Elf(1, 2), ExecutableType::kLinuxProgram, ""},
      {"ELF position-independent program", Elf(1, 3, true), ExecutableType::kLinuxProgram, ""},
      {"ELF position-independent program, big-endian", Elf(2, 3, true),
       ExecutableType::kLinuxProgram, ""},
      {"ELF shared library", Elf(1, 3), ExecutableType::kLinuxLibrary, ""},
      {"ELF shared library, big-endian", Elf(2, 3), ExecutableType::kLinuxLibrary, ""},
      {"ELF program headers beyond the end", Elf(1, 3, false, 900), ExecutableType::kLinuxLibrary,
       ""},
      {"ELF object file", Elf(1, 1), ExecutableType::kNotExecutable, ""},
      {"ELF identification alone", Truncated(Elf(1, 2), 8), ExecutableType::kNotExecutable, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ExecutableInfo info = ExecutableTypeOfBytes(c.bytes);
    EXPECT_EQ(info.type, c.type);
    EXPECT_EQ(info.description, c.description);
  }
}

// Returns the path, so that a file can be written and examined in one expression.
std::string Write(const ScratchDir& dir, const std::string& name, const Bytes& bytes) {
  const std::string path = dir / name;
  WriteFile(path, bytes);
  return path;
}

TEST(ExecutableType, OfFiles) {
  ScratchDir dir;
  // A large program keeps its table beyond the first 64 KB.
  EXPECT_EQ(
      ExecutableTypeOfFile(Write(dir, "BIG.EXE", WindowsProgram("Large", 0x12345))).description,
      "Large");
  const ExecutableInfo cut =
      ExecutableTypeOfFile(Write(dir, "CUT.EXE", Truncated(WindowsProgram("Large", 0x12345), 200)));
  EXPECT_EQ(cut.type, ExecutableType::kWindowsNoDescription);
  EXPECT_EQ(ExecutableTypeOfFile(dir / "GONE.EXE").type, ExecutableType::kNotExecutable);
  EXPECT_EQ(ExecutableTypeOfFile(dir.path()).type, ExecutableType::kNotExecutable);
  EXPECT_EQ(ExecutableTypeOfFile("/proc/self/exe").type, ExecutableType::kLinuxProgram);
  EXPECT_EQ(ExecutableTypeOfFile(KRYVOX_TRICIPH_LIBRARY).type, ExecutableType::kLinuxLibrary);
}

}  // namespace
