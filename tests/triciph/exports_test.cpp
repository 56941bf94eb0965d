// The shared library as a loader sees it: exactly the block service's names,
// each one working.
#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// Both tests use this set: one compares it with the symbol table, the other looks each name up in
// the loaded library. A change to the exports has to be made here too.
const std::set<std::string> kExports = {
    "DesSetKey1",       "DesSetKey2",       "DesSetKey3",      "DesEncrypt1", "DesEncrypt2",
    "DesEncrypt3",      "DesDecrypt1",      "DesDecrypt2",     "DesDecrypt3", "DesPrepareSchedules",
    "DesWipeSchedules", "DesEncryptBlocks", "DesDecryptBlocks"};

template <typename T>
T ReadAt(const std::vector<char>& file, std::size_t offset) {
  // A read that would pass the end of the file gives all zero bytes. A zero header then fails the
  // magic check, and a zero section header is not SHT_DYNSYM, so it is skipped. The copy also
  // avoids unaligned access.
  T value{};
  if (offset + sizeof(T) <= file.size()) std::memcpy(&value, file.data() + offset, sizeof(T));
  return value;
}

// Names of the defined global and weak symbols of an ELF64 file's dynamic
// symbol table.
std::set<std::string> DefinedDynamicSymbols(const char* path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> file((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
  std::set<std::string> names;
  const auto header = ReadAt<Elf64_Ehdr>(file, 0);
  // A file that can't be opened reads as empty and ends here with no names, which fails the
  // comparison with kExports.
  if (file.size() < sizeof header || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
    return names;
  }
  for (unsigned i = 0; i < header.e_shnum; ++i) {
    const auto section = ReadAt<Elf64_Shdr>(file, header.e_shoff + i * header.e_shentsize);
    if (section.sh_type != SHT_DYNSYM) continue;
    // For a dynamic symbol table, sh_link is the section index of the string table that holds its
    // names.
    const auto strings =
        ReadAt<Elf64_Shdr>(file, header.e_shoff + section.sh_link * header.e_shentsize);
    // Only whole entries are read: with 24-byte entries, a size of 50 gives those at 0 and 24.
    for (std::size_t at = 0; at + sizeof(Elf64_Sym) <= section.sh_size; at += sizeof(Elf64_Sym)) {
      const auto symbol = ReadAt<Elf64_Sym>(file, section.sh_offset + at);
      const unsigned bind = ELF64_ST_BIND(symbol.st_info);
      // Undefined symbols are what the library imports, and local ones can't be found by a loader,
      // so neither counts as an export.
      if (symbol.st_shndx == SHN_UNDEF || (bind != STB_GLOBAL && bind != STB_WEAK)) continue;
      const std::size_t nameAt = strings.sh_offset + symbol.st_name;
      if (nameAt >= file.size()) continue;
      // The length is bounded by the end of the file, in case the name has no terminating zero.
      names.insert(
          std::string(file.data() + nameAt, strnlen(file.data() + nameAt, file.size() - nameAt)));
    }
  }
  return names;
}

// Comparing whole sets catches a missing name as well as a helper symbol that became visible by
// accident.
TEST(TriciphLibrary, ExportsExactlyTheBlockService) {
  EXPECT_EQ(DefinedDynamicSymbols(KRYVOX_TRICIPH_SO), kExports);
}

TEST(TriciphLibrary, LoadedExportsEncryptAndDecrypt) {
  // RTLD_NOW resolves every undefined function at load, so an unmet dependency fails here and not
  // at a later call.
  void* library = dlopen(KRYVOX_TRICIPH_SO, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  for (const std::string& name : kExports) {
    EXPECT_NE(dlsym(library, name.c_str()), nullptr) << name;
  }
  using SetKey = void (*)(const unsigned char*);
  using Block = void (*)(const unsigned char*, unsigned char*);
  // Schedules are opaque here: room for three of 32 words each.
  struct Schedules {
    unsigned words[3][32];
  };
  using Prepare = int (*)(int, const unsigned char*, Schedules*);
  using Blocks = int (*)(const Schedules*, int, unsigned char*, size_t);
  const auto prepare = reinterpret_cast<Prepare>(dlsym(library, "DesPrepareSchedules"));
  const auto setKey1 = reinterpret_cast<SetKey>(dlsym(library, "DesSetKey1"));
  const auto encrypt1 = reinterpret_cast<Block>(dlsym(library, "DesEncrypt1"));
  const auto decrypt1 = reinterpret_cast<Block>(dlsym(library, "DesDecrypt1"));
  const auto encryptBlocks = reinterpret_cast<Blocks>(dlsym(library, "DesEncryptBlocks"));
  ASSERT_TRUE(setKey1 && encrypt1 && decrypt1 && prepare && encryptBlocks);

  const unsigned char key[8] = {0x13, 0x34, 0x57, 0x79, 0x9B, 0xBC, 0xDF, 0xF1};
  const unsigned char plain[8] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
  const unsigned char cipher[8] = {0x85, 0xE8, 0x13, 0x54, 0x0F, 0x0A, 0xB4, 0x05};
  unsigned char out[8];
  setKey1(key);
  encrypt1(plain, out);
  EXPECT_EQ(0, std::memcmp(out, cipher, 8));
  decrypt1(cipher, out);
  EXPECT_EQ(0, std::memcmp(out, plain, 8));
  // The blocks call works in place, so its input is put back first; this check then doesn't depend
  // on decrypt1 having worked.
  std::memcpy(out, plain, 8);
  Schedules schedules;
  ASSERT_EQ(prepare(1, key, &schedules), 0);
  EXPECT_EQ(encryptBlocks(&schedules, 1, out, 1), 0);
  EXPECT_EQ(0, std::memcmp(out, cipher, 8));
  // An unknown variant is refused, never passed through as plain text.
  EXPECT_EQ(encryptBlocks(&schedules, 4, out, 1), -1);
  dlclose(library);
}

}  // namespace
