// Command 200 of the main dialog: the decrypt list, the output directory and
// the password, then the status dialog that decrypts the chosen members into
// the output directory.
#include <filesystem>
#include <system_error>

#include "base/visible_name.h"
#include "kvx32/base/drive_routines.h"
#include "kvx32/base/file_routines.h"
#include "kvx32/base/operation_state.h"
#include "kvx32/base/password_slots.h"
#include "kvx32/base/report_error.h"
#include "kvx32/dialogs/decrypt_list_dialog.h"
#include "kvx32/dialogs/decrypt_password_dialog.h"
#include "kvx32/dialogs/dir_listing.h"
#include "kvx32/dialogs/main_dialog.h"
#include "kvx32/dialogs/request_from_records.h"
#include "kvx32/dialogs/status_dialog.h"
#include "kvx32/messages/error_window.h"
#include "resources/dialogs/main_ids.h"
#include "resources/strings/string_ids.h"
#include "select/selection_list.h"

using namespace main_ids;

void MAINDLGPROC::Decrypt() {
  OperationState& op = Operation();
  // Only an archive is decrypted; a plain file as the input resets.
  if (!op.inputIsArchive) return Reset();
  op.inputName = ItemText(kInputField);
  if (FileSizeOf(op.inputName) < 0) {
    ReportError(string_ids::kOpenFailed, VisibleName(op.inputName));
    ListFiles(*this, kFileList, op.currentMask);
    return;
  }
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  op.returnDirectory = current.string();
  op.inputName = (current / op.inputName).string();

  const int listed = DECRYPTDLGPROC(this).RunModal();
  repaint();
  if (listed != 0 || op.operationTotal == 0) return;
  if (!ChooseOutputDirectory(*this)) return;
  if (ChangeDirectory(op.outputName) != 0) {
    ShowStringInformation(string_ids::kCannotEnterDirectory, this);
    return;
  }
  const int password = RunDecryptPasswordDialog(this);
  repaint();
  if (password != 0) {
    ChangeDirectory(op.returnDirectory);
    return;
  }
  op.fileTable = FileTable();
  for (const SelectionEntry& entry : Selection().Entries()) {
    op.fileTable.entries.push_back({entry.path, entry.size});
  }
  {
    const OperationRequest request = RequestFromRecords(OperationKind::kDecrypt);
    STATUSDLGPROC(this, request).RunModal();
  }
  Slots().Clear();
  repaint();

  op.operationTotal = 0;
  if (op.returnDirectory.empty() || op.returnDirectory.back() != '/') op.returnDirectory += '/';
  if (ChangeDirectory(op.returnDirectory) != 0) {
    ShowStringInformation(string_ids::kCannotEnterDirectory, this);
  }
  Reset();
}
