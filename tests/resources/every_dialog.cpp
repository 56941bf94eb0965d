#include "tests/resources/every_dialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QLayout>

#include "install/program/disk_prompt.h"
#include "install/program/progress_bar.h"
#include "kvx32/dialogs/gauge.h"
#include "kvx32/dialogs/screen_view.h"
#include "resources/dialogs/templates.h"
#include "resources/install/install_templates.h"
#include "tests/support/qt_app.h"

namespace {

constexpr NamedTemplate kTemplates[] = {
    {"kvx32", &kDialog1Main},
    {"kvx32", &kDialog2EncryptPassword},
    {"kvx32", &kDialog3About},
    {"kvx32", &kDialog4Warning},
    {"kvx32", &kDialog5Information},
    {"kvx32", &kDialog7Status},
    {"kvx32", &kDialog8Setup},
    {"kvx32", &kDialog9Selection},
    {"kvx32", &kDialog10FileInformation},
    {"kvx32", &kDialog11Question},
    {"kvx32", &kDialog12OutputDirectory},
    {"kvx32", &kDialog13DecryptList},
    {"kvx32", &kDialog14WipeList},
    {"kvx32", &kDialog15EncryptList},
    {"kvx32", &kDialog16UserPasswords},
    {"kvx32", &kDialog18LockScreen},
    {"kvx32", &kDialog19DecryptPassword},
    {"kvx32", &kDialog21DecryptPasswordMasked},
    {"kvx32", &kDialog22HexKey},
    {"kvx32", &kDialog23Criteria},
    {"kvx-install", &kDialog11Install},
    {"kvx-install", &kDialog16DiskPrompt},
    {"kvx-install", &kDialog19CopyError},
    {"kvx-install", &kDialog400Progress},
    {"kvx-install", &kMessageBoxWarning},
    {"kvx-install", &kMessageBoxQuestion},
    {"kvx-install", &kMessageBoxInformation},
};

void RegisterControlClasses() {
  static const bool registered = [] {
    RegisterGaugeClass();
    RegisterScreenViewClass();
    RegisterProgressBarClass(false);
    RegisterDiskIconClass();
    return true;
  }();
  (void)registered;
}

bool HoldsOthers(const QWidget* widget) {
  return qobject_cast<const QGroupBox*>(widget) != nullptr || widget->layout() != nullptr;
}

void CollectControls(const QWidget& parent, const QWidget& dialog, std::vector<QWidget*>& out) {
  for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow() || !child->isVisibleTo(&dialog)) continue;
    if (HoldsOthers(child)) {
      CollectControls(*child, dialog, out);
    } else {
      out.push_back(child);
    }
  }
}

}  // namespace

std::span<const NamedTemplate> EveryDialogTemplate() { return kTemplates; }

std::unique_ptr<UiDialog> LoadDialog(const DialogTemplate& dialogTemplate) {
  TestApplication();
  RegisterControlClasses();
  auto dialog = std::make_unique<UiDialog>(dialogTemplate, nullptr);
  dialog->show();
  dialog->layout()->activate();
  QApplication::processEvents();
  return dialog;
}

std::vector<QWidget*> VisibleControls(const QWidget& dialog) {
  std::vector<QWidget*> controls;
  CollectControls(dialog, dialog, controls);
  return controls;
}
