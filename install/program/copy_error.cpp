#include "install/program/copy_error.h"

#include "install/engine/dos_errors.h"
#include "install/program/dialog_setup.h"
#include "install/program/message_box.h"
#include "resources/install/copy_error_ids.h"
#include "resources/install/install_strings.h"
#include "resources/install/install_templates.h"

namespace {

using namespace copy_error_ids;
using namespace install_strings;

constexpr int64_t kLowSpace = 50000;
constexpr int kLastDosCode = 32;

}  // namespace

std::string CopyErrorText(int e, const std::string& path, int64_t freeBytes) {
  std::string text;
  // The string at the base itself is the format with "%d", so e = 0 must not take it as its own
  // text. Code 0 goes on to the numbered form, as does a code up to 32 without a string: 5 then
  // puts "5" in place of "%d".
  if (const auto own = LoadInstallString(kDosErrorBase + e); own && e != 0) {
    text = *own;
  } else if (e <= kLastDosCode) {
    std::string format = InstallText(kDosErrorBase);
    const auto at = format.find("%d");
    text = format.replace(at, 2, std::to_string(e));
  } else {
    text = InstallText(kNetworkError);
  }
  text += '\n';
  if (e == kDosWriteFault && freeBytes >= 0 && freeBytes < kLowSpace)
    text += InstallText(kDiskFull);
  return text + path;
}

COPYERRDLGPROC::COPYERRDLGPROC(const InfFile& inf, std::string message, QWidget* parent)
    : UiDialog(kDialog19CopyError, parent), inf_(inf), message_(std::move(message)) {
  if (QWidget* label = Item(kMessage)) label->setMinimumWidth(360);
}

bool COPYERRDLGPROC::OnInitDialog() {
  // The message is set after the substitution, which is for template texts.
  SetUpInstallDialog(*this, inf_);
  SetItemText(kMessage, message_);
  CentreDialog(*this);
  SetFocusItem(kRetry);
  return false;
}

void COPYERRDLGPROC::OnCommand(int id, int) {
  // Escape, Alt+F4 and the close button (kIdCancel) answer as Abbrechen,
  // the dialog's Cancel, does.
  if (id == kAbort || id == kIdCancel) EndDialog(kAnswerAbort);
  if (id == kRetry) EndDialog(kAnswerRetry);
  if (id == kIgnore) EndDialog(kAnswerIgnore);
}
