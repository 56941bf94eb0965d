#include "triciph/des_schedule.h"

#include <cstring>

#include "base/wipe_bytes.h"
#include "triciph/des_tables.h"

namespace triciph {
namespace {

// Everything the schedule computation holds of the key, kept together so it
// can be wiped in one go.
struct KeyWork {
  std::uint64_t key;  // bit 63 is key bit 1
  std::uint32_t c;    // 28-bit halves after PC-1, bit 27 first
  std::uint32_t d;
  std::uint64_t cd;      // c and d joined, bit 55 first
  std::uint64_t subkey;  // 48 bits, bit 47 first
};

std::uint32_t Rotate28(std::uint32_t half, unsigned by) {
  return ((half << by) | (half >> (28 - by))) & 0x0FFFFFFFu;
}

}  // namespace

void BuildDesSchedule(const unsigned char key[8], DesSchedule& schedule) {
  KeyWork w{};
  for (int i = 0; i < 8; ++i) w.key = (w.key << 8) | key[i];

  for (int j = 0; j < 56; ++j) {
    const std::uint64_t bit = (w.key >> (64 - kPc1[j])) & 1u;
    if (j < 28) {
      w.c |= static_cast<std::uint32_t>(bit) << (27 - j);
    } else {
      w.d |= static_cast<std::uint32_t>(bit) << (55 - j);
    }
  }

  for (int round = 0; round < 16; ++round) {
    w.c = Rotate28(w.c, kKeyShifts[round]);
    w.d = Rotate28(w.d, kKeyShifts[round]);
    w.cd = (std::uint64_t{w.c} << 28) | w.d;
    w.subkey = 0;
    for (int j = 0; j < 48; ++j) {
      w.subkey = (w.subkey << 1) | ((w.cd >> (56 - kPc2[j])) & 1u);
    }
    std::uint32_t odd = 0;   // S-boxes 2, 4, 6, 8
    std::uint32_t even = 0;  // S-boxes 1, 3, 5, 7
    for (int box = 0; box < 8; ++box) {
      const auto group = static_cast<std::uint32_t>((w.subkey >> (42 - 6 * box)) & 0x3Fu);
      const int shift = 24 - 8 * (box / 2);
      if (box % 2 == 0) {
        even |= group << shift;
      } else {
        odd |= group << shift;
      }
    }
    schedule.words[2 * round] = odd;
    schedule.words[2 * round + 1] = even;
  }
  WipeBytes(&w, sizeof w);
}

}  // namespace triciph
