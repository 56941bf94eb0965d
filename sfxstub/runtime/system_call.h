// Raw Linux system calls on x86-64, for the stub's own small C library.
#pragma once

#include <sys/syscall.h>

// The kernel's result: a negative error number on failure. Inline, so that
// the loader, which links nothing else of this library, can use it too.
inline long RawSystemCall(long number, long a = 0, long b = 0, long c = 0, long d = 0, long e = 0,
                          long f = 0) {
  register long r10 asm("r10") = d;
  register long r8 asm("r8") = e;
  register long r9 asm("r9") = f;
  long result;
  asm volatile("syscall"
               : "=a"(result)
               : "a"(number), "D"(a), "S"(b), "d"(c), "r"(r10), "r"(r8), "r"(r9)
               : "rcx", "r11", "memory");
  return result;
}

// The C library's form: -1 with errno set on failure.
long SystemCall(long number, long a = 0, long b = 0, long c = 0, long d = 0, long e = 0,
                long f = 0);

// For pointer arguments.
template <typename T>
long Arg(T* pointer) {
  return reinterpret_cast<long>(pointer);
}
