// What the processor offers and the system lets programs use, read from the
// processor itself: the same answers as the compiler's own checks, without
// its run-time library (which the self-decrypting stub does without).
#pragma once

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>

namespace cpu_features {

struct Registers {
  unsigned a = 0, b = 0, c = 0, d = 0;
};

inline Registers Leaf(unsigned leaf, unsigned subleaf = 0) {
  Registers r;
  if (!__get_cpuid_count(leaf, subleaf, &r.a, &r.b, &r.c, &r.d)) return {};
  return r;
}

// The system saves the 256-bit registers on a switch: OSXSAVE, and XMM and
// YMM state enabled in XCR0.
inline bool SystemSavesAvx() {
  if (!(Leaf(1).c & (1u << 27))) return false;
  unsigned low, high;
  asm("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
  return (low & 6u) == 6u;
}

inline bool HasPclmul() { return (Leaf(1).c & (1u << 1)) != 0; }
inline bool HasAvx2() { return SystemSavesAvx() && (Leaf(7).b & (1u << 5)) != 0; }
inline bool HasVpclmulqdq() { return HasAvx2() && (Leaf(7).c & (1u << 10)) != 0; }

}  // namespace cpu_features
#endif
