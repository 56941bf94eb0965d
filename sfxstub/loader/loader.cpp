// The packed stub's entry point: unpacks the program image that the packer
// put behind this loader to the addresses it was linked for, makes its code
// executable and jumps to the program's own entry point with the stack as
// the kernel left it.
#include <sys/mman.h>

#include "sfxstub/pack/unpack.h"
#include "sfxstub/runtime/system_call.h"

extern "C" const unsigned char __ehdr_start[];  // the loader's own ELF header

namespace {

constexpr unsigned long kPage = 4096;

// The packer puts the header at the end of the loader's one loaded segment.
const pack::Header& FindHeader() {
  std::uint64_t headers;
  std::uint16_t count;
  __builtin_memcpy(&headers, __ehdr_start + 0x20, sizeof headers);
  __builtin_memcpy(&count, __ehdr_start + 0x38, sizeof count);
  const unsigned char* at = __ehdr_start + headers;
  for (;; at += 56) {
    std::uint32_t type;
    __builtin_memcpy(&type, at, sizeof type);
    if (type == 1 || --count == 0) break;  // PT_LOAD
  }
  std::uint64_t address, size;
  __builtin_memcpy(&address, at + 0x10, sizeof address);
  __builtin_memcpy(&size, at + 0x20, sizeof size);
  return *reinterpret_cast<const pack::Header*>(address + size - sizeof(pack::Header));
}

}  // namespace

extern "C" [[gnu::used]] unsigned long LoaderMain() {
  const pack::Header& header = FindHeader();
  const unsigned long base = header.imageStart & ~(kPage - 1);
  unsigned char* image = reinterpret_cast<unsigned char*>(header.imageStart);
  const long mapped =
      RawSystemCall(SYS_mmap, static_cast<long>(base), static_cast<long>(header.mapEnd - base),
                    PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
  if (mapped != static_cast<long>(base)) RawSystemCall(SYS_exit_group, 127);
  pack::Model model;
  pack::Unpack(reinterpret_cast<const unsigned char*>(header.streamStart), image, header.imageBytes,
               model);
  pack::ConvertBranches(image, header.branchEnd - header.imageStart, false);
  if (RawSystemCall(SYS_mprotect, static_cast<long>(base), static_cast<long>(header.textEnd - base),
                    PROT_READ | PROT_EXEC) != 0)
    RawSystemCall(SYS_exit_group, 127);
  return header.entry;
}

// rbx keeps the stack pointer across the call; the program starts with it
// and with rdx clear (no exit function from the loader).
extern "C" [[gnu::naked]] void _start() {
  asm("mov %rsp, %rbx\n\t"
      "and $-16, %rsp\n\t"
      "call LoaderMain\n\t"
      "mov %rbx, %rsp\n\t"
      "xor %edx, %edx\n\t"
      "jmp *%rax");
}
