#include "kvx32/base/random_key.h"

#include "base/wipe_bytes.h"
#include "core/random_bytes.h"

bool MakeRandomKey(unsigned char* out, std::size_t count) {
  // Bytes outside 1..254 are drawn again rather than folded into the range,
  // which would make some values more likely than others.
  unsigned char pool[64];
  std::size_t done = 0;
  bool ok = true;
  while (done < count && ok) {
    ok = FillRandomBytes(pool, sizeof pool);
    for (std::size_t i = 0; ok && i < sizeof pool && done < count; ++i) {
      if (pool[i] != 0 && pool[i] != 255) out[done++] = pool[i];
    }
  }
  WipeBytes(pool, sizeof pool);
  if (!ok) WipeBytes(out, count);
  return ok;
}
