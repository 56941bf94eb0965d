/*
 * Numbers the installer's progress dialog, its four lines of text, its bar and its button.
 */
#pragma once

// Dialog 400, the progress dialog (progress_template.cpp, PROGRESSDLGPROC).
namespace progress_ids {

inline constexpr int kDialog = 400;

inline constexpr int kLine1 = 4001;
inline constexpr int kLine2 = 4002;
inline constexpr int kLine3 = 4003;
inline constexpr int kLine4 = 4004;
inline constexpr int kBar = 401;
inline constexpr int kCancel = 2;

// In order from top to bottom, so that a line can be reached by index: kLines[0] is kLine1 and
// kLines[3] is kLine4.
inline constexpr int kLines[] = {kLine1, kLine2, kLine3, kLine4};
inline constexpr int kControls[] = {kLine1, kLine2, kLine3, kLine4, kBar, kCancel};

}  // namespace progress_ids
