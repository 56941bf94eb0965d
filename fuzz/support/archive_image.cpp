/*
 * Repairs archives held as bytes in memory, lists the names in them, and presents them to the
 * reader as a file. One walk over the member headers serves both the repair and the name lookups,
 * so they agree on where each member begins. The repair works on a copy, while the in-memory file
 * is a single descriptor that every call reuses, so a new archive replaces the one before.
 */
#include "fuzz/support/archive_image.h"

#include <sys/mman.h>
#include <unistd.h>

#include "core/entry_header.h"
#include "core/le_bytes.h"
#include "core/member_crc.h"
#include "platform/fs/dos_names.h"

namespace {

// Calls visit(memberOffset, headerLength) for each member header that fits
// in the bytes, in the order a reader meets them.
template <typename Visit>
void WalkMembers(const std::uint8_t* data, std::size_t size, std::size_t start, Visit visit) {
  std::size_t pos = start;
  while (pos < size && data[pos] != 0) {
    // The length byte counts neither itself nor the sum byte after it: a header of length 30 takes
    // 32 bytes, and its data starts at pos + 32.
    const std::size_t length = data[pos];
    if (pos + 2 + length > size) return;
    visit(pos, length);
    const std::uint8_t* header = data + pos + 2;
    std::uint32_t stored = 0;
    // A header too short to hold a stored size counts as having no data, so the next header is
    // looked for right behind it.
    if (length >= kHeaderStoredSizeOffset + 4) stored = LoadLe32(header + kHeaderStoredSizeOffset);
    pos += 2 + length + static_cast<std::size_t>(stored);
  }
}

}  // namespace

std::vector<std::uint8_t> WithSumsRecomputed(const std::uint8_t* data, std::size_t size,
                                             std::size_t start) {
  std::vector<std::uint8_t> out(data, data + size);
  WalkMembers(out.data(), out.size(), start, [&](std::size_t pos, std::size_t length) {
    std::uint8_t* header = out.data() + pos + 2;
    if (length >= kHeaderFixedBytes + 1) {
      header[kHeaderNameLengthOffset] = static_cast<std::uint8_t>(length - kHeaderFixedBytes);
      const std::size_t dataStart = pos + 2 + length;
      std::size_t stored = LoadLe32(header + kHeaderStoredSizeOffset);
      // A damaged size may claim more than is there. The subtraction cannot wrap, because the walk
      // only visits headers that end within the bytes.
      if (stored > out.size() - dataStart) stored = out.size() - dataStart;
      StoreLe16(header + length - 5, MemberCrcUpdate(0, out.data() + dataStart, stored));
    }
    // Comes last, because the name length and the CRC written above lie in the bytes that are
    // summed.
    out[pos + 1] = HeaderSum(header, length);
  });
  return out;
}

std::vector<std::string> MemberNames(const std::uint8_t* data, std::size_t size,
                                     std::size_t start) {
  std::vector<std::string> names;
  WalkMembers(data, size, start, [&](std::size_t pos, std::size_t length) {
    const std::uint8_t* header = data + pos + 2;
    if (length <= kHeaderNameOffset) return;
    std::size_t nameLength = header[kHeaderNameLengthOffset];
    // With 5 bytes left behind the name offset and a claimed length of 200, the name is those 5
    // bytes.
    if (nameLength > length - kHeaderNameOffset) nameLength = length - kHeaderNameOffset;
    names.emplace_back(reinterpret_cast<const char*>(header + kHeaderNameOffset), nameLength);
  });
  return names;
}

std::set<std::string> MemberFileNames(const std::uint8_t* data, std::size_t size,
                                      std::size_t start) {
  std::set<std::string> names;
  for (std::string name : MemberNames(data, size, start)) {
    // A name ends at its first zero byte, and only then is its last component taken: "d\a.txt", a
    // zero byte and "x\y" give "a.txt", not "y".
    name = name.substr(0, name.find('\0'));
    const std::size_t cut = name.find_last_of("\\/");
    if (cut != std::string::npos) name = name.substr(cut + 1);
    char disk[512];
    if (DiskName(name.c_str(), disk, sizeof disk) != nullptr) names.insert(disk);
  }
  return names;
}

int MemoryFile(const std::uint8_t* data, std::size_t size, std::size_t start) {
  static const int fd = memfd_create("archive", MFD_CLOEXEC);
  // The bytes before start were never written while start stays the same, so
  // they still read as zeros; the file is emptied only when it moves.
  static std::size_t lastStart = 0;
  // Going from start 0 to start 100 without emptying the file would leave the old archive in bytes
  // 0 to 99, where zeros are promised.
  if (fd < 0 || (start != lastStart && ftruncate(fd, 0) != 0)) return -1;
  lastStart = start;
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = pwrite(fd, data + done, size - done, static_cast<off_t>(start + done));
    if (n <= 0) return -1;
    done += static_cast<std::size_t>(n);
  }
  // Writing over the last archive keeps its pages; only its longer tail goes.
  if (ftruncate(fd, static_cast<off_t>(start + size)) != 0) return -1;
  // pwrite does not move the file position, which is still where the last reader left it.
  if (lseek(fd, static_cast<off_t>(start), SEEK_SET) < 0) return -1;
  return fd;
}
