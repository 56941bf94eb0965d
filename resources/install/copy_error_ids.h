#pragma once

// Dialog 19, "Fehler beim Kopieren" (copy_error_template.cpp, COPYERRDLGPROC).
namespace copy_error_ids {

inline constexpr int kDialog = 19;

inline constexpr int kMessage = 4001;
inline constexpr int kAbort = 3;
inline constexpr int kRetry = 4;
inline constexpr int kIgnore = 5;

inline constexpr int kControls[] = {kMessage, kRetry, kIgnore, kAbort};

}  // namespace copy_error_ids
