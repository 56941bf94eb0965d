#include "kvx32/dialogs/selection_dialog.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "kvx32/base/app_settings.h"
#include "kvx32/base/date_text.h"
#include "kvx32/base/filled_text.h"
#include "kvx32/base/operation_state.h"
#include "kvx32/base/out_of_memory.h"
#include "kvx32/base/report_error.h"
#include "kvx32/dialogs/criteria_dialog.h"
#include "kvx32/dialogs/dir_listing.h"
#include "kvx32/dialogs/file_information.h"
#include "kvx32/messages/error_window.h"
#include "kvx32/messages/help_requests.h"
#include "platform/ui/ui_services.h"
#include "resources/dialogs/main_ids.h"
#include "resources/dialogs/selection_hints.h"
#include "resources/dialogs/selection_ids.h"
#include "resources/dialogs/templates.h"
#include "resources/help/help_contexts.h"
#include "resources/strings/string_ids.h"
#include "select/display_line.h"
#include "select/selection_list.h"

namespace {

using namespace selection_ids;

constexpr int kClockInterval = 1000;

// The current directory with a "/" at its end.
std::string CurrentDirectory() {
  std::error_code error;
  std::string path = std::filesystem::current_path(error).string();
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

bool IsDriveLine(const std::string& line) { return DirectoryLinePrefix(line).ends_with(':'); }

}  // namespace

std::string SelectionSummary(std::int64_t files, std::int64_t bytes) {
  const std::string kilobytes = std::to_string(bytes / 1024);
  const std::string count = std::to_string(files);
  if (files == 0) {
    return FilledText(LoadStringOrReport(string_ids::kSummaryNoFile).value_or(""), {kilobytes});
  }
  const int textId = files > 1 ? string_ids::kSummaryFiles : string_ids::kSummaryOneFile;
  return FilledText(LoadStringOrReport(textId).value_or(""), {count, kilobytes});
}

ARCHIVDLGPROC::ARCHIVDLGPROC(UiDialog& mainDialog, std::int64_t capacity)
    : UiDialog(kDialog9Selection, &mainDialog), mainDialog_(mainDialog), capacity_(capacity) {
  SetItemShortener(kStartDirectory, ShortenPath);
}

bool ARCHIVDLGPROC::OnInitDialog() {
  SetTimer(kClockTimer, kClockInterval);
  ShowClock();
  // An empty mask would take nothing; it stands for every name.
  if (Settings().DFM.empty()) Settings().DFM.assign(1, '*');
  std::string reduced;
  ListDirectory(*this, kFileList, kDirList, 0, "*.*", reduced);
  SetStartDirectory();
  browseDirectory_ = startDirectory_;
  fileCount_ = 0;
  totalBytes_ = 0;
  listFull_ = false;
  OnHover(0);
  return true;
}

void ARCHIVDLGPROC::OnTimer(int timerId) {
  if (timerId == kClockTimer) ShowClock();
}

void ARCHIVDLGPROC::ShowClock() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::snprintf(text, sizeof text, "%.2d:%.2d:%.2d", local.tm_hour, local.tm_min, local.tm_sec);
  SetItemText(kClock, text);
}

void ARCHIVDLGPROC::OnHover(int id) {
  if (const auto text = LoadStringOrReport(SelectionHintFor(id))) SetItemText(kHintLine, *text);
}

void ARCHIVDLGPROC::OnCommand(int id, int notification) {
  switch (id) {
    case kOk:
      Accept();
      break;
    case kCancel:
      KillTimer(kClockTimer);
      EndDialog(1);
      break;
    case kExpert:
      EXPERTDLGPROC(this).RunModal();
      break;
    case kHelp:
      OpenHelp(help_contexts::kSelectFiles);
      break;
    case kSetStart:
      SetStartDirectory();
      break;
    case kFileList:
      recursiveArmed_ = false;
      RefreshButtons();
      break;
    case kDirList:
      if (notification == kLbnDblClk) {
        EnterDirectoryLine();
      } else {
        RefreshButtons();
      }
      break;
    case kSelectAll:
    case kDeselectAll:
      ListSetSel(kFileList, -1, id == kSelectAll);
      RefreshButtons();
      break;
    case kRecursive:
      ArmRecursive();
      break;
    case kUpdate:
      CarryOutOrReportNoMemory([this] { Update(); });
      break;
    case kSelectionList:
      if (notification == kLbnDblClk) {
        ShowSelectedFileInformation();
      } else {
        RefreshButtons();
      }
      break;
    case kRemove:
      CarryOutOrReportNoMemory([this] { RemoveMarked(); });
      break;
    case kRemoveAll:
      RemoveAll();
      break;
    default:
      break;
  }
}

void ARCHIVDLGPROC::SetStartDirectory() {
  std::error_code error;
  SetItemText(kStartDirectory, std::filesystem::current_path(error).string());
  startDirectory_ = CurrentDirectory();
  startValid_ = true;
  RemoveAll();
  RefreshButtons();
  listFull_ = false;
}

void ARCHIVDLGPROC::EnterDirectoryLine() {
  const int line = ListCurSel(kDirList);
  if (line < 0) return;
  const std::string text = ListText(kDirList, line);
  std::string reduced;
  if (ListDirectory(*this, kFileList, kDirList, 0, DirectoryLinePrefix(text) + "*.*", reduced)) {
    if (IsDriveLine(text)) startValid_ = false;
    browseDirectory_ = CurrentDirectory();
    if (!browseDirectory_.starts_with(startDirectory_)) startValid_ = false;
  }
  RefreshButtons();
}

void ARCHIVDLGPROC::ArmRecursive() {
  const int line = ListCurSel(kDirList);
  if (line >= 0) recursiveArmed_ = !(line == 0 && ListText(kDirList, 0) == "[..]");
  RefreshButtons();
}

void ARCHIVDLGPROC::RefreshButtons() {
  EnableItem(kRemove, !ListSelItems(kSelectionList).empty());
  EnableItem(kRemoveAll, ListCount(kSelectionList) > 0);
  if (startValid_) {
    const bool filesMarked = !ListSelItems(kFileList).empty();
    EnableItem(kSetStart, false);
    EnableItem(kSelectAll, ListCount(kFileList) > 0);
    EnableItem(kDeselectAll, filesMarked);
    EnableItem(kRecursive, ListCurSel(kDirList) >= 0);
    EnableItem(kUpdate, filesMarked || recursiveArmed_);
    return;
  }
  EnableItem(kSetStart, true);
  for (int id : {kSelectAll, kDeselectAll, kUpdate, kRecursive}) EnableItem(id, false);
  SetItemText(kStartDirectory, "");
  RemoveAll();
}

void ARCHIVDLGPROC::ShowSelectedFileInformation() {
  const int line = ListCaretIndex(kSelectionList);
  if (line < 0) return;
  Operation().currentFile = std::string(LinePath(ListText(kSelectionList, line)));
  OpenFileInformation(*this);
  RefreshButtons();
}

void ARCHIVDLGPROC::Accept() {
  // Enter in a list acts on its line; anywhere but on OK it does nothing.
  const int focus = FocusItem();
  if (focus == kDirList) {
    EnterDirectoryLine();
    return;
  }
  if (focus == kSelectionList) {
    ShowSelectedFileInformation();
    return;
  }
  if (focus != kOk && focus != 0) return;
  if (!startValid_) {
    ShowStringInformation(string_ids::kNoValidStartDirectory, this);
    return;
  }
  KillTimer(kClockTimer);
  Finish();
  EndDialog(0);
}

void ARCHIVDLGPROC::Finish() {
  WaitCursor wait;
  SelectionList& selection = Selection();
  const std::int64_t built = BuildSelectionOrReport([&] {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(ListCount(kSelectionList)));
    for (int i = 0; i < ListCount(kSelectionList); ++i)
      lines.push_back(ListText(kSelectionList, i));
    return selection.Build(lines, SelectionList::SizeSource::kFile);
  });

  OperationState& op = Operation();
  op.selectionPresent = built > 0;
  // The encryption names members relative to the start of the list it gets.
  if (op.selectionPresent) op.startDirectory = startDirectory_;
  mainDialog_.Command(main_ids::kSelection);
  // Without lines the previous list stays, but it is no selection any more.
  op.operationTotal = op.selectionPresent ? selection.TotalSize() : 0;
  if (!op.selectionPresent) return;
  mainDialog_.SetItemText(main_ids::kSizeField, std::to_string(op.operationTotal));
  mainDialog_.SetItemText(main_ids::kDateField,
                          DateInDateOrder(std::time(nullptr), Settings().dateOrder));
}
