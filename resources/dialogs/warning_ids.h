/*
 * Gives the warning dialog and its controls the numbers by which its template and kControls refer
 * to them.
 */
#pragma once

// Dialog 4, "Warnung" (warning_template.cpp, WARNINGDLGPROC).
namespace warning_ids {

inline constexpr int kDialog = 4;

inline constexpr int kPicture = 901;
inline constexpr int kText = 255;
// kYes and kNo have the values of IDYES and IDNO in Windows, as in the installer's question box.
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;

inline constexpr int kControls[] = {kPicture, kText, kYes, kNo};

}  // namespace warning_ids
