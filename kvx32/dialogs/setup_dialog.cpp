#include "kvx32/dialogs/setup_dialog.h"

#include <string>

#include "kvx32/base/app_settings.h"
#include "kvx32/base/name_routines.h"
#include "kvx32/base/operation_state.h"
#include "kvx32/base/report_error.h"
#include "kvx32/base/setup_settings.h"
#include "kvx32/messages/error_window.h"
#include "kvx32/messages/help_requests.h"
#include "resources/dialogs/setup_ids.h"
#include "resources/dialogs/templates.h"
#include "resources/help/help_contexts.h"
#include "resources/menus/command_ids.h"
#include "resources/strings/string_ids.h"

namespace {

using namespace setup_ids;

// The check boxes in the order the controls are read, each with its flag.
struct FlagBox {
  int id;
  bool AppSettings::*flag;
};
constexpr FlagBox kFlagBoxes[] = {
    {kLastDirectory, &AppSettings::SWD},     {kAskWipe, &AppSettings::PBW},
    {kAskOverwrite, &AppSettings::PBO},      {kRemoveEmpty, &AppSettings::RED},
    {kCreateDirectories, &AppSettings::CDR}, {kDeleteOnly, &AppSettings::DNW},
    {kAppendExtension, &AppSettings::HVE},   {kEncryptWithoutList, &AppSettings::NDC},
    {kWipeWithoutList, &AppSettings::NDW},   {kMultitasking, &AppSettings::IMR},
    {kWipeAfterEncrypt, &AppSettings::WAC},  {kMaskedPassword, &AppSettings::HPW},
};

// The method buttons in the order they are read: DEA 0 to 3.
constexpr int kMethodButtons[] = {kXor, kDes1, kDes2, kDes3};

}  // namespace

SETUPDLGPROC::SETUPDLGPROC(UiDialog& mainDialog)
    : UiDialog(kDialog8Setup, &mainDialog), mainDialog_(mainDialog) {}

bool SETUPDLGPROC::OnInitDialog() {
  LimitText(kExtension, kExtensionLength);
  Show(Settings());
  return true;
}

void SETUPDLGPROC::OnCommand(int id, int notification) {
  (void)notification;
  switch (id) {
    case kOk:
      Ok();
      break;
    case kSave:
      Save();
      break;
    case kDefaults:
      Defaults();
      break;
    case kCancel:
      Cancel();
      break;
    case kHelp:
      OpenHelp(help_contexts::kSetup);
      break;
    default:
      break;
  }
}

void SETUPDLGPROC::Show(const AppSettings& values) {
  for (const FlagBox& box : kFlagBoxes) CheckButton(box.id, values.*box.flag);
  CheckRadioButton(kFormatExe, kFormatArchive, values.SFX ? kFormatExe : kFormatArchive);
  // A DEA outside 0 to 3 marks no method.
  for (int dea = 0; dea < 4; ++dea) CheckButton(kMethodButtons[dea], values.DEA == dea);
  SetItemText(kExtension, values.DAE);
}

void SETUPDLGPROC::ReadControls() {
  AppSettings& s = Settings();
  for (const FlagBox& box : kFlagBoxes) s.*box.flag = IsButtonChecked(box.id);
  s.SFX = IsButtonChecked(kFormatExe);
}

// DAE := the field's first three characters; false, after message 122, when
// they are not letters and digits.
bool SETUPDLGPROC::TakeExtension() {
  std::string extension = ItemText(kExtension);
  if (extension.size() > static_cast<std::size_t>(kExtensionLength))
    extension.resize(kExtensionLength);
  Settings().DAE = extension;
  if (IsValidExtension(extension)) return true;
  ShowStringInformation(string_ids::kInvalidExtension, this);
  return false;
}

int SETUPDLGPROC::ChosenMethod() const {
  for (int dea = 0; dea < 4; ++dea) {
    if (IsButtonChecked(kMethodButtons[dea])) return dea;
  }
  return -1;
}

void SETUPDLGPROC::Ok() {
  ReadControls();
  if (!TakeExtension()) return;
  const int dea = ChosenMethod();
  if (dea >= 0) {
    Settings().DEA = dea;
    Operation().currentMethod = *MethodFromNumber(dea);
  }
  mainDialog_.Command(command_ids::kCheckMethod);
  EndDialog(0);
}

void SETUPDLGPROC::Save() {
  ReadControls();
  const int dea = ChosenMethod();
  if (dea >= 0) Settings().DEA = dea;
  // A refused extension is shown first; the rest is still saved.
  const bool withArchiveNames = TakeExtension();
  if (!SaveSetupSettings(withArchiveNames)) ReportError(string_ids::kWriteFailed, kSettingsFile);
}

void SETUPDLGPROC::Defaults() {
  Show(AppSettings{});
  Settings().DAN = AppSettings{}.DAN;
}

void SETUPDLGPROC::Cancel() {
  // A refused OK or Save left the refused extension in the settings.
  if (!IsValidExtension(Settings().DAE)) RestoreStoredExtension();
  EndDialog(1);
}
