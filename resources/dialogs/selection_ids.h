#pragma once

// Dialog 9, "Dateien auswählen" (selection_template.cpp, ARCHIVDLGPROC).
namespace selection_ids {

inline constexpr int kDialog = 9;

inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kExpert = 233;
inline constexpr int kHelp = 998;
// The start directory and the browse directory's two lists.
inline constexpr int kStartDirectory = 242;
inline constexpr int kFileList = 310;
inline constexpr int kDirList = 311;
inline constexpr int kSetStart = 218;
inline constexpr int kSelectAll = 210;
inline constexpr int kDeselectAll = 211;
inline constexpr int kRecursive = 215;
inline constexpr int kUpdate = 212;
// The selection list and what works on it.
inline constexpr int kSelectionList = 312;
inline constexpr int kRemove = 209;
inline constexpr int kRemoveAll = 208;
inline constexpr int kSummary = 269;
inline constexpr int kClock = 268;
inline constexpr int kHintLine = 245;

inline constexpr int kControls[] = {
    kOk,        kCancel,    kExpert,      kHelp,      kStartDirectory, kFileList,      kDirList,
    kSetStart,  kSelectAll, kDeselectAll, kRecursive, kUpdate,         kSelectionList, kRemove,
    kRemoveAll, kSummary,   kClock,       kHintLine,
};

// The clock's timer.
inline constexpr int kClockTimer = 1;

}  // namespace selection_ids
