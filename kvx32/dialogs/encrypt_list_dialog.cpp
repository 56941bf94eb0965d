#include "kvx32/dialogs/encrypt_list_dialog.h"

#include <string>
#include <vector>

#include "kvx32/base/operation_state.h"
#include "kvx32/dialogs/file_information.h"
#include "kvx32/dialogs/selection_dialog.h"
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

std::int64_t SizeOfLine(const std::string& line) {
  std::int64_t size = 0;
  return LineSize(line, &size) ? size : 0;
}

}  // namespace

ENCRYPTDLGPROC::ENCRYPTDLGPROC(QWidget* parent) : UiDialog(kDialog15EncryptList, parent) {}

bool ENCRYPTDLGPROC::OnInitDialog() {
  EnableItem(kAllUp, false);
  EnableItem(kMarkedUp, false);
  EnableItem(kMarkedDown, false);
  const OperationState& op = Operation();
  if (Selection().Count() == 0) {
    EndDialog(1);
    return true;
  }
  ListAddStrings(kCandidates, Selection().DisplayLines(true, op.startDirectory));
  SetItemText(kOutput, op.outputName);
  SetItemText(kStart, ShortenPath(op.startDirectory, kShownStartWidth));
  count_ = 0;
  total_ = 0;
  return true;
}

void ENCRYPTDLGPROC::OnCommand(int id, int notification) {
  switch (id) {
    case kAllDown:
      MoveAllDown();
      break;
    case kAllUp:
      MoveAllUp();
      break;
    case kMarkedDown:
      MoveMarkedDown();
      break;
    case kMarkedUp:
      MoveMarkedUp();
      break;
    case kCandidates:
      if (notification == kLbnSelChange) EnableItem(kMarkedDown, true);
      if (notification == kLbnDblClk) ShowFileInformation(kCandidates);
      break;
    case kChosen:
      if (notification == kLbnSelChange) EnableItem(kMarkedUp, true);
      if (notification == kLbnDblClk) ShowFileInformation(kChosen);
      break;
    case kOk:
      Accept();
      break;
    case kCancel:
      count_ = total_ = 0;
      EndDialog(1);
      break;
    case kHelp:
      OpenHelp(help_contexts::kEncrypt);
      break;
    default:
      break;
  }
}

void ENCRYPTDLGPROC::MoveAllDown() {
  const int n = ListCount(kCandidates);
  if (n == 0) return;
  std::vector<std::string> lines;
  for (int i = 0; i < n; ++i) {
    lines.push_back(ListText(kCandidates, i));
    ++count_;
    total_ += SizeOfLine(lines.back());
  }
  ListAddStrings(kChosen, lines);
  ListReset(kCandidates);
  EnableItem(kAllDown, false);
  EnableItem(kMarkedDown, false);
  EnableItem(kAllUp, true);
  ShowSummary();
}

void ENCRYPTDLGPROC::MoveAllUp() {
  const int n = ListCount(kChosen);
  if (n == 0) return;
  std::vector<std::string> lines;
  for (int i = 0; i < n; ++i) lines.push_back(ListText(kChosen, i));
  ListAddStrings(kCandidates, lines);
  count_ = total_ = 0;
  ListReset(kChosen);
  EnableItem(kAllDown, true);
  EnableItem(kMarkedUp, false);
  EnableItem(kAllUp, false);
  ShowSummary();
}

void ENCRYPTDLGPROC::MoveMarkedDown() {
  const std::vector<int> marked = ListSelItems(kCandidates);
  if (marked.empty()) return;
  std::vector<std::string> lines;
  for (int index : marked) {
    lines.push_back(ListText(kCandidates, index));
    ++count_;
    total_ += SizeOfLine(lines.back());
  }
  ListAddStrings(kChosen, lines);
  for (auto it = marked.rbegin(); it != marked.rend(); ++it) ListDeleteString(kCandidates, *it);
  EnableItem(kMarkedDown, false);
  EnableItem(kMarkedUp, false);
  EnableItem(kAllUp, true);
  if (ListCount(kCandidates) == 0) EnableItem(kAllDown, false);
  ShowSummary();
}

void ENCRYPTDLGPROC::MoveMarkedUp() {
  const std::vector<int> marked = ListSelItems(kChosen);
  if (marked.empty()) return;
  std::vector<std::string> lines;
  for (int index : marked) {
    lines.push_back(ListText(kChosen, index));
    --count_;
    total_ -= SizeOfLine(lines.back());
  }
  ListAddStrings(kCandidates, lines);
  for (auto it = marked.rbegin(); it != marked.rend(); ++it) ListDeleteString(kChosen, *it);
  EnableItem(kMarkedDown, false);
  EnableItem(kMarkedUp, false);
  EnableItem(kAllDown, true);
  if (ListCount(kChosen) == 0) EnableItem(kAllUp, false);
  ShowSummary();
}

void ENCRYPTDLGPROC::ShowSummary() { SetItemText(kSummary, SelectionSummary(count_, total_)); }

void ENCRYPTDLGPROC::ShowFileInformation(int listId) {
  const int line = ListCaretIndex(listId);
  if (line < 0) return;
  Operation().currentFile = std::string(LinePath(ListText(listId, line)));
  OpenFileInformation(*this);
}

void ENCRYPTDLGPROC::Accept() {
  OperationState& op = Operation();
  {
    WaitCursor wait;
    std::vector<std::string> lines;
    for (int i = 0; i < ListCount(kChosen); ++i) lines.push_back(ListText(kChosen, i));
    op.operationTotal = 0;
    if (!lines.empty()) {
      Selection().Build(lines, SelectionList::SizeSource::kFile);
      op.operationTotal = Selection().TotalSize();
    }
  }
  count_ = total_ = 0;
  EndDialog(0);
}
