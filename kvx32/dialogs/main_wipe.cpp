// Command 204 of the main dialog: a single input file after the question of
// PBW, or the selection through the wipe list (unless NDW), wiped in the
// status dialog.
#include <filesystem>
#include <string>
#include <system_error>

#include "base/visible_name.h"
#include "kvx32/base/app_settings.h"
#include "kvx32/base/drive_routines.h"
#include "kvx32/base/file_routines.h"
#include "kvx32/base/operation_state.h"
#include "kvx32/base/report_error.h"
#include "kvx32/dialogs/dir_listing.h"
#include "kvx32/dialogs/main_dialog.h"
#include "kvx32/dialogs/request_from_records.h"
#include "kvx32/dialogs/status_dialog.h"
#include "kvx32/dialogs/wipe_list_dialog.h"
#include "kvx32/messages/error_window.h"
#include "kvx32/messages/message_dialogs.h"
#include "resources/dialogs/main_ids.h"
#include "resources/strings/string_ids.h"
#include "select/selection_list.h"

using namespace main_ids;

namespace {

std::string CurrentDirectory() {
  std::error_code error;
  return std::filesystem::current_path(error).string();
}

// The single input file becomes a one-file selection, after the warning of
// PBW. False when the command ends.
bool TakeSingleFile(MAINDLGPROC& dialog) {
  OperationState& op = Operation();
  op.inputName = dialog.ItemText(kInputField);
  if (FileSizeOf(op.inputName) < 0) {
    ReportError(string_ids::kOpenFailed, VisibleName(op.inputName));
    ListFiles(dialog, kFileList, op.currentMask);
    return false;
  }
  if (Settings().PBW) {
    const auto text = LoadStringOrReport(string_ids::kWipeSingleQuestion);
    if (!text) return false;
    if (ShowWarning(VisibleName(op.inputName) + " " + std::string(*text), &dialog) != kWarningYes) {
      return false;
    }
  }
  const std::string name = op.inputName;
  op.inputName = (std::filesystem::path(CurrentDirectory()) / name).string();
  const std::int64_t size = FileSizeOf(op.inputName);
  if (size < 0) {
    ReportError(string_ids::kOpenFailed, name);
    ListFiles(dialog, kFileList, op.currentMask);
    return false;
  }
  op.operationTotal = size;
  op.wipeReturnDirectory = CurrentDirectory();
  Selection().BuildOne(op.inputName, size);
  return true;
}

}  // namespace

void MAINDLGPROC::Wipe() {
  OperationState& op = Operation();
  const bool selection = op.selectionPresent;
  if (!selection) {
    if (!TakeSingleFile(*this)) return;
  } else if (!Settings().NDW) {
    WIPEDLGPROC list(this);
    const int result = list.RunModal();
    repaint();
    if (result != 0 || !list.handedOver()) return;
  }
  // Empty directories are looked for below the selection's start; a single
  // file has none to look below.
  const bool removeDirectories = Settings().RED && selection;
  if (removeDirectories) {
    op.wipeReturnDirectory = CurrentDirectory();
    if (ChangeDirectory(op.startDirectory) != 0) {
      ShowStringInformation(string_ids::kCannotEnterDirectory, this);
      return;
    }
  }
  op.fileTable = FileTable();
  for (const SelectionEntry& entry : Selection().Entries()) {
    op.fileTable.entries.push_back({entry.path, entry.size});
  }
  {
    const OperationRequest request = RequestFromRecords(OperationKind::kWipe);
    STATUSDLGPROC(this, request).RunModal();
  }
  repaint();

  op.operationTotal = 0;
  if (removeDirectories && ChangeDirectory(op.wipeReturnDirectory) != 0) {
    ShowStringInformation(string_ids::kCannotEnterDirectory, this);
  }
  Reset();
}
