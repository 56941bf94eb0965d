#pragma once
#include <string>
#include <string_view>

#include "kvx32/base/user_questions.h"
#include "platform/ui/ui_dialog.h"

class QWidget;

// The three message dialogs. Each runs modally over `parent` (nullptr: the
// active window) and shows `text` centred beside its picture. Only the
// buttons end them; Escape is ignored.

// "Information", dialog 5: OK. Returns 0.
int ShowInformation(std::string_view text, QWidget* parent = nullptr);

// "Warnung", dialog 4: kWarningYes or kWarningNo (kvx32/base/user_questions.h).
int ShowWarning(std::string_view text, QWidget* parent = nullptr);

// The question, dialog 11: kQuestionYes, kQuestionNo or kQuestionAll.
int ShowQuestion(std::string_view text, QWidget* parent = nullptr);

// The three dialogs as UserQuestions, over `parent`: what the status dialog
// hands to an engine that asks.
class DialogQuestions : public UserQuestions {
 public:
  explicit DialogQuestions(QWidget* parent) : parent_(parent) {}
  void Inform(std::string_view text) override { ShowInformation(text, parent_); }
  int Warn(std::string_view text) override { return ShowWarning(text, parent_); }
  int Ask(std::string_view text) override { return ShowQuestion(text, parent_); }

 private:
  QWidget* parent_;
};

// The three message dialogs. Each puts its text into its text control on
// opening and ends only by its own buttons.
class MessageDialog : public UiDialog {
 public:
  MessageDialog(const DialogTemplate& dialogTemplate, int textId, std::string text,
                QWidget* parent);

 protected:
  bool OnInitDialog() override;

 private:
  int textId_;
  std::string text_;
};

// "Information", dialog 5: OK ends with 0.
class INFODLGPROC : public MessageDialog {
 public:
  INFODLGPROC(std::string text, QWidget* parent);

 protected:
  void OnCommand(int id, int notification) override;
};

// "Warnung", dialog 4: "&Ja" ends with 1, "&Nein" with 0.
class WARNINGDLGPROC : public MessageDialog {
 public:
  WARNINGDLGPROC(std::string text, QWidget* parent);

 protected:
  void OnCommand(int id, int notification) override;
};

// The question, dialog 11: "&Ja" ends with 0, "&Alle" with 2, "&Nein" with 1.
class QUESTIONDLGPROC : public MessageDialog {
 public:
  QUESTIONDLGPROC(std::string text, QWidget* parent);

 protected:
  void OnCommand(int id, int notification) override;
};
