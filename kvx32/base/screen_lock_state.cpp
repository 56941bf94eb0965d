#include "kvx32/base/screen_lock_state.h"

#include <algorithm>
#include <cstdlib>

#include "base/wipe_bytes.h"
#include "kvx32/base/hex_routines.h"

namespace {

constexpr std::size_t kAsciiLimit = 8;
constexpr std::size_t kHexLimit = 16;

// One axis: reverse at either end, so that the area stays on the screen.
void Bounce(int& position, int& step, int last) {
  position += step;
  if (position > last) {
    position = last;
    // With last 100, position 99 and step 2 give 101, which becomes 100 with step -2.
    step = -std::abs(step);
  }
  // Tested second, so that when last is 0 the position stays 0 and the step ends positive.
  if (position <= 0) {
    position = 0;
    step = std::abs(step);
  }
}

}  // namespace

ScreenLockState& LockState() {
  static ScreenLockState state;
  return state;
}

void MoveView(ScreenLockState& state, int screenWidth, int screenHeight, int viewWidth,
              int viewHeight) {
  Bounce(state.x, state.dx, std::max(0, screenWidth - viewWidth));
  Bounce(state.y, state.dy, std::max(0, screenHeight - viewHeight));
}

bool CountTick(ScreenLockState& state) {
  if (++state.ticks < kCaptionTicks) return false;
  state.ticks = 0;
  return true;
}

bool EntryUnlocks(std::string_view typed, bool hexadecimal, const PasswordBuffer& des1) {
  PasswordBuffer entered(kAsciiLimit);
  if (hexadecimal) {
    const std::string_view digits = typed.substr(0, kHexLimit);
    // Rounded up so that an odd last digit counts: "4a7" gives two bytes, 4a and 07.
    const std::size_t count = (digits.size() + 1) / 2;
    unsigned char bytes[kAsciiLimit + 1];
    HexToBytes(digits, bytes, count);
    entered.Assign(bytes, count);
    WipeBytes(bytes, sizeof bytes);
  } else {
    entered.Assign(typed.substr(0, kAsciiLimit));
  }
  return entered.SamePassword(des1);
}
