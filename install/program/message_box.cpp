#include "install/program/message_box.h"

#include "base/text_translation.h"
#include "install/program/dialog_setup.h"
#include "platform/ui/charset.h"
#include "resources/install/install_strings.h"
#include "resources/install/install_templates.h"
#include "resources/install/message_box_ids.h"

namespace {

using namespace message_box_ids;

// Wide enough that a long message wraps into a few readable lines.
constexpr int kTextWidth = 360;

}  // namespace

MSGBOXPROC::MSGBOXPROC(const DialogTemplate& dialogTemplate, std::string_view text,
                       std::string_view caption, QWidget* parent)
    : UiDialog(dialogTemplate, parent), text_(text) {
  setWindowTitle(ToDisplay(caption));
  if (QWidget* label = Item(kText)) label->setMinimumWidth(kTextWidth);
}

bool MSGBOXPROC::OnInitDialog() {
  SetItemText(kText, text_);
  CentreDialog(*this);
  SetFocusItem(HasItem(kNo) ? kNo : kOk);
  return false;
}

void MSGBOXPROC::OnCommand(int id, int) {
  // Escape and the close box give the safe answer.
  if (id == kIdCancel) id = HasItem(kNo) ? kNo : kOk;
  // The button's id is the dialog's result; other commands leave the box open.
  if (id == kOk || id == kYes || id == kNo) EndDialog(id);
}

void ShowInstallWarning(std::string_view text, std::string_view caption, QWidget* parent) {
  MSGBOXPROC box(kMessageBoxWarning, text, caption, parent);
  box.RunModal();
}

bool AskInstallQuestion(std::string_view text, std::string_view caption, QWidget* parent) {
  MSGBOXPROC box(kMessageBoxQuestion, text, caption, parent);
  // Anything but Yes counts as No, Escape included.
  return box.RunModal() == kYes;
}

void ShowInstallInformation(std::string_view text, std::string_view caption, QWidget* parent) {
  MSGBOXPROC box(kMessageBoxInformation, text, caption, parent);
  box.RunModal();
}

std::string InstallText(int id) { return std::string(LoadInstallString(id).value_or("")); }

std::string InstallCaption() {
  return std::string(Translate("Install strings", "Kryvox 3.2 Installation"));
}

bool AskQuitInstallation(QWidget* parent) {
  return AskInstallQuestion(InstallText(install_strings::kQuitQuestion),
                            InstallText(install_strings::kInstallError), parent);
}
