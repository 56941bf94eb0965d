/*
 * Numbers the installer's destination directory dialog and its controls, from the heading down to
 * the two buttons.
 */
#pragma once

// Dialog 11, the destination directory (install_template.cpp, INSTALLDLGPROC).
namespace install_ids {

inline constexpr int kDialog = 11;

inline constexpr int kHeading = 101;
inline constexpr int kExplanation = 103;
inline constexpr int kStart = 105;
inline constexpr int kCopyTo = 107;
inline constexpr int kDirectory = 200;
// kOk and kCancel have the values of IDOK and IDCANCEL in Windows, and the other installer dialogs
// use the same two numbers.
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;

inline constexpr int kControls[] = {kHeading,   kExplanation, kStart, kCopyTo,
                                    kDirectory, kOk,          kCancel};

}  // namespace install_ids
