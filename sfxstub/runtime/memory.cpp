// Memory: every block is its own private mapping with its size in front, so
// that allocation needs no lock and a freed block goes back to the system.
// The stub allocates a few buffers and objects, not many small pieces.
#include <stdlib.h>
#include <sys/mman.h>

#include <new>

#include "sfxstub/runtime/system_call.h"

namespace {

constexpr size_t kHeader = 32;  // keeps every block aligned for AVX2 loads

size_t& BlockSize(void* block) {
  return *reinterpret_cast<size_t*>(static_cast<char*>(block) - kHeader);
}

}  // namespace

extern "C" void* malloc(size_t size) __THROW {
  if (size > (size_t{1} << 46)) return nullptr;
  const long mapping = SystemCall(SYS_mmap, 0, static_cast<long>(size + kHeader),
                                  PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == -1) return nullptr;
  void* block = reinterpret_cast<char*>(mapping) + kHeader;
  BlockSize(block) = size;
  return block;
}

extern "C" void free(void* block) __THROW {
  if (block)
    RawSystemCall(SYS_munmap, Arg(static_cast<char*>(block) - kHeader),
                  static_cast<long>(BlockSize(block) + kHeader));
}

extern "C" void* calloc(size_t count, size_t size) __THROW {
  if (size != 0 && count > static_cast<size_t>(-1) / size) return nullptr;
  return malloc(count * size);  // a fresh mapping is zero
}

extern "C" void* realloc(void* block, size_t size) __THROW {
  void* moved = malloc(size);
  if (moved && block) {
    const size_t old = BlockSize(block);
    __builtin_memcpy(moved, block, old < size ? old : size);
    free(block);
  }
  return moved;
}

// Built without exceptions: a failed new ends the program as an uncaught
// bad_alloc would.
void* operator new(size_t size) {
  void* block = malloc(size);
  if (!block) abort();
  return block;
}
void* operator new[](size_t size) { return operator new(size); }
void operator delete(void* block) noexcept { free(block); }
void operator delete[](void* block) noexcept { free(block); }
void operator delete(void* block, size_t) noexcept { free(block); }
void operator delete[](void* block, size_t) noexcept { free(block); }
