#include "sfxstub/runtime/system_call.h"

#include <errno.h>

long SystemCall(long number, long a, long b, long c, long d, long e, long f) {
  const long result = RawSystemCall(number, a, b, c, d, e, f);
  if (result < 0 && result > -4096) {
    errno = static_cast<int>(-result);
    return -1;
  }
  return result;
}
