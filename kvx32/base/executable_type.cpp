#include "kvx32/base/executable_type.h"

#include <cstring>
#include <functional>

#include "core/fd_file.h"
#include "platform/fs/file_status.h"

namespace {

// Reads exactly count bytes at offset; false when the file does not hold
// them all.
using ReadAt = std::function<bool(std::uint64_t offset, unsigned char* out, std::size_t count)>;

bool ReadWord(const ReadAt& read, std::uint64_t offset, std::uint32_t* value) {
  unsigned char b[2];
  if (!read(offset, b, sizeof b)) return false;
  *value = b[0] | (b[1] << 8);
  return true;
}

bool ReadDword(const ReadAt& read, std::uint64_t offset, std::uint32_t* value) {
  unsigned char b[4];
  if (!read(offset, b, sizeof b)) return false;
  *value = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
  return true;
}

bool ReadQword(const ReadAt& read, std::uint64_t offset, std::uint64_t* value) {
  std::uint32_t low = 0, high = 0;
  if (!ReadDword(read, offset, &low) || !ReadDword(read, offset + 4, &high)) return false;
  *value = low | (std::uint64_t{high} << 32);
  return true;
}

// A little-endian value read as the ELF identification's byte order says.
std::uint64_t InOrder(std::uint64_t value, unsigned size, bool bigEndian) {
  if (!bigEndian) return value;
  std::uint64_t swapped = 0;
  for (unsigned i = 0; i < size; ++i)
    swapped |= ((value >> (8 * i)) & 0xFF) << (8 * (size - 1 - i));
  return swapped;
}

constexpr unsigned kElfExecutable = 2;
constexpr unsigned kElfShared = 3;
constexpr std::uint32_t kProgramInterpreter = 3;  // PT_INTERP
constexpr unsigned kMaxProgramHeaders = 4096;

// Whether a program header names an interpreter: a shared object that has
// one is a position-independent program, one without is a library.
bool HasInterpreter(const ReadAt& read, bool wide, bool bigEndian) {
  std::uint64_t table = 0;
  std::uint32_t entrySize = 0, count = 0, value = 0;
  if (wide) {
    if (!ReadQword(read, 32, &table)) return false;
    table = InOrder(table, 8, bigEndian);
  } else {
    if (!ReadDword(read, 28, &value)) return false;
    table = InOrder(value, 4, bigEndian);
  }
  if (!ReadWord(read, wide ? 54 : 42, &entrySize) || !ReadWord(read, wide ? 56 : 44, &count))
    return false;
  entrySize = static_cast<std::uint32_t>(InOrder(entrySize, 2, bigEndian));
  count = static_cast<std::uint32_t>(InOrder(count, 2, bigEndian));
  if (entrySize < 4 || count > kMaxProgramHeaders || table > UINT64_MAX / 2) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint32_t type = 0;
    if (!ReadDword(read, table + std::uint64_t{i} * entrySize, &type)) return false;
    if (InOrder(type, 4, bigEndian) == kProgramInterpreter) return true;
  }
  return false;
}

// The ELF identification and an object type of executable or shared
// object, in the byte order the identification names.
ExecutableType ElfType(const ReadAt& read) {
  unsigned char head[18];
  if (!read(0, head, sizeof head)) return ExecutableType::kNotExecutable;
  if (std::memcmp(head,
                  "\x7f"
                  "ELF",
                  4) != 0)
    return ExecutableType::kNotExecutable;
  if ((head[4] != 1 && head[4] != 2) || (head[5] != 1 && head[5] != 2))
    return ExecutableType::kNotExecutable;
  const bool wide = head[4] == 2;
  const bool bigEndian = head[5] == 2;
  const unsigned type = bigEndian ? (head[16] << 8) | head[17] : head[16] | (head[17] << 8);
  if (type == kElfExecutable) return ExecutableType::kLinuxProgram;
  if (type != kElfShared) return ExecutableType::kNotExecutable;
  return HasInterpreter(read, wide, bigEndian) ? ExecutableType::kLinuxProgram
                                               : ExecutableType::kLinuxLibrary;
}

// The module description: the first entry of the non-resident name table,
// a length byte and that many characters.
ExecutableInfo WindowsDescription(const ReadAt& read) {
  const ExecutableInfo none{ExecutableType::kWindowsNoDescription, {}};
  std::uint32_t newHeader = 0;
  if (!ReadWord(read, 60, &newHeader)) return none;
  // Only a new-format header of this kind has the table at 44 bytes into
  // it; other headers hold something else there.
  unsigned char signature[2];
  if (!read(newHeader, signature, sizeof signature) || signature[0] != 'N' || signature[1] != 'E')
    return none;
  // The table's file offset is a 32-bit field: a large program keeps the
  // table beyond the first 64 KB.
  std::uint32_t table = 0;
  if (!ReadDword(read, newHeader + 44u, &table)) return none;
  unsigned char length = 0;
  if (!read(table, &length, 1)) return none;
  ExecutableInfo info{ExecutableType::kWindowsProgram, std::string(length, '\0')};
  if (length > 0 && !read(std::uint64_t{table} + 1,
                          reinterpret_cast<unsigned char*>(info.description.data()), length))
    return none;
  for (unsigned char c : info.description) {
    if (c < 32 || c > 127) return none;
  }
  return info;
}

ExecutableInfo Describe(const ReadAt& read) {
  unsigned char magic[2];
  if (!read(0, magic, sizeof magic) || magic[0] != 'M' || magic[1] != 'Z') {
    return {ElfType(read), {}};
  }
  // The relocation table at 64 marks a header with a new-format part.
  std::uint32_t relocations = 0;
  if (!ReadWord(read, 24, &relocations) || relocations != 64)
    return {ExecutableType::kDosProgram, {}};
  return WindowsDescription(read);
}

}  // namespace

ExecutableInfo ExecutableTypeOfBytes(std::span<const unsigned char> bytes) {
  return Describe([bytes](std::uint64_t offset, unsigned char* out, std::size_t count) {
    if (offset > bytes.size() || count > bytes.size() - offset) return false;
    std::memcpy(out, bytes.data() + offset, count);
    return true;
  });
}

ExecutableInfo ExecutableTypeOfFile(const std::string& path) {
  FdFile file(OpenWithoutBlocking(path.c_str()));
  if (!file.IsOpen() || !IsRegularFileFd(file.fd())) return {};
  return Describe([&file](std::uint64_t offset, unsigned char* out, std::size_t count) {
    if (offset > static_cast<std::uint64_t>(INT64_MAX)) return false;
    return file.ReadAt(static_cast<std::int64_t>(offset), out, count) ==
           static_cast<std::int64_t>(count);
  });
}
