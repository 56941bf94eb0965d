#pragma once

// Dialog 11, the yes / all / no question (question_template.cpp,
// QUESTIONDLGPROC).
namespace question_ids {

inline constexpr int kDialog = 11;

inline constexpr int kPicture = 902;
inline constexpr int kText = 275;
inline constexpr int kYes = 6;
inline constexpr int kAll = 224;
inline constexpr int kNo = 7;

inline constexpr int kControls[] = {kPicture, kText, kYes, kAll, kNo};

}  // namespace question_ids
