#pragma once

// The installer's message boxes (message_box_template.cpp, MessageBox). They
// have no dialog number of their own; these numbers let tests answer them.
namespace message_box_ids {

inline constexpr int kWarningDialog = 1001;
inline constexpr int kQuestionDialog = 1002;
inline constexpr int kInformationDialog = 1003;

inline constexpr int kPicture = 900;
inline constexpr int kText = 901;
inline constexpr int kOk = 1;
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;

inline constexpr int kControls[] = {kPicture, kText, kOk, kYes, kNo};

}  // namespace message_box_ids
