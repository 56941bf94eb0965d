// Command 201 of the main dialog: the chain of dialogs that prepares an
// encryption (encrypt list, output directory, the question about an
// existing output, password) and the status dialog that runs it.
#include <filesystem>
#include <system_error>

#include "base/visible_name.h"
#include "kvx32/base/app_settings.h"
#include "kvx32/base/drive_routines.h"
#include "kvx32/base/file_routines.h"
#include "kvx32/base/name_routines.h"
#include "kvx32/base/operation_flags.h"
#include "kvx32/base/operation_state.h"
#include "kvx32/base/password_slots.h"
#include "kvx32/base/report_error.h"
#include "kvx32/dialogs/archive_detection.h"
#include "kvx32/dialogs/dir_listing.h"
#include "kvx32/dialogs/encrypt_list_dialog.h"
#include "kvx32/dialogs/encrypt_password_dialog.h"
#include "kvx32/dialogs/main_dialog.h"
#include "kvx32/dialogs/output_directory_dialog.h"
#include "kvx32/dialogs/request_from_records.h"
#include "kvx32/dialogs/status_dialog.h"
#include "kvx32/messages/error_window.h"
#include "kvx32/messages/message_dialogs.h"
#include "resources/dialogs/main_ids.h"
#include "resources/dialogs/output_directory_ids.h"
#include "resources/strings/string_ids.h"
#include "select/display_line.h"
#include "select/selection_list.h"

namespace {

using namespace main_ids;

// What is wrong with a refused output name, as the detail of text 36.
std::string FaultDetail(OutputNameFault fault) {
  int id = string_ids::kNameOfDots;
  if (fault == OutputNameFault::kTooLong) id = string_ids::kNameTooLong;
  if (fault == OutputNameFault::kSlash) id = string_ids::kNameWithSlash;
  if (fault == OutputNameFault::kNul) id = string_ids::kNameWithNul;
  return std::string(LoadStringOrReport(id).value_or(kNoDetail));
}

// The output name as typed must be a Linux file name; HVE gives one without
// a dot the default extension.
bool TakeOutputName(MAINDLGPROC& dialog, std::string_view emptyDetail) {
  OperationState& op = Operation();
  op.outputName = dialog.ItemText(kOutputField);
  if (op.outputName.empty()) {
    ReportError(string_ids::kEnterOutputName, emptyDetail);
    dialog.SetFocusItem(kOutputField);
    return false;
  }
  if (Settings().HVE && op.outputName.find('.') == std::string::npos) {
    op.outputName += "." + Settings().DAE;
  }
  if (const OutputNameFault fault = CheckOutputName(op.outputName);
      fault != OutputNameFault::kNone) {
    ReportError(string_ids::kBadOutputName, FaultDetail(fault));
    dialog.SetFocusItem(kOutputField);
    return false;
  }
  return true;
}

// An existing output: with PBO the user agrees to add to an archive or to
// overwrite another file. False when the command ends.
bool ConfirmExistingOutput(MAINDLGPROC& dialog) {
  OperationState& op = Operation();
  // A negative size means that there is no readable file under this name, so there is nothing to
  // ask about.
  if (!Settings().PBO || FileSizeOf(op.outputName) < 0) return true;
  const ArchiveCheck check = DetectArchive(op.outputName);
  if (check.openFailed) {
    ReportError(string_ids::kOpenFailed, op.outputName);
    return false;
  }
  const int textId = check.method ? string_ids::kAddToArchive : string_ids::kOverwriteAfterName;
  const auto text = LoadStringOrReport(textId);
  if (!text) return false;
  // Set before the answer is known. After a No this does no harm, as Encrypt clears appendMode
  // whenever it starts.
  if (check.method) {
    op.inputIsArchive = false;
    op.appendMode = true;
  }
  return ShowWarning(op.outputName + std::string(*text), &dialog) == kWarningYes;
}

// Names relative to the start directory, as the members are named.
FileTable BuildFileTable(const std::string& startDirectory) {
  FileTable table;
  for (const SelectionEntry& entry : Selection().Entries()) {
    // With the start directory /data/, the member /data/SUB/A.TXT is named SUB/A.TXT. Encrypt
    // enters that directory before the run, so such names can still be found.
    table.entries.push_back({std::string(RelativeToStart(entry.path, startDirectory)), entry.size});
  }
  return table;
}

// Turns /data into /data/ and leaves / alone; an empty name becomes / as well.
std::string WithSlash(std::string directory) {
  if (directory.empty() || directory.back() != '/') directory += '/';
  return directory;
}

}  // namespace

bool ChooseOutputDirectory(MAINDLGPROC& dialog) {
  for (;;) {
    const int result = OUTPUTDLGPROC(&dialog).RunModal();
    dialog.repaint();
    if (result == output_directory_ids::kAccepted) return true;
    // Any result other than accepted or unusable counts as cancelled. Only an unusable drive leads
    // to the message and a new dialog.
    if (result != output_directory_ids::kUnusable) return false;
    ReportError(string_ids::kDiskFull, kNoDetail);
  }
}

void MAINDLGPROC::Encrypt() {
  OperationState& op = Operation();
  op.appendMode = false;
  if (!op.selectionPresent) {
    op.inputName = ItemText(kInputField);
    if (!TakeOutputName(*this, kNoDetail)) return;
    const std::int64_t size = FileSizeOf(op.inputName);
    if (size < 0) {
      ReportError(string_ids::kOpenFailed, VisibleName(op.inputName));
      ListFiles(*this, kFileList, op.currentMask);
      return;
    }
    op.operationTotal = size;
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    op.startDirectory = WithSlash(current.string());
    Selection().BuildOne((current / op.inputName).string(), size);
  } else {
    if (!TakeOutputName(*this, "")) return;
    if (!Settings().NDC && ENCRYPTDLGPROC(this).RunModal() != 0) return;
  }
  if (op.operationTotal == 0) return;
  if (!ChooseOutputDirectory(*this)) return;
  if (!ConfirmExistingOutput(*this)) return;
  if (RunEncryptPasswordDialog(this) != 0) return;
  repaint();
  if (ChangeDirectory(op.startDirectory) != 0) {
    Slots().Clear();
    ShowStringInformation(string_ids::kCannotEnterDirectory, this);
    return;
  }
  op.fileTable = BuildFileTable(op.startDirectory);
  {
    const OperationRequest request = RequestFromRecords(OperationKind::kEncrypt);
    STATUSDLGPROC(this, request).RunModal();
  }
  // No later step needs the password (a wipe after the encryption takes
  // none): it is wiped, as after a decryption.
  Slots().Clear();
  repaint();

  if (!CancelRequested() && !ErrorsOccurred() && op.selectionPresent) {
    ListFiles(*this, kFileList, op.currentMask);
    if (op.appendMode) ShowStringInformation(string_ids::kSelectionMayHoldArchive, this);
    if (Settings().WAC) Command(kWipe);
  } else {
    Reset();
  }
  op.operationTotal = 0;
}
