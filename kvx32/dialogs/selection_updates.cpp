// The selection list of dialog 9: adding marked files or a recursive scan,
// removing lines, and the summary line.
#include <algorithm>
#include <ctime>

#include "base/visible_name.h"
#include "kvx32/base/criteria_settings.h"
#include "kvx32/base/report_error.h"
#include "kvx32/dialogs/selection_dialog.h"
#include "kvx32/messages/error_window.h"
#include "kvx32/messages/message_dialogs.h"
#include "platform/ui/ui_services.h"
#include "resources/dialogs/selection_ids.h"
#include "resources/strings/string_ids.h"
#include "select/display_line.h"
#include "select/scan_directory.h"

namespace {

using namespace selection_ids;

// A directory path without its trailing "/" (the root stays "/").
std::string WithoutSlash(std::string path) {
  if (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

void ARCHIVDLGPROC::Update() {
  const std::int64_t held = ListCount(kSelectionList);
  LineBatch batch(held, listFull_, capacity_);
  // The duplicate check needs the lines held; an empty list has none.
  for (int i = 0; i < held; ++i) batch.Know(ListText(kSelectionList, i));
  WaitCursor wait;
  if (recursiveArmed_) {
    UpdateRecursive(batch);
  } else {
    UpdateMarkedFiles(batch);
  }
}

void ARCHIVDLGPROC::UpdateRecursive(LineBatch& batch) {
  const int line = ListCurSel(kDirList);
  const std::string text = line >= 0 ? ListText(kDirList, line) : std::string();
  const SelectionCriteria criteria = CurrentCriteria();
  ScanContext context(criteria, startDirectory_, batch, std::time(nullptr));
  bool full = false;
  if (text.size() > 2) {
    const std::string root = browseDirectory_ + text.substr(1, text.size() - 2);
    full = ScanDirectory(root, context) == kScanFull;
  }
  CommitLines(batch);
  if (full) ShowListFull();
  recursiveArmed_ = false;
  totalBytes_ += context.addedBytes;
  fileCount_ = ListCount(kSelectionList);
  ShowSummary();
  RefreshButtons();
}

void ARCHIVDLGPROC::UpdateMarkedFiles(LineBatch& batch) {
  const SelectionCriteria criteria = CurrentCriteria();
  ScanContext context(criteria, startDirectory_, batch, std::time(nullptr));
  const std::string directory = WithoutSlash(browseDirectory_);
  bool full = false;
  std::vector<std::string> rejected;
  for (const int line : ListSelItems(kFileList)) {
    const std::string name = ListText(kFileList, line);
    const TakeOutcome outcome = TakeMarkedFile(directory, name, context);
    if (outcome == TakeOutcome::kRejected) rejected.push_back(name);
    if (outcome == TakeOutcome::kFull) {
      full = true;
      break;
    }
  }
  CommitLines(batch);
  if (full) ShowListFull();
  if (!rejected.empty()) ShowRejected(rejected);
  fileCount_ += context.addedFiles;
  totalBytes_ += context.addedBytes;
  ShowSummary();
  RefreshButtons();
}

void ARCHIVDLGPROC::CommitLines(LineBatch& batch) {
  listFull_ = batch.Full();
  ListAddStrings(kSelectionList, batch.TakeAdded());
}

void ARCHIVDLGPROC::ShowRejected(const std::vector<std::string>& names) {
  // A few names say enough; the rest are counted.
  constexpr std::size_t kNamesShown = 8;
  std::string text(LoadStringOrReport(string_ids::kMarkedNotTaken).value_or(""));
  for (std::size_t i = 0; i < names.size() && i < kNamesShown; ++i)
    text += "\n" + VisibleName(names[i]);
  if (names.size() > kNamesShown) text += "\n(+" + std::to_string(names.size() - kNamesShown) + ")";
  ShowInformation(text, this);
}

void ARCHIVDLGPROC::ShowListFull() { ShowStringInformation(string_ids::kSelectionListFull, this); }

void ARCHIVDLGPROC::RemoveMarked() {
  std::vector<int> marked = ListSelItems(kSelectionList);
  // Each line takes away the size it brought, whatever the file is now.
  for (const int line : marked) {
    std::int64_t size = 0;
    if (LineSize(ListText(kSelectionList, line), &size)) totalBytes_ -= size;
  }
  std::sort(marked.rbegin(), marked.rend());
  for (const int line : marked) ListDeleteString(kSelectionList, line);
  fileCount_ -= static_cast<std::int64_t>(marked.size());
  ShowSummary();
  listFull_ = false;
  RefreshButtons();
}

void ARCHIVDLGPROC::RemoveAll() {
  ListReset(kSelectionList);
  SetItemText(kSummary, "");
  EnableItem(kRemove, false);
  EnableItem(kRemoveAll, false);
  fileCount_ = 0;
  totalBytes_ = 0;
  listFull_ = false;
}

void ARCHIVDLGPROC::ShowSummary() {
  SetItemText(kSummary, SelectionSummary(fileCount_, totalBytes_));
}
