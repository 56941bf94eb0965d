#pragma once
#include <string_view>

// The three message dialogs as code below the window system sees them. The
// results are the dialogs' own; the window side shows the dialogs
// (kvx32/messages), tests answer from a script.

// "Warnung", dialog 4.
inline constexpr int kWarningYes = 1;  // "&Ja"
inline constexpr int kWarningNo = 0;   // "&Nein"

// The question, dialog 11. Its results run the other way from the warning's.
inline constexpr int kQuestionYes = 0;  // "&Ja"
inline constexpr int kQuestionNo = 1;   // "&Nein": skip this one
inline constexpr int kQuestionAll = 2;  // "&Alle": yes to all that follow

class UserQuestions {
 public:
  virtual ~UserQuestions() = default;
  // "Information", dialog 5.
  virtual void Inform(std::string_view text) = 0;
  // The warning: kWarningYes or kWarningNo.
  virtual int Warn(std::string_view text) = 0;
  // The question: kQuestionYes, kQuestionNo or kQuestionAll.
  virtual int Ask(std::string_view text) = 0;
};
