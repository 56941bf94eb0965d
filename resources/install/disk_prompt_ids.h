/*
 * Numbers the installer's disk prompt and its controls. The user password dialog in
 * resources/dialogs is also number 16, so the number alone does not tell the two templates apart.
 */
#pragma once

// Dialog 16, the disk prompt (disk_prompt_template.cpp, DISKDLGPROC).
namespace disk_prompt_ids {

inline constexpr int kDialog = 16;

inline constexpr int kIcon = 13;
inline constexpr int kNeeds = 110;
inline constexpr int kLabel = 12;
inline constexpr int kPath = 11;
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;

inline constexpr int kControls[] = {kIcon, kNeeds, kLabel, kPath, kOk, kCancel};

}  // namespace disk_prompt_ids
