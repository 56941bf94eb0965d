#pragma once

// Dialog 3, the about box (about_template.cpp, ABOUTDLGPROC).
namespace about_ids {

inline constexpr int kDialog = 3;

inline constexpr int kIcon = 907;  // the program's icon
// The six system lines.
inline constexpr int kWindowsVersion = 249;
inline constexpr int kMode = 250;
inline constexpr int kDosVersion = 251;
inline constexpr int kProcessor = 252;
inline constexpr int kFreeMemory = 253;
inline constexpr int kFreeResources = 254;
inline constexpr int kOk = 1;

inline constexpr int kControls[] = {
    kIcon, kWindowsVersion, kMode, kDosVersion, kProcessor, kFreeMemory, kFreeResources, kOk,
};

}  // namespace about_ids
