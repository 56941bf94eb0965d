#include "kvx32/dialogs/file_information.h"

#include "base/visible_name.h"
#include "kvx32/base/app_settings.h"
#include "kvx32/base/date_text.h"
#include "kvx32/base/executable_type.h"
#include "kvx32/base/operation_state.h"
#include "kvx32/base/report_error.h"
#include "kvx32/dialogs/archive_detection.h"
#include "platform/fs/dir_search.h"
#include "resources/dialogs/file_info_ids.h"
#include "resources/dialogs/templates.h"
#include "resources/strings/string_ids.h"
#include "select/display_line.h"

namespace {

using namespace file_info_ids;

struct AttributeBox {
  int id;
  unsigned bit;
};
constexpr AttributeBox kAttributeBoxes[] = {
    {kArchive, kDosArchive},
    {kSystem, kDosSystem},
    {kHidden, kDosHidden},
    {kReadOnly, kDosReadOnly},
};

// The radio button of each method, S-Rotor to DES III.
constexpr int kMethodButtons[] = {kXor, kDes1, kDes2, kDes3};

// What a program without an archive signature is called.
int DescriptionText(ExecutableType type) {
  switch (type) {
    case ExecutableType::kDosProgram:
      return string_ids::kDosProgram;
    case ExecutableType::kLinuxProgram:
      return string_ids::kLinuxProgram;
    case ExecutableType::kLinuxLibrary:
      return string_ids::kLinuxLibrary;
    case ExecutableType::kWindowsNoDescription:
      return string_ids::kWindowsNoDescription;
    case ExecutableType::kNotExecutable:
    case ExecutableType::kWindowsProgram:
      break;
  }
  return string_ids::kNotExecutable;
}

}  // namespace

void OpenFileInformation(UiDialog& parent) {
  DATEIINFODLGPROC(Operation().currentFile, &parent).RunModal();
}

void OpenFileInformation(UiDialog& parent, std::string_view path) {
  Operation().currentFile = std::string(path);
  OpenFileInformation(parent);
}

DATEIINFODLGPROC::DATEIINFODLGPROC(std::string path, QWidget* parent)
    : UiDialog(kDialog10FileInformation, parent), path_(std::move(path)) {}

void DATEIINFODLGPROC::ShowDescription(int stringId) {
  if (const auto text = LoadStringOrReport(stringId)) SetItemText(kDescription, *text);
}

bool DATEIINFODLGPROC::OnInitDialog() {
  SetItemText(kPath, ShortenPath(path_, kPathWidth));
  DirEntry entry;
  if (!GetDirEntry(path_.c_str(), &entry)) {
    ShowDescription(string_ids::kOpenFailed);
    return true;
  }
  SetItemText(kSize, std::to_string(entry.size));
  SetItemText(kDate, DateInDateOrder(entry.modifiedTime, Settings().dateOrder));
  for (const AttributeBox& box : kAttributeBoxes)
    CheckButton(box.id, (entry.attributes & box.bit) != 0);

  // The detection's result is shown here only: the program's method and
  // input status belong to the main dialog's input, not to this file.
  const ArchiveCheck check = DetectArchive(path_);
  if (check.openFailed) {
    ReportError(string_ids::kOpenFailed, VisibleName(path_));
    return true;
  }
  if (check.method) {
    CheckRadioButton(kDes1, kXor, kMethodButtons[static_cast<int>(*check.method)]);
    ShowDescription(string_ids::kEncryptedByKryvox);
    return true;
  }
  const ExecutableInfo info = ExecutableTypeOfFile(path_);
  if (info.type == ExecutableType::kWindowsProgram) {
    SetItemText(kDescription, info.description);
  } else {
    ShowDescription(DescriptionText(info.type));
  }
  return true;
}

void DATEIINFODLGPROC::OnCommand(int id, int notification) {
  (void)notification;
  if (id == kOk || id == kIdCancel) EndDialog(0);
}
