#pragma once
#include <string_view>

#include "kvx32/base/password_buffer.h"

// The screen lock's state. It lives for the whole run, so that the view
// goes on from where the last lock left it.
struct ScreenLockState {
  int x = 0;  // top-left corner of the screen area shown, screen pixels
  int y = 0;
  int dx = 2;  // pixels per tick
  int dy = 1;
  int ticks = 0;  // since the caption was last restored
};

ScreenLockState& LockState();

// Ticks (of 100 ms) a message stays in the caption before the saved one
// returns.
inline constexpr int kCaptionTicks = 40;

// One step of the view over a screen of screenWidth x screenHeight, showing
// an area of viewWidth x viewHeight: it bounces back at 0 and where the area
// would leave the screen.
void MoveView(ScreenLockState& state, int screenWidth, int screenHeight, int viewWidth,
              int viewHeight);

// Counts one tick; true when the saved caption is due again, the count then
// starting anew.
bool CountTick(ScreenLockState& state);

// Whether the text typed into the lock unlocks it: in ASCII its first 8
// bytes, in hexadecimal its first 16 digits read pair by pair (the password
// ends after the last digit), compared byte for byte with the DES I
// password in effect.
bool EntryUnlocks(std::string_view typed, bool hexadecimal, const PasswordBuffer& des1);
