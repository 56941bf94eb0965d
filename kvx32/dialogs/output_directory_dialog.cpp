#include "kvx32/dialogs/output_directory_dialog.h"

#include <filesystem>
#include <system_error>

#include "kvx32/base/drive_routines.h"
#include "kvx32/base/operation_state.h"
#include "kvx32/base/report_error.h"
#include "kvx32/base/temp_drive.h"
#include "kvx32/dialogs/dir_listing.h"
#include "kvx32/messages/error_window.h"
#include "platform/drives/drive_paths.h"
#include "resources/dialogs/output_directory_ids.h"
#include "resources/dialogs/templates.h"
#include "resources/strings/string_ids.h"
#include "select/display_line.h"

namespace {

using namespace output_directory_ids;

std::string CurrentDirectory() {
  std::error_code error;
  return std::filesystem::current_path(error).string();
}

}  // namespace

OUTPUTDLGPROC::OUTPUTDLGPROC(QWidget* parent) : UiDialog(kDialog12OutputDirectory, parent) {
  // A long path shows shortened by its middle directories, never cut.
  SetItemShortener(kDirectory, ShortenPath);
}

bool OUTPUTDLGPROC::OnInitDialog() {
  const OperationState& op = Operation();
  ChooseTempDrive(TempDrive(), op.operationTotal);
  std::string reduced;
  ListDirectory(*this, 0, kDirList, kDirectory, op.currentMask, reduced);
  workKByte_ = op.operationTotal / 1024;
  SetItemText(kWorkKByte, std::to_string(workKByte_));
  MeasureCurrentDrive();
  browsed_ = returnDirectory_ = CurrentDirectory();
  return true;
}

void OUTPUTDLGPROC::OnCommand(int id, int notification) {
  switch (id) {
    case kDirList:
      if (notification == kLbnDblClk) EnterMarkedDirectory();
      break;
    case kOk:
      // Enter in the list goes into the marked directory.
      if (FocusItem() == kDirList) {
        EnterMarkedDirectory();
      } else {
        Accept();
      }
      break;
    case kCancel:
      Cancel();
      break;
    default:
      break;
  }
}

void OUTPUTDLGPROC::EnterMarkedDirectory() {
  const int line = ListCurSel(kDirList);
  if (line < 0) return;
  const std::string prefix = DirectoryLinePrefix(ListText(kDirList, line));
  if (prefix.empty()) return;
  std::string reduced;
  if (!ListDirectory(*this, 0, kDirList, kDirectory, prefix + Operation().currentMask, reduced)) {
    return;
  }
  browsed_ = CurrentDirectory();
  MeasureCurrentDrive();
}

void OUTPUTDLGPROC::MeasureCurrentDrive() {
  const std::int64_t free = FreeDiskSpace(0);
  if (free < 0) {
    ReportError(string_ids::kDiskQueryFailed, kNoDetail);
    return;
  }
  freeBytes_ = free;
  freeKByte_ = free / 1024;
  SetItemText(kFreeKByte, std::to_string(freeKByte_));
  if (workKByte_ >= freeKByte_) {
    unusable_ = true;
    return;
  }
  // The write test makes the drive current; the browsed directory stays.
  const std::string here = CurrentDirectory();
  const char letter = CurrentDriveLetter();
  unusable_ = DriveWriteTest(letter - 'A', GetDriveType(letter - 'A')) != 1;
  ChangeCurrentDirectory(here);
}

void OUTPUTDLGPROC::Accept() {
  OperationState& op = Operation();
  std::string path = browsed_;
  if (path.empty() || path.back() != '/') path += '/';
  if (!op.inputIsArchive) path += op.outputName;
  if (!unusable_) op.outputName = path;
  OutputDriveFreeBytes() = freeBytes_;
  if (ChangeDirectory(returnDirectory_) != 0) {
    ShowStringInformation(string_ids::kCannotEnterDirectory, this);
    return;
  }
  EndDialog(unusable_ ? kUnusable : kAccepted);
}

void OUTPUTDLGPROC::Cancel() {
  if (ChangeDirectory(returnDirectory_) != 0) {
    ShowStringInformation(string_ids::kCannotEnterDirectory, this);
    return;
  }
  EndDialog(kCancelled);
}
