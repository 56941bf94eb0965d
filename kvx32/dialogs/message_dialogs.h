#pragma once
#include <string>

#include "platform/ui/ui_dialog.h"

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
