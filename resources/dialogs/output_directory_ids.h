/*
 * Names the controls of the output directory dialog and the values it ends with.
 */
#pragma once

// Dialog 12, "Ausgabe Verzeichnis bestimmen" (output_directory_template.cpp,
// OUTPUTDLGPROC).
namespace output_directory_ids {

inline constexpr int kDialog = 12;

inline constexpr int kDirList = 311;
inline constexpr int kDirectory = 242;
inline constexpr int kFreeKByte = 271;
inline constexpr int kWorkKByte = 270;
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;

inline constexpr int kControls[] = {kDirList, kDirectory, kFreeKByte, kWorkKByte, kOk, kCancel};

// End values.
inline constexpr int kAccepted = 0;
// The end values overlap the button ids: 1 is kOk as well as kUnusable. Ending the dialog with the
// id of the OK button would therefore report failure, since success is 0.
inline constexpr int kUnusable = 1;
inline constexpr int kCancelled = 2;

}  // namespace output_directory_ids
