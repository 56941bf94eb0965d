#include "kvx32/dialogs/encrypt_list_dialog.h"

#include <string>
#include <vector>

#include "kvx32/base/operation_state.h"
#include "platform/ui/ui_services.h"
#include "resources/dialogs/encrypt_list_ids.h"
#include "resources/dialogs/templates.h"
#include "resources/help/help_contexts.h"
#include "select/display_line.h"
#include "select/selection_list.h"

namespace {

using namespace encrypt_list_ids;

constexpr std::size_t kShownStartWidth = 30;

}  // namespace

ENCRYPTDLGPROC::ENCRYPTDLGPROC(QWidget* parent)
    : ListTransferDialog(kDialog15EncryptList, parent, kChosen, help_contexts::kEncrypt) {
  for (int path : {kStart, kOutput}) SetItemShortener(path, ShortenPath);
}

bool ENCRYPTDLGPROC::OnInitDialog() {
  StartTransfers();
  const OperationState& op = Operation();
  // With nothing to choose from, the dialog ends with 1, the lists still unfilled.
  if (Selection().Count() == 0) {
    EndDialog(1);
    return true;
  }
  ListAddStrings(kCandidates, Selection().DisplayLines(true, op.startDirectory));
  SetItemText(kOutput, op.outputName);
  // Only the shown text is shortened; op.startDirectory keeps the full path.
  SetItemText(kStart, ShortenPath(op.startDirectory, kShownStartWidth));
  return true;
}

void ENCRYPTDLGPROC::OnCommand(int id, int notification) { OnFileListCommand(id, notification); }

void ENCRYPTDLGPROC::Accept() {
  {
    WaitCursor wait;
    HandOverChosenFiles();
  }
  ForgetCounts();
  EndDialog(0);
}
