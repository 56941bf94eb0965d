// Command 207 of the main dialog: the selection dialog, and the input and
// output fields for an accepted selection.
#include <filesystem>
#include <system_error>

#include "kvx32/base/app_settings.h"
#include "kvx32/base/drive_routines.h"
#include "kvx32/base/name_routines.h"
#include "kvx32/base/operation_state.h"
#include "kvx32/base/report_error.h"
#include "kvx32/dialogs/main_dialog.h"
#include "kvx32/dialogs/selection_dialog.h"
#include "resources/dialogs/main_ids.h"
#include "resources/strings/string_ids.h"

void MAINDLGPROC::SelectFiles() {
  OperationState& op = Operation();
  op.operationTotal = 0;
  op.inputIsArchive = false;
  std::error_code error;
  op.returnDirectory = std::filesystem::current_path(error).string();

  ARCHIVDLGPROC(*this).RunModal();

  // Browsing in the dialog changed the current directory.
  ChangeDirectory(op.returnDirectory);
  if (!op.selectionPresent) return;
  // The field shows that the selection is the input; the text itself is
  // never read back as a name.
  if (const auto text = LoadStringOrReport(string_ids::kSelectionInput))
    SetItemText(main_ids::kInputField, *text);
  Command(main_ids::kOriginal);
  op.outputName = NextFreeArchiveName(Settings().DAN, OutputExtension());
  SetItemText(main_ids::kOutputField, op.outputName);
  SetFocusItem(main_ids::kOutputField);
}
