/*
 * Lets the user pick which of the selected files to wipe; the moves between the lists are left to
 * ListTransferDialog, and the code here fills the upper list and hands the result over on OK.
 */
#include "kvx32/dialogs/wipe_list_dialog.h"

#include <string>
#include <vector>

#include "kvx32/base/app_settings.h"
#include "kvx32/base/operation_state.h"
#include "platform/ui/ui_services.h"
#include "resources/dialogs/templates.h"
#include "resources/dialogs/wipe_list_ids.h"
#include "resources/help/help_contexts.h"
#include "select/selection_list.h"

using namespace wipe_list_ids;

WIPEDLGPROC::WIPEDLGPROC(QWidget* parent)
    : ListTransferDialog(kDialog14WipeList, parent, kChosen, help_contexts::kWipe) {}

bool WIPEDLGPROC::OnInitDialog() {
  StartTransfers();
  if (Selection().Count() == 0) {
    // An empty selection ends the dialog with Cancel's value before the list is filled.
    EndDialog(1);
    return true;
  }
  ListAddStrings(kCandidates, Selection().DisplayLines(false, Operation().startDirectory));
  CheckButton(kRemoveDirectories, Settings().RED);
  return true;
}

void WIPEDLGPROC::OnCommand(int id, int notification) { OnFileListCommand(id, notification); }

void WIPEDLGPROC::Accept() {
  {
    WaitCursor wait;
    handedOver_ = HandOverChosenFiles();
    Settings().RED = IsButtonChecked(kRemoveDirectories);
  }
  ForgetCounts();
  EndDialog(0);
}
