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

// The ELF identification, and an object type of executable (2) or shared
// object (3, which position-independent programs are), in the byte order
// the identification names.
bool IsElfProgram(const ReadAt& read) {
  unsigned char head[18];
  if (!read(0, head, sizeof head)) return false;
  if (std::memcmp(head,
                  "\x7f"
                  "ELF",
                  4) != 0)
    return false;
  unsigned type = 0;
  if (head[5] == 1) {
    type = head[16] | (head[17] << 8);
  } else if (head[5] == 2) {
    type = (head[16] << 8) | head[17];
  } else {
    return false;
  }
  return type == 2 || type == 3;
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
    return {IsElfProgram(read) ? ExecutableType::kLinuxProgram : ExecutableType::kNotExecutable,
            {}};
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
