#include "kvx32/dialogs/wipe_list_dialog.h"

#include <string>
#include <vector>

#include "kvx32/base/app_settings.h"
#include "kvx32/base/operation_state.h"
#include "kvx32/messages/help_requests.h"
#include "platform/ui/ui_services.h"
#include "resources/dialogs/templates.h"
#include "resources/dialogs/wipe_list_ids.h"
#include "resources/help/help_contexts.h"
#include "select/selection_list.h"

using namespace wipe_list_ids;

WIPEDLGPROC::WIPEDLGPROC(QWidget* parent) : ListTransferDialog(kDialog14WipeList, parent, kChosen) {}

bool WIPEDLGPROC::OnInitDialog() {
  StartTransfers();
  if (Selection().Count() == 0) {
    EndDialog(1);
    return true;
  }
  ListAddStrings(kCandidates, Selection().DisplayLines(false, Operation().startDirectory));
  CheckButton(kRemoveDirectories, Settings().RED);
  return true;
}

void WIPEDLGPROC::OnCommand(int id, int notification) {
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
      OpenHelp(help_contexts::kWipe);
      break;
    default:
      break;
  }
}

void WIPEDLGPROC::Accept() {
  OperationState& op = Operation();
  {
    WaitCursor wait;
    const std::vector<std::string> lines = ChosenLines();
    op.operationTotal = 0;
    handedOver_ = !lines.empty();
    if (handedOver_) {
      Selection().Build(lines, SelectionList::SizeSource::kFile);
      op.operationTotal = Selection().TotalSize();
    }
    Settings().RED = IsButtonChecked(kRemoveDirectories);
  }
  ForgetCounts();
  EndDialog(0);
}
