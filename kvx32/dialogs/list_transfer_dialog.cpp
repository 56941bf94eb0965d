#include "kvx32/dialogs/list_transfer_dialog.h"

#include <QWidget>

#include "kvx32/base/operation_state.h"
#include "kvx32/base/out_of_memory.h"
#include "kvx32/base/report_error.h"
#include "kvx32/dialogs/file_information.h"
#include "kvx32/dialogs/selection_dialog.h"
#include "kvx32/messages/error_window.h"
#include "kvx32/messages/help_requests.h"
#include "platform/ui/charset.h"
#include "resources/dialogs/list_transfer_ids.h"
#include "resources/strings/string_ids.h"
#include "select/display_line.h"
#include "select/selection_list.h"

using namespace list_transfer_ids;

namespace {

// The two "alles" and the two "markierte" read alike; the description tells
// the accessibility bridge which way each one moves the lines.
struct TransferDescription {
  int id;
  int stringId;
};
constexpr TransferDescription kTransferDescriptions[] = {
    {kMarkedDown, string_ids::kMarkedDownDescription},
    {kAllDown, string_ids::kAllDownDescription},
    {kAllUp, string_ids::kAllUpDescription},
    {kMarkedUp, string_ids::kMarkedUpDescription},
};

}  // namespace

ListTransferDialog::ListTransferDialog(const DialogTemplate& dialogTemplate, QWidget* parent,
                                       int chosenList, int helpContext)
    : UiDialog(dialogTemplate, parent), chosenList_(chosenList), helpContext_(helpContext) {
  for (const TransferDescription& d : kTransferDescriptions) {
    QWidget* button = Item(d.id);
    const auto text = LoadStringOrReport(d.stringId);
    if (button != nullptr && text) button->setAccessibleDescription(ToDisplay(*text));
  }
}

void ListTransferDialog::StartTransfers() {
  EnableItem(kAllUp, false);
  EnableItem(kMarkedUp, false);
  EnableItem(kMarkedDown, false);
  ForgetCounts();
}

std::int64_t ListTransferDialog::LineBytes(const std::string& line) const {
  std::int64_t size = 0;
  // A line without a readable size counts as 0 bytes but still as a line.
  return LineSize(line, &size) ? size : 0;
}

bool ListTransferDialog::OnListCommand(int id, int notification) {
  if (id == kOk) {
    // Nothing chosen is said, and the dialog stays for a choice or Cancel.
    if (ListCount(chosenList_) == 0) {
      ShowStringInformation(string_ids::kNothingChosen, this);
      return true;
    }
    Accept();
  } else if (id == kCancel) {
    ForgetCounts();
    EndDialog(1);
  } else if (id == kHelp) {
    OpenHelp(helpContext_);
  } else if (id == kAllDown) {
    CarryOutOrReportNoMemory([this] { MoveAllDown(); });
  } else if (id == kAllUp) {
    CarryOutOrReportNoMemory([this] { MoveAllUp(); });
  } else if (id == kMarkedDown) {
    CarryOutOrReportNoMemory([this] { MoveMarkedDown(); });
  } else if (id == kMarkedUp) {
    CarryOutOrReportNoMemory([this] { MoveMarkedUp(); });
  } else if (id == kCandidates && notification == kLbnSelChange) {
    EnableItem(kMarkedDown, true);
  } else if (id == chosenList_ && notification == kLbnSelChange) {
    EnableItem(kMarkedUp, true);
  } else {
    return false;
  }
  return true;
}

void ListTransferDialog::OnFileListCommand(int id, int notification) {
  // A double click is not among the notifications handled there, so it comes back as false and is
  // dealt with below.
  if (OnListCommand(id, notification)) return;
  if ((id == kCandidates || id == chosenList_) && notification == kLbnDblClk) {
    ShowLineInformation(id);
  }
}

void ListTransferDialog::ShowLineInformation(int listId) {
  const int line = ListCaretIndex(listId);
  // A negative index means there is no line at the cursor.
  if (line < 0) return;
  // Must be set before the call, which takes the file from currentFile.
  Operation().currentFile = std::string(LinePath(ListText(listId, line)));
  OpenFileInformation(*this);
}

std::vector<std::string> ListTransferDialog::ChosenLines() const {
  std::vector<std::string> lines;
  for (int i = 0; i < ListCount(chosenList_); ++i) lines.push_back(ListText(chosenList_, i));
  return lines;
}

bool ListTransferDialog::HandOverChosenFiles() {
  OperationState& op = Operation();
  // Cleared first, so an empty list or a failed build leaves 0 and not the total of an earlier
  // operation.
  op.operationTotal = 0;
  if (ListCount(chosenList_) == 0) return false;
  // Without memory for the list, nothing is handed over.
  bool handedOver = false;
  BuildSelectionOrReport([&] {
    const std::int64_t count = Selection().Build(ChosenLines(), SelectionList::SizeSource::kFile);
    op.operationTotal = Selection().TotalSize();
    // Set last, so it stays false if building the selection throws.
    handedOver = true;
    return count;
  });
  return handedOver;
}

void ListTransferDialog::MoveAllDown() {
  const int n = ListCount(kCandidates);
  if (n == 0) return;
  std::vector<std::string> lines;
  for (int i = 0; i < n; ++i) {
    lines.push_back(ListText(kCandidates, i));
    // Added to the old counts, not set afresh, because the lower list may already hold lines.
    ++count_;
    total_ += LineBytes(lines.back());
  }
  ListAddStrings(chosenList_, lines);
  ListReset(kCandidates);
  EnableItem(kAllDown, false);
  EnableItem(kMarkedDown, false);
  EnableItem(kAllUp, true);
  ShowSummary();
}

void ListTransferDialog::MoveAllUp() {
  const int n = ListCount(chosenList_);
  if (n == 0) return;
  ListAddStrings(kCandidates, ChosenLines());
  // The lower list is about to be emptied completely, so no sizes need to be subtracted.
  count_ = total_ = 0;
  ListReset(chosenList_);
  EnableItem(kAllDown, true);
  EnableItem(kMarkedUp, false);
  EnableItem(kAllUp, false);
  ShowSummary();
}

void ListTransferDialog::MoveMarkedDown() { MoveMarked(kCandidates, chosenList_); }

void ListTransferDialog::MoveMarkedUp() { MoveMarked(chosenList_, kCandidates); }

void ListTransferDialog::MoveMarked(int from, int to) {
  // The indices are fixed before either list changes, and the texts are read before the lines are
  // deleted.
  const std::vector<int> marked = ListSelItems(from);
  if (marked.empty()) return;
  const bool down = from == kCandidates;
  std::vector<std::string> lines;
  for (int index : marked) {
    lines.push_back(ListText(from, index));
    const std::int64_t bytes = LineBytes(lines.back());
    // The counts describe the lower list: moving lines of 100 and 50 bytes down adds 2 and 150,
    // and moving the second back up leaves 1 and 100.
    count_ += down ? 1 : -1;
    total_ += down ? bytes : -bytes;
  }
  ListAddStrings(to, lines);
  for (auto it = marked.rbegin(); it != marked.rend(); ++it) ListDeleteString(from, *it);
  // The marked lines have left their list; the next selection change in a list enables its button
  // again.
  EnableItem(kMarkedDown, false);
  EnableItem(kMarkedUp, false);
  // All of the receiving list can go back now; the emptied one has none.
  EnableItem(down ? kAllUp : kAllDown, true);
  if (ListCount(from) == 0) EnableItem(down ? kAllDown : kAllUp, false);
  ShowSummary();
}

void ListTransferDialog::ShowSummary() { SetItemText(kSummary, SelectionSummary(count_, total_)); }
