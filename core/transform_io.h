#pragma once
#include <cstddef>
#include <cstdint>

#include "core/fd_file.h"

class MemberCrc;

// Where a transform reads: a file from its current position to its end, or a
// region of it (from offset, at most limit bytes) read positionally, so that
// the file position stays where it was. The stored data of an archive member
// is such a region.
class TransformSource {
 public:
  explicit TransformSource(FdFile& file) : file_(file) {}
  TransformSource(FdFile& file, std::int64_t offset, std::int64_t limit)
      : file_(file), offset_(offset), left_(limit) {}

  // As FdFile::Read: count bytes unless the region or the file ends first.
  std::int64_t Read(void* buffer, std::size_t count);
  // The bytes left to read as the file stands now: the region's rest, or
  // from the file position to its end; -1 when the file cannot tell.
  std::int64_t Left() const;
  // What is left of the region as given, without asking the file; 0 for a
  // file read to its end.
  std::int64_t RegionLeft() const { return left_ > 0 ? left_ : 0; }
  // Reads no more than count bytes from here on.
  void Limit(std::int64_t count) {
    if (left_ < 0 || left_ > count) left_ = count;
  }
  // Whether a read failed, so that a caller can tell a failed read of a
  // transform from a failed write.
  bool readFailed() const { return readFailed_; }

 private:
  FdFile& file_;
  std::int64_t offset_ = -1;  // -1: at the file position
  std::int64_t left_ = -1;    // -1: to the file's end
  bool readFailed_ = false;
};

// Where a transform writes: a file at its position, or positionally from a
// given offset. When crc is given, every byte written runs through it.
class TransformSink {
 public:
  explicit TransformSink(FdFile& file, MemberCrc* crc = nullptr) : file_(file), crc_(crc) {}
  TransformSink(FdFile& file, std::int64_t offset, MemberCrc* crc)
      : file_(file), crc_(crc), offset_(offset) {}

  // All count bytes, or false.
  bool WriteAll(const void* buffer, std::size_t count);
  // The same for bytes whose MemberCrc the caller has computed already.
  bool WriteAllWithCrc(const void* buffer, std::size_t count, std::uint16_t crcOfBytes);
  // Whether the bytes written run through a MemberCrc.
  bool keepsCrc() const { return crc_ != nullptr; }
  // Starts writing what was written since the last call to the disk, without
  // waiting for it, so that a final flush finds little left to do.
  void StartWriteback();
  std::uint64_t written() const { return written_; }
  // Whether a write failed (a transform's I/O error was the destination's).
  bool failed() const { return failed_; }

 private:
  FdFile& file_;
  MemberCrc* crc_;
  std::int64_t offset_ = -1;  // -1: at the file position
  std::uint64_t written_ = 0;
  std::uint64_t writebackFrom_ = 0;  // of written_
  bool failed_ = false;
};
