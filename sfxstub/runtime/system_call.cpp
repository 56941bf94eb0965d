#include "sfxstub/runtime/system_call.h"

#include <errno.h>
#include <linux/futex.h>

long SystemCall(long number, long a, long b, long c, long d, long e, long f) {
  const long result = RawSystemCall(number, a, b, c, d, e, f);
  if (result < 0 && result > -4096) {
    errno = static_cast<int>(-result);
    return -1;
  }
  return result;
}

void FutexWait(int* word, int expected, bool shared) {
  RawSystemCall(SYS_futex, Arg(word), shared ? FUTEX_WAIT : FUTEX_WAIT_PRIVATE, expected, 0);
}

void FutexWake(int* word, int count) {
  RawSystemCall(SYS_futex, Arg(word), FUTEX_WAKE_PRIVATE, count);
}
