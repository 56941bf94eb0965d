#include "install/program/install_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "install/engine/inf_file.h"
#include "install/program/dialog_setup.h"
#include "install/program/message_box.h"
#include "platform/ui/ui_services.h"
#include "resources/install/install_ids.h"
#include "resources/install/install_strings.h"
#include "resources/install/install_templates.h"

using namespace install_ids;

INSTALLDLGPROC::INSTALLDLGPROC(const InfFile& inf, QWidget* parent)
    : UiDialog(kDialog11Install, parent), inf_(inf) {
  if (QWidget* edit = Item(kDirectory)) edit->setMinimumWidth(320);
  // The label names the field, for the accessibility bridge as well.
  if (auto* label = qobject_cast<QLabel*>(Item(kCopyTo))) label->setBuddy(Item(kDirectory));
  if (QWidget* heading = Item(kHeading)) {
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
  }
}

bool INSTALLDLGPROC::OnInitDialog() {
  SetUpInstallDialog(*this, inf_);
  SetItemText(kDirectory,
              inf_.GetByName(InstallText(install_strings::kDefaultDirectory)).value_or(""));
  SetFocusItem(kDirectory);
  // The caret at the end, nothing selected: once the dialog shows, since
  // gaining the focus would select the whole text.
  if (auto* edit = qobject_cast<QLineEdit*>(Item(kDirectory))) {
    edit->end(false);
    QTimer::singleShot(0, edit, [edit] {
      edit->deselect();
      edit->end(false);
    });
  }
  return false;
}

void INSTALLDLGPROC::OnCommand(int id, int) {
  if (id == kOk) {
    directory_ = ItemText(kDirectory);
    // Nothing typed is no directory to install into.
    if (directory_.find_first_not_of(" \t") == std::string::npos) {
      Beep();
      SetFocusItem(kDirectory);
      return;
    }
    EndDialog(1);
  } else if (id == kCancel) {
    if (AskQuitInstallation(this)) EndDialog(0);
  }
}
