#pragma once
#include <string_view>

#include "platform/ui/ui_dialog.h"

class InfFile;

// The installer's message boxes: a text with a picture and buttons, centred.
class MSGBOXPROC : public UiDialog {
 public:
  MSGBOXPROC(const DialogTemplate& dialogTemplate, std::string_view text, std::string_view caption,
             QWidget* parent);

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notification) override;

 private:
  std::string text_;
};

// A warning with OK.
void ShowInstallWarning(std::string_view text, std::string_view caption, QWidget* parent);
// A warning asking Yes or No, No preselected; true for Yes.
bool AskInstallQuestion(std::string_view text, std::string_view caption, QWidget* parent);
// Information with OK.
void ShowInstallInformation(std::string_view text, std::string_view caption, QWidget* parent);

// The quit question, text 432 under caption 433.
bool AskQuitInstallation(QWidget* parent);
// A text of the installer's string table, empty when it has none.
std::string InstallText(int id);
// Caption of the installer's start-up warning and completion message.
std::string InstallCaption();
