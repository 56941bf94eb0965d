#include "kvx32/dialogs/decrypt_list_dialog.h"

#include <vector>

#include "base/visible_name.h"
#include "kvx32/base/app_settings.h"
#include "kvx32/base/operation_state.h"
#include "kvx32/base/out_of_memory.h"
#include "kvx32/engines/archive_operation.h"
#include "kvx32/engines/list_engine.h"
#include "kvx32/engines/member_line.h"
#include "platform/ui/ui_services.h"
#include "resources/dialogs/decrypt_list_ids.h"
#include "resources/dialogs/templates.h"
#include "resources/help/help_contexts.h"
#include "select/display_line.h"
#include "select/selection_list.h"

using namespace decrypt_list_ids;

DECRYPTDLGPROC::DECRYPTDLGPROC(QWidget* parent)
    : ListTransferDialog(kDialog13DecryptList, parent, kChosen, help_contexts::kDecrypt) {
  SetItemShortener(kArchive, ShortenPath);
}

bool DECRYPTDLGPROC::OnInitDialog() {
  StartTransfers();
  const std::string& archive = Operation().inputName;
  SetItemText(kArchive, VisibleName(archive));
  CheckButton(kCreateDirectories, Settings().CDR);
  std::vector<std::string> lines;
  int result = kOperationDone;
  {
    WaitCursor wait;
    result = ListArchive(archive, lines);
  }
  if (result == kOperationBadHeader) {
    EndDialog(1);
    return true;
  }
  ListAddStrings(kCandidates, lines);
  return true;
}

std::int64_t DECRYPTDLGPROC::LineBytes(const std::string& line) const {
  std::int64_t size = 0;
  // A line without a readable size counts as 0 bytes, both here and in the member sizes that
  // Accept builds.
  return MemberLineSize(line, &size) ? size : 0;
}

void DECRYPTDLGPROC::OnCommand(int id, int notification) {
  // A double click moves the marked lines, as the transfers do.
  if (notification == kLbnDblClk && id == kCandidates) {
    CarryOutOrReportNoMemory([this] { MoveMarkedDown(); });
    return;
  }
  if (notification == kLbnDblClk && id == kChosen) {
    CarryOutOrReportNoMemory([this] { MoveMarkedUp(); });
    return;
  }
  OnListCommand(id, notification);
}

void DECRYPTDLGPROC::Accept() {
  OperationState& op = Operation();
  {
    WaitCursor wait;
    // Stands when the lower list is empty, as the selection is then not rebuilt.
    op.operationTotal = 0;
    if (ListCount(kChosen) > 0) {
      BuildSelectionOrReport([&] {
        // Entries hold member names as stored, with the sizes listed.
        std::vector<SelectionEntry> members;
        // The displayed line is the only source: name and size are both read back from its text.
        for (const std::string& line : ChosenLines()) {
          members.push_back({std::string(LinePath(line)), LineBytes(line)});
        }
        Selection().Assign(std::move(members));
        // The total comes from the new selection, so it must follow Assign.
        op.operationTotal = Selection().TotalSize();
        return Selection().Count();
      });
    }
    Settings().CDR = IsButtonChecked(kCreateDirectories);
  }
  ForgetCounts();
  EndDialog(0);
}
