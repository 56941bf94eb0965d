#include "core/transfer_buffer.h"

#include <string.h>

#include <cstdlib>

#include "base/wipe_bytes.h"

namespace {

void* DefaultAllocate(std::size_t size) { return std::malloc(size); }
void DefaultRelease(void* block) { std::free(block); }

TransferAllocator gAllocator = {DefaultAllocate, DefaultRelease};

}  // namespace

TransferAllocator SetTransferAllocator(const TransferAllocator* allocator) {
  TransferAllocator old = gAllocator;
  gAllocator = allocator ? *allocator : TransferAllocator{DefaultAllocate, DefaultRelease};
  return old;
}

TransferBuffer::TransferBuffer(const std::size_t* sizes, std::size_t count) {
  for (std::size_t i = 0; i < count && !data_; ++i) {
    data_ = static_cast<unsigned char*>(gAllocator.allocate(sizes[i]));
    if (data_) size_ = sizes[i];
  }
  // Released by the allocator that gave it, even if another is installed meanwhile.
  release_ = gAllocator.release;
}

TransferBuffer::~TransferBuffer() {
  if (data_) {
    // The buffer held file contents in the clear.
    WipeBytes(data_, tracked_ ? used_ : size_);
    release_(data_);
  }
}
