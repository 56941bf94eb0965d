#pragma once
#include <string_view>

class QWidget;

// Shows message `messageId` followed directly by `detail` in the information
// dialog, over the active window. Ids 1 to 36 are string-table texts, 201 to
// 203 built-in ones. Returns 1 when shown, 0 for an id that names no message.
int ReportError(int messageId, std::string_view detail);

// The three message dialogs. Each runs modally over `parent` (nullptr: the
// active window) and shows `text` centred beside its picture. Only the
// buttons end them; Escape is ignored.

// "Information", dialog 5: OK. Returns 0.
int ShowInformation(std::string_view text, QWidget* parent = nullptr);

// "Warnung", dialog 4.
inline constexpr int kWarningYes = 1;  // "&Ja"
inline constexpr int kWarningNo = 0;   // "&Nein"
int ShowWarning(std::string_view text, QWidget* parent = nullptr);

// The question, dialog 11. Its results run the other way from the warning's.
inline constexpr int kQuestionYes = 0;  // "&Ja"
inline constexpr int kQuestionNo = 1;   // "&Nein": skip this one
inline constexpr int kQuestionAll = 2;  // "&Alle": yes to all that follow
int ShowQuestion(std::string_view text, QWidget* parent = nullptr);

// Shows a string-table text in the information dialog; a text that cannot be
// loaded is reported as message 203 instead.
void ShowStringInformation(int stringId, QWidget* parent = nullptr);
