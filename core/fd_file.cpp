#include "core/fd_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads until count bytes are in or the file ends, retrying on EINTR; at the
// file position when offset is negative, else at offset without moving it.
std::int64_t ReadFully(int fd, void* buffer, std::size_t count, std::int64_t offset) {
  auto* out = static_cast<unsigned char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    // Each round asks only for what is missing: after 100 of 4096 bytes, the next call wants 3996
    // bytes, placed 100 further on.
    ssize_t got = offset < 0
                      ? ::read(fd, out + done, count - done)
                      : ::pread(fd, out + done, count - done,
                                static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
    if (got < 0) {
      if (errno == EINTR) continue;
      // Bytes already read are not reported, though the file position may have passed them.
      return -1;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<std::int64_t>(done);
}

// Writes all count bytes, retrying on EINTR; at the file position when offset
// is negative, else at offset without moving it.
bool WriteFully(int fd, const void* buffer, std::size_t count, std::int64_t offset) {
  const auto* in = static_cast<const unsigned char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    ssize_t put = offset < 0
                      ? ::write(fd, in + done, count - done)
                      : ::pwrite(fd, in + done, count - done,
                                 static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // No progress counts as failure, since retrying could loop forever.
    if (put == 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}

}  // namespace

FdFile& FdFile::operator=(FdFile&& other) noexcept {
  // Without this test, self-assignment would close the descriptor it is meant to keep.
  if (this != &other) {
    Close();
    fd_ = other.Release();
  }
  return *this;
}

int FdFile::Release() {
  int fd = fd_;
  fd_ = -1;
  return fd;
}

bool FdFile::Close() {
  if (fd_ < 0) return true;
  int rc = ::close(fd_);
  // Forgotten even after an error: Linux has released the number by then, and another open may
  // already have it.
  fd_ = -1;
  return rc == 0;
}

std::int64_t FdFile::Read(void* buffer, std::size_t count) {
  return ReadFully(fd_, buffer, count, -1);
}

bool FdFile::WriteAll(const void* buffer, std::size_t count) {
  return WriteFully(fd_, buffer, count, -1);
}

bool FdFile::WriteAllAt(std::int64_t offset, const void* buffer, std::size_t count) {
  // The offset must not be negative, or the write would go to the file position.
  return WriteFully(fd_, buffer, count, offset);
}

std::int64_t FdFile::Seek(std::int64_t offset, int whence) {
  return ::lseek(fd_, static_cast<off_t>(offset), whence);
}

std::int64_t FdFile::Tell() { return ::lseek(fd_, 0, SEEK_CUR); }

std::int64_t FdFile::ReadAt(std::int64_t offset, void* buffer, std::size_t count) {
  return ReadFully(fd_, buffer, count, offset);
}

std::int64_t FdFile::Size() {
  struct stat st;
  if (::fstat(fd_, &st) != 0) return -1;
  return st.st_size;
}

void FdFile::StartWriteback(std::int64_t offset, std::uint64_t count) {
#ifdef SYNC_FILE_RANGE_WRITE
  (void)::sync_file_range(fd_, static_cast<off_t>(offset), static_cast<off_t>(count),
                          SYNC_FILE_RANGE_WRITE);
#else
  (void)offset;
  (void)count;
#endif
}

bool FdFile::Truncate(std::int64_t length) {
  // The file position stays where it was, possibly beyond the new end, so EncryptMember seeks back
  // afterwards.
  return ::ftruncate(fd_, static_cast<off_t>(length)) == 0;
}
