#pragma once

// Dialog 5, "Information" (information_template.cpp, INFODLGPROC).
namespace information_ids {

inline constexpr int kDialog = 5;

inline constexpr int kPicture = 904;
inline constexpr int kText = 256;
inline constexpr int kOk = 1;

inline constexpr int kControls[] = {kPicture, kText, kOk};

}  // namespace information_ids
