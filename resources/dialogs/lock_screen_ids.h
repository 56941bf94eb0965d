#pragma once

// Dialog 18, the screen lock (lock_screen_template.cpp, LOCKSCREENDLGPROC).
namespace lock_screen_ids {

inline constexpr int kDialog = 18;

inline constexpr int kScreenView = 181;   // the panning view of the screen
inline constexpr int kPassword = 246;     // masked
inline constexpr int kAscii = 399;        // "&Ascii"
inline constexpr int kHexadecimal = 400;  // "&HeX"
inline constexpr int kOk = 1;

inline constexpr int kControls[] = {kScreenView, kPassword, kAscii, kHexadecimal, kOk};

// Its one timer: the view and the caption, every 100 ms.
inline constexpr int kTimer = 1;
inline constexpr int kTickMs = 100;

}  // namespace lock_screen_ids
