#include "core/transform_io.h"

#include "core/member_crc.h"

std::int64_t TransformSource::Read(void* buffer, std::size_t count) {
  if (left_ >= 0 && static_cast<std::uint64_t>(left_) < count) {
    count = static_cast<std::size_t>(left_);
  }
  if (count == 0) return 0;
  const std::int64_t got =
      offset_ < 0 ? file_.Read(buffer, count) : file_.ReadAt(offset_, buffer, count);
  if (got < 0) readFailed_ = true;
  if (got > 0) {
    if (offset_ >= 0) offset_ += got;
    if (left_ >= 0) left_ -= got;
  }
  return got;
}

std::int64_t TransformSource::Left() const {
  const std::int64_t start = offset_ < 0 ? file_.Tell() : offset_;
  const std::int64_t end = file_.Size();
  if (start < 0 || end < 0) return -1;
  const std::int64_t rest = end > start ? end - start : 0;
  return left_ >= 0 && left_ < rest ? left_ : rest;
}

bool TransformSink::WriteAllWithCrc(const void* buffer, std::size_t count,
                                    std::uint16_t crcOfBytes) {
  MemberCrc* crc = crc_;
  crc_ = nullptr;
  const bool ok = WriteAll(buffer, count);
  crc_ = crc;
  if (ok && crc_) crc_->Append(crcOfBytes, count);
  return ok;
}

void TransformSink::StartWriteback() {
  const std::uint64_t count = written_ - writebackFrom_;
  if (count == 0) return;
  const std::int64_t end =
      offset_ < 0 ? file_.Tell() : offset_ + static_cast<std::int64_t>(written_);
  if (end >= 0) file_.StartWriteback(end - static_cast<std::int64_t>(count), count);
  writebackFrom_ = written_;
}

bool TransformSink::WriteAll(const void* buffer, std::size_t count) {
  const bool ok =
      offset_ < 0 ? file_.WriteAll(buffer, count)
                  : file_.WriteAllAt(offset_ + static_cast<std::int64_t>(written_), buffer, count);
  if (!ok) {
    failed_ = true;
    return false;
  }
  // Only blocks written in full reach the checksum and the count.
  if (crc_) crc_->Update(buffer, count);
  written_ += count;
  return true;
}
