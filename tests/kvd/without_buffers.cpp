// Linked into a test build of kvd: no transfer buffer can ever be had, as
// when memory runs out, so every DES transform fails for want of memory.
#include <cstddef>

#include "core/transfer_buffer.h"

namespace {

void* NoMemory(std::size_t) { return nullptr; }
void NothingToRelease(void*) {}

// Installed before main runs; the default allocator is constant-initialized,
// so it cannot overwrite this one.
const bool kInstalled = [] {
  const TransferAllocator none = {NoMemory, NothingToRelease};
  SetTransferAllocator(&none);
  return true;
}();

}  // namespace
