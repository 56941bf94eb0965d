#pragma once

// Dialog 23, "Experten Einstellungen" (criteria_template.cpp, EXPERTDLGPROC).
namespace criteria_ids {

inline constexpr int kDialog = 23;

inline constexpr int kAllFiles = 405;
inline constexpr int kMask = 267;
inline constexpr int kExact = 403;
inline constexpr int kSystem = 382;
inline constexpr int kArchive = 381;
inline constexpr int kReadOnly = 384;
inline constexpr int kHidden = 383;
inline constexpr int kOlderThan = 299;
inline constexpr int kYoungerThan = 300;
inline constexpr int kLargerThan = 301;
inline constexpr int kSmallerThan = 302;
inline constexpr int kOk = 1;
inline constexpr int kSave = 227;
inline constexpr int kCancel = 2;
inline constexpr int kHelp = 998;

inline constexpr int kControls[] = {
    kAllFiles,    kMask,       kExact,       kSystem, kArchive, kReadOnly, kHidden, kOlderThan,
    kYoungerThan, kLargerThan, kSmallerThan, kOk,     kSave,    kCancel,   kHelp,
};

// What the fields take: the mask, and the four numbers of days and KB.
inline constexpr int kMaskLength = 12;
inline constexpr int kNumberLength = 5;

}  // namespace criteria_ids
