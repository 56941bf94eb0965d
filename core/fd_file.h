#pragma once
#include <cstddef>
#include <cstdint>

// Owner of one open POSIX file descriptor. Callers open the file themselves
// and hand the descriptor over; the destructor closes it. Move-only.
class FdFile {
 public:
  FdFile() = default;
  explicit FdFile(int fd) : fd_(fd) {}
  ~FdFile() { Close(); }
  FdFile(FdFile&& other) noexcept : fd_(other.Release()) {}
  FdFile& operator=(FdFile&& other) noexcept;
  FdFile(const FdFile&) = delete;
  FdFile& operator=(const FdFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  // Gives up ownership without closing.
  int Release();
  // Closes the descriptor; false when close reported an error.
  bool Close();

  // Reads until count bytes are in or the file ends; retries on EINTR.
  // Returns the number of bytes read (short only at end of file), -1 on error.
  std::int64_t Read(void* buffer, std::size_t count);
  // Writes all count bytes; false on any error or short write.
  bool WriteAll(const void* buffer, std::size_t count);
  // lseek; returns the new offset or -1.
  std::int64_t Seek(std::int64_t offset, int whence);
  std::int64_t Tell();
  // Writes all count bytes at an absolute offset without moving the file
  // position; false on any error or short write.
  bool WriteAllAt(std::int64_t offset, const void* buffer, std::size_t count);
  // Reads at an absolute offset without moving the file position.
  std::int64_t ReadAt(std::int64_t offset, void* buffer, std::size_t count);
  // Size of the open file, -1 on error.
  std::int64_t Size();
  bool Truncate(std::int64_t length);
  // Starts writing the dirty pages of a range to the disk without waiting
  // (a hint: where the system cannot, nothing happens).
  void StartWriteback(std::int64_t offset, std::uint64_t count);

 private:
  int fd_ = -1;
};
