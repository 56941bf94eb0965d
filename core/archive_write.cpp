/*
 * Builds an archive by appending. WriteMember first puts down a header with zero size and CRC,
 * streams the stored data behind it, then goes back and overwrites that header with what the copy
 * counted. Both headers must have the same length, or the second would not end where the data
 * begins.
 */
#include "core/archive_write.h"

#include <unistd.h>

#include "core/member_crc.h"

namespace {

// Copies the stored data after the placeholder header, counting its bytes and
// running the CRC.
WriteStatus CopyStoredData(FdFile& archive, FdFile& storedData, std::size_t chunkSize,
                           std::uint32_t& count, std::uint16_t& crc) {
  unsigned char buffer[kKvx32ChunkSize];
  // A chunk size of 0 would make the first read return 0 and pass for the end of the data.
  if (chunkSize == 0 || chunkSize > sizeof buffer) chunkSize = sizeof buffer;
  MemberCrc sum;
  std::uint64_t total = 0;
  for (;;) {
    std::int64_t got = storedData.Read(buffer, chunkSize);
    if (got < 0) return WriteStatus::kReadFailed;
    if (got == 0) break;
    total += static_cast<std::uint64_t>(got);
    // The 64-bit total is tested before the write, so it cannot wrap and the cast to count loses
    // nothing.
    if (total > 0xFFFFFFFFu) return WriteStatus::kStoredTooLarge;
    sum.Update(buffer, static_cast<std::size_t>(got));
    if (!archive.WriteAll(buffer, static_cast<std::size_t>(got))) return WriteStatus::kWriteFailed;
  }
  count = static_cast<std::uint32_t>(total);
  crc = sum.value();
  return WriteStatus::kOk;
}

}  // namespace

WriteStatus WriteMember(FdFile& archive, FdFile& storedData, CipherMethod method,
                        std::string_view memberName, std::uint32_t fileTime,
                        std::size_t chunkSize) {
  EntryHeader header;
  // The name is checked here, while the archive is still untouched.
  if (!header.Build(method, memberName, 0, 0, 0)) return WriteStatus::kNameInvalid;
  // Refuse oversized data before anything is written, when the size is known.
  std::int64_t dataSize = storedData.Size();
  // A negative size passes this test; the running total in CopyStoredData then enforces the limit.
  if (dataSize > static_cast<std::int64_t>(0xFFFFFFFFu)) return WriteStatus::kStoredTooLarge;
  if (storedData.Seek(0, SEEK_SET) != 0) return WriteStatus::kReadFailed;

  std::int64_t start = archive.Tell();
  if (start < 0) return WriteStatus::kWriteFailed;
  if (!archive.WriteAll(header.rawBytes(), header.rawSize())) {
    archive.Truncate(start);
    return WriteStatus::kWriteFailed;
  }

  std::uint32_t count = 0;
  std::uint16_t crc = 0;
  WriteStatus status = CopyStoredData(archive, storedData, chunkSize, count, crc);
  if (status == WriteStatus::kOk) {
    header.Build(method, memberName, fileTime, count, crc);
    std::int64_t end = archive.Tell();
    // The end is noted before seeking back and restored afterwards; otherwise the next member
    // would overwrite this one's stored data.
    if (end < 0 || archive.Seek(start, SEEK_SET) != start ||
        !archive.WriteAll(header.rawBytes(), header.rawSize()) ||
        archive.Seek(end, SEEK_SET) != end) {
      status = WriteStatus::kWriteFailed;
    }
  }
  if (status != WriteStatus::kOk) {
    // Leave no half member behind.
    archive.Truncate(start);
    archive.Seek(start, SEEK_SET);
  }
  return status;
}

bool WriteEndMarker(FdFile& archive) {
  const unsigned char marker = 0;
  return archive.WriteAll(&marker, 1);
}

CopyStatus CopyMemberUnchanged(const EntryHeader& header, FdFile& source, FdFile& destination,
                               TransformObserver* observer) {
  if (!destination.WriteAll(header.rawBytes(), header.rawSize())) return CopyStatus::kWriteFailed;
  // No CRC is asked for, as the header has already gone out as read.
  return CopyMemberOut(source, header.storedSize(), destination, nullptr, observer);
}
