#pragma once

// Dialog 7, "Status Information" (status_template.cpp, STATUSDLGPROC).
namespace status_ids {

inline constexpr int kDialog = 7;

inline constexpr int kPhase = 258;
inline constexpr int kCurrentFile = 240;
inline constexpr int kArchive = 241;
inline constexpr int kFilesLeft = 259;
inline constexpr int kBytesLeft = 260;
inline constexpr int kDoneTotal = 261;
inline constexpr int kDoneFile = 262;
inline constexpr int kPercentTotal = 263;
inline constexpr int kPercentFile = 264;
inline constexpr int kElapsedTotal = 295;
inline constexpr int kElapsedFile = 294;
inline constexpr int kLeftTotal = 297;
inline constexpr int kLeftFile = 296;
inline constexpr int kRateTotal = 293;
inline constexpr int kRateFile = 292;
inline constexpr int kGaugeFile = 265;
inline constexpr int kGaugeTotal = 266;
inline constexpr int kXor = 376;
inline constexpr int kDes1 = 373;
inline constexpr int kDes2 = 374;
inline constexpr int kDes3 = 375;
inline constexpr int kPictureLeft = 905;
inline constexpr int kPictureRight = 906;
// What the two pictures show while the operation runs, as the accessibility
// bridge reads it (the string table names them at the end).
inline constexpr const char* kWorkingLeftName = "Schlüssel dreht sich im Schloss (links)";
inline constexpr const char* kWorkingRightName = "Schlüssel dreht sich im Schloss (rechts)";
inline constexpr int kClose = 1;
inline constexpr int kCancel = 2;

// Holds the controls alone; the command numbers below are not windows and do not belong in it.
inline constexpr int kControls[] = {
    kPhase,        kCurrentFile,  kArchive,      kFilesLeft,   kBytesLeft, kDoneTotal, kDoneFile,
    kPercentTotal, kPercentFile,  kElapsedTotal, kElapsedFile, kLeftTotal, kLeftFile,  kRateTotal,
    kRateFile,     kGaugeFile,    kGaugeTotal,   kXor,         kDes1,      kDes2,      kDes3,
    kPictureLeft,  kPictureRight, kClose,        kCancel};

// The dialog's own commands: the animation step and the two outcomes.
inline constexpr int kAnimationStep = 330;
inline constexpr int kFinished = 334;
inline constexpr int kCancelled = 335;

}  // namespace status_ids
