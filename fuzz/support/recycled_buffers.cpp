#include "fuzz/support/recycled_buffers.h"

#include <sanitizer/asan_interface.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/transfer_buffer.h"
#include "fuzz/support/fuzz_scratch.h"

namespace {

struct Block {
  void* data = nullptr;
  std::size_t size = 0;
  bool held = false;
};

// Enough for the buffers alive at one time (a decryption holds two), of the
// few sizes the transforms ask for.
constexpr int kBlocks = 8;
Block gBlocks[kBlocks];

// Fresh heap memory starts with the allocator's fill bytes, not with what
// the last holder left; a recycled block starts the same way.
constexpr unsigned char kFillByte = 0xbe;
constexpr std::size_t kFillBytes = 4096;

// Inputs are a few KiB, so a transform reads each member whole with any
// buffer it can be given. Larger requests are declined and the transforms
// take their next smaller size: the same reads of the same bytes, without
// unpoisoning and poisoning megabytes of shadow for every member.
constexpr std::size_t kLargestBlock = 65536;

void* Allocate(std::size_t size) {
  if (size > kLargestBlock) return nullptr;
  for (Block& block : gBlocks) {
    if (block.data == nullptr || block.held || block.size != size) continue;
    ASAN_UNPOISON_MEMORY_REGION(block.data, size);
    std::memset(block.data, kFillByte, size < kFillBytes ? size : kFillBytes);
    block.held = true;
    return block.data;
  }
  void* data = std::malloc(size);
  if (data == nullptr) return nullptr;
  for (Block& block : gBlocks) {
    if (block.data != nullptr) continue;
    block = {data, size, true};
    break;
  }
  return data;
}

void Release(void* data) {
  for (Block& block : gBlocks) {
    if (block.data != data) continue;
    if (!block.held) FuzzFailure("a transfer buffer was released twice", "");
    block.held = false;
    ASAN_POISON_MEMORY_REGION(block.data, block.size);
    return;
  }
  std::free(data);  // taken when every slot was in use
}

}  // namespace

void RecycleTransferBuffers() {
  static const bool installed = [] {
    const TransferAllocator recycled = {Allocate, Release};
    SetTransferAllocator(&recycled);
    return true;
  }();
  (void)installed;
}
