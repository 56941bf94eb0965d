#pragma once
#include <cstddef>

// Memory for the transforms' transfer buffers. Replaceable so that tests can
// make allocation fail; the default is malloc/free.
struct TransferAllocator {
  void* (*allocate)(std::size_t size);
  void (*release)(void* block);
};
// Installs an allocator (nullptr restores the default); returns the old one.
TransferAllocator SetTransferAllocator(const TransferAllocator* allocator);

// A buffer of the first size of sizes[] that can be had, wiped and released
// on scope exit. data() is nullptr when none could be had.
class TransferBuffer {
 public:
  TransferBuffer(const std::size_t* sizes, std::size_t count);
  ~TransferBuffer();
  TransferBuffer(const TransferBuffer&) = delete;
  TransferBuffer& operator=(const TransferBuffer&) = delete;

  unsigned char* data() const { return data_; }
  std::size_t size() const { return size_; }
  // Records that the first count bytes were filled. A buffer whose user
  // marks what it fills has only that wiped at the end (a large buffer a
  // small file used then costs no more than it); any other is wiped whole.
  void MarkUsed(std::size_t count) {
    tracked_ = true;
    if (count > used_) used_ = count < size_ ? count : size_;
  }

 private:
  unsigned char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t used_ = 0;
  bool tracked_ = false;
  void (*release_)(void*) = nullptr;
};
