#include "install/program/disk_prompt.h"

#include <QLabel>
#include <QStyle>

#include "install/engine/inf_file.h"
#include "install/program/dialog_setup.h"
#include "install/program/inf_texts.h"
#include "install/program/message_box.h"
#include "platform/ui/ui_services.h"
#include "platform/ui/ui_translation.h"
#include "resources/install/disk_prompt_ids.h"
#include "resources/install/install_strings.h"
#include "resources/install/install_templates.h"

using namespace disk_prompt_ids;

std::string DiskLabel(const InfFile& inf, char disk) {
  const std::string value =
      inf.GetValue(InstallText(install_strings::kDisksSection), std::string_view(&disk, 1));
  return InfFile::GetField(value, 2).value_or("");
}

void RegisterDiskIconClass() {
  RegisterControlClass(kDiskIconClass, [](QWidget* parent, const ControlTemplate&) {
    auto* picture = new QLabel(parent);
    picture->setPixmap(picture->style()->standardIcon(QStyle::SP_DriveFDIcon).pixmap(32, 32));
    picture->setAccessibleName(UiText("Install Dialog16DiskPrompt", "Diskette"));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    return picture;
  });
}

DISKDLGPROC::DISKDLGPROC(const InfFile& inf, char disk, std::string directory, QWidget* parent)
    : UiDialog(kDialog16DiskPrompt, parent), inf_(inf), disk_(disk), path_(std::move(directory)) {
  if (QWidget* edit = Item(kPath)) edit->setMinimumWidth(320);
  if (auto* label = qobject_cast<QLabel*>(Item(kNeeds))) label->setBuddy(Item(kPath));
}

bool DISKDLGPROC::OnInitDialog() {
  SetUpInstallDialog(*this, inf_);
  SetItemText(kLabel, ShownInfText(DiskLabel(inf_, disk_)));
  SetItemText(kPath, path_);
  CentreDialog(*this);
  Beep();
  return true;
}

void DISKDLGPROC::OnCommand(int id, int) {
  if (id == kOk) {
    // Read before the dialog ends; Cancel leaves path_ at the directory passed in.
    path_ = ItemText(kPath);
    EndDialog(2);
  } else if (id == kCancel) {
    EndDialog(1);
  }
}
