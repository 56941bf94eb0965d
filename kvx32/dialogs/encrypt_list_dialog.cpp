#include "kvx32/dialogs/encrypt_list_dialog.h"

#include <string>
#include <vector>

#include "kvx32/base/operation_state.h"
#include "kvx32/messages/help_requests.h"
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
    : ListTransferDialog(kDialog15EncryptList, parent, kChosen) {}

bool ENCRYPTDLGPROC::OnInitDialog() {
  StartTransfers();
  const OperationState& op = Operation();
  if (Selection().Count() == 0) {
    EndDialog(1);
    return true;
  }
  ListAddStrings(kCandidates, Selection().DisplayLines(true, op.startDirectory));
  SetItemText(kOutput, op.outputName);
  SetItemText(kStart, ShortenPath(op.startDirectory, kShownStartWidth));
  return true;
}

void ENCRYPTDLGPROC::OnCommand(int id, int notification) {
  if (OnTransferCommand(id, notification)) return;
  switch (id) {
    case kCandidates:
    case kChosen:
      if (notification == kLbnDblClk) ShowLineInformation(id);
      break;
    case kOk:
      Accept();
      break;
    case kCancel:
      ForgetCounts();
      EndDialog(1);
      break;
    case kHelp:
      OpenHelp(help_contexts::kEncrypt);
      break;
    default:
      break;
  }
}

void ENCRYPTDLGPROC::Accept() {
  OperationState& op = Operation();
  {
    WaitCursor wait;
    const std::vector<std::string> lines = ChosenLines();
    op.operationTotal = 0;
    if (!lines.empty()) {
      Selection().Build(lines, SelectionList::SizeSource::kFile);
      op.operationTotal = Selection().TotalSize();
    }
  }
  ForgetCounts();
  EndDialog(0);
}
