#include "core/archive_read.h"

#include <unistd.h>

#include "core/block_workers.h"
#include "core/le_bytes.h"
#include "core/member_crc.h"
#include "core/transfer_buffer.h"
#include "core/transform_pipeline.h"

HeaderStatus ReadNextHeader(FdFile& archive, EntryHeader& header) {
  unsigned char raw[kMaxMemberHeader];
  // Running out of bytes here is damage, not the end: only a zero byte ends an archive.
  if (archive.Read(raw, 1) != 1) return HeaderStatus::kDamaged;
  if (raw[0] == 0) return HeaderStatus::kEnd;
  // The first byte counts neither itself nor the byte after it. For 25, 26 more bytes are read and
  // Assign gets 27.
  std::size_t length = raw[0];
  std::int64_t want = static_cast<std::int64_t>(1 + length);
  if (archive.Read(raw + 1, 1 + length) != want) return HeaderStatus::kDamaged;
  // Assign checks the sum and that the name fits the header, so no field is
  // ever taken from beyond the bytes read.
  if (!header.Assign(raw, 2 + length)) return HeaderStatus::kDamaged;
  return HeaderStatus::kEntry;
}

bool SkipMember(FdFile& archive, std::uint32_t storedSize) {
  return archive.Seek(storedSize, SEEK_CUR) >= 0;
}

bool SkipExtensionChain(FdFile& archive, std::uint16_t extraLength) {
  std::uint16_t length = extraLength;
  while (length != 0) {
    // Only the block's last two bytes matter: skip the rest.
    if (length < 2) return false;
    // A 10-byte block is passed by seeking 8 bytes and reading 2. Length 1 is refused above, as it
    // would seek backwards.
    if (archive.Seek(length - 2, SEEK_CUR) < 0) return false;
    unsigned char next[2];
    if (archive.Read(next, 2) != 2) return false;
    length = LoadLe16(next);
  }
  return true;
}

namespace {

constexpr std::size_t kCopyBufferSizes[] = {1u << 20, 65536};

// Large reads and writes where memory allows: a few system calls per member
// instead of one pair per 8 KiB; the stack buffer serves when memory is short.
class CopyBuffer {
 public:
  CopyBuffer() : large_(kCopyBufferSizes, sizeof kCopyBufferSizes / sizeof kCopyBufferSizes[0]) {}
  // data and size must choose by the same test, or a chunk sized for the large buffer would
  // overrun the 8192-byte fallback.
  unsigned char* data() { return large_.data() ? large_.data() : fallback_; }
  std::size_t size() const { return large_.data() ? large_.size() : sizeof fallback_; }
  void MarkUsed(std::size_t count) { large_.MarkUsed(count); }

 private:
  unsigned char fallback_[8192];
  TransferBuffer large_;
};

}  // namespace

CopyStatus CopyMemberOut(FdFile& archive, std::uint32_t storedSize, FdFile& destination,
                         std::uint16_t* crc, TransformObserver* observer) {
  CopyBuffer copy;
  unsigned char* buffer = copy.data();
  const std::size_t size = copy.size();
  MemberCrc sum;
  TransformCounters counters;
  counters.fileSize = storedSize;
  std::uint32_t left = storedSize;
  while (left > 0) {
    // With the fallback buffer, 20000 bytes go as 8192, 8192 and 3616. The last chunk stops at the
    // member's end, so the next header is not consumed.
    std::size_t chunk = left < size ? left : size;
    std::int64_t got = archive.Read(buffer, chunk);
    copy.MarkUsed(chunk);
    if (got != static_cast<std::int64_t>(chunk)) return CopyStatus::kReadShort;
    sum.Update(buffer, chunk);
    if (!destination.WriteAll(buffer, chunk)) return CopyStatus::kWriteFailed;
    left -= static_cast<std::uint32_t>(chunk);
    counters.fileDone = storedSize - left;
    // The observer is asked after the last chunk too, so kStopped can come with all bytes written.
    // *crc is set only on kOk.
    if (observer && observer->Report(counters)) return CopyStatus::kStopped;
  }
  if (crc) *crc = sum.value();
  return CopyStatus::kOk;
}

namespace {

bool SerialCrcAt(FdFile& archive, std::int64_t offset, std::uint32_t storedSize,
                 std::uint16_t* crc) {
  CopyBuffer copy;
  unsigned char* buffer = copy.data();
  const std::size_t size = copy.size();
  MemberCrc sum;
  for (std::uint32_t left = storedSize; left > 0;) {
    const std::size_t chunk = left < size ? left : size;
    const std::int64_t got = archive.ReadAt(offset, buffer, chunk);
    copy.MarkUsed(chunk);
    if (got != static_cast<std::int64_t>(chunk)) return false;
    sum.Update(buffer, chunk);
    offset += static_cast<std::int64_t>(chunk);
    left -= static_cast<std::uint32_t>(chunk);
  }
  *crc = sum.value();
  return true;
}

#ifdef KRYVOX_TRANSFORM_OVERLAP
// A large member is checked in pieces on several threads, each reading its
// own part; the pieces' CRCs are combined in order.
constexpr std::size_t kCrcUnit = 65536;     // read by each piece at a time
constexpr std::size_t kCrcPieceUnits = 64;  // 4 MiB at least per piece
constexpr std::uint32_t kParallelFrom = 8u << 20;

struct ParallelCrc {
  FdFile& archive;
  std::int64_t offset;
  std::uint32_t storedSize;
  BlockWorkers& workers;
  std::uint16_t pieceCrcs[BlockWorkers::kMaxPieces];
  bool failed = false;

  static void Piece(void* self, std::size_t begin, std::size_t end) {
    auto& run = *static_cast<ParallelCrc*>(self);
    unsigned char buffer[kCrcUnit];
    MemberCrc sum;
    for (std::size_t unit = begin; unit < end; ++unit) {
      const std::uint64_t at = unit * kCrcUnit;
      const std::size_t count = run.storedSize - at < kCrcUnit ? run.storedSize - at : kCrcUnit;
      if (run.archive.ReadAt(run.offset + static_cast<std::int64_t>(at), buffer, count) !=
          static_cast<std::int64_t>(count)) {
        __atomic_store_n(&run.failed, true, __ATOMIC_RELAXED);
        return;
      }
      sum.Update(buffer, count);
    }
    run.pieceCrcs[begin / run.workers.pieceUnits()] = sum.value();
  }
};
#endif

}  // namespace

bool StoredDataCrcAt(FdFile& archive, std::int64_t offset, std::uint32_t storedSize,
                     std::uint16_t* crc) {
#ifdef KRYVOX_TRANSFORM_OVERLAP
  if (storedSize >= kParallelFrom && TransformThreads() > 1) {
    BlockWorkers workers;
    ParallelCrc run{archive, offset, storedSize, workers, {}};
    const std::size_t units = (storedSize + kCrcUnit - 1) / kCrcUnit;
    workers.Run(units, 1, kCrcPieceUnits, ParallelCrc::Piece, &run);
    if (run.failed) return false;
    *crc = MemberCrcOfPieces(run.pieceCrcs, storedSize,
                             std::uint64_t{workers.pieceUnits()} * kCrcUnit);
    return true;
  }
#endif
  return SerialCrcAt(archive, offset, storedSize, crc);
}

bool IsArchiveStart(const unsigned char* bytes, std::size_t count) {
  if (count < 2 + kSignatureLength) return false;
  return IdentifyMethod(bytes + 2).has_value();
}

bool RecognizeArchive(FdFile& file) {
  unsigned char start[2 + kSignatureLength];
  std::int64_t got = file.ReadAt(0, start, sizeof start);
  // A file too short to fill start is simply not an archive.
  return got == static_cast<std::int64_t>(sizeof start) && IsArchiveStart(start, sizeof start);
}
