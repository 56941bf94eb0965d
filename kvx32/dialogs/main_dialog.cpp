#include "kvx32/dialogs/main_dialog.h"

#include <cstdio>

#include "kvx32/dialogs/archive_detection.h"
#include "kvx32/dialogs/dir_listing.h"
#include "kvx32/dialogs/operation_state.h"
#include "kvx32/shell/app_settings.h"
#include "kvx32/shell/drive_routines.h"
#include "kvx32/shell/file_routines.h"
#include "kvx32/shell/help_requests.h"
#include "kvx32/shell/name_routines.h"
#include "kvx32/shell/report_error.h"
#include "platform/fs/dos_time.h"
#include "platform/ui/ui_services.h"
#include "resources/dialogs/templates.h"
#include "resources/strings/string_table.h"

namespace {

enum : int {
  kNavigate = 1,
  kHelpEncrypt = 52,
  kHelpDecrypt = 53,
  kHelpWipe = 54,
  kHelpOnHelp = 56,
  kAbout = 57,
  kHelpSelect = 58,
  kUserPasswords = 59,
  kScreenLock = 63,
  kDecrypt = 200,
  kEncrypt = 201,
  kSetup = 202,
  kWipe = 204,
  kSelectFiles = 207,
  kExit = 214,
  kInputField = 240,
  kOutputField = 241,
  kPathField = 242,
  kSizeField = 243,
  kDateField = 244,
  kFileList = 310,
  kDirList = 311,
  kCommandLine = 333,
  kLoadPasswords = 340,
  kCheckMethod = 341,
  kDes1 = 373,
  kDes2 = 374,
  kDes3 = 375,
  kXor = 376,
  kOriginal = 377,
  kEncrypted = 378,
  kSelection = 379,
  kFormatExe = 401,
  kFormatArchive = 402,
  kHelpMain = 900,
  kHelpContents = 998,
};

constexpr int kOutputLimit = 12;

// Hint line texts by the control under the mouse.
int HintFor(int id) {
  switch (id) {
    case kEncrypt:
      return 51;
    case kDecrypt:
      return 52;
    case kSetup:
      return 55;
    case kWipe:
      return 53;
    case kExit:
      return 54;
    case kOriginal:
      return 63;
    case kEncrypted:
      return 64;
    case kDes1:
      return 67;
    case kDes2:
      return 134;
    case kDes3:
      return 135;
    case kXor:
      return 66;
    case kInputField:
      return 65;
    case kOutputField:
      return 69;
    case kFileList:
      return 71;
    case kDirList:
      return 72;
    case kSelectFiles:
      return 68;
    case kSelection:
      return 120;
    case kFormatExe:
      return 57;
    case kFormatArchive:
      return 74;
    default:
      return 129;
  }
}

bool EndsWithSeparator(std::string_view name) {
  return !name.empty() && (name.back() == '\\' || name.back() == '/' || name.back() == ':');
}

// The date of the file's DOS date word, so that a time outside the years
// DOS can hold shows as the nearest date it can.
std::string FormatDate(std::int64_t unixTime, int dateOrder) {
  std::uint16_t dosDate = 0, dosTime = 0;
  PackDosDateTime(unixTime, &dosDate, &dosTime);
  const unsigned year = 1980u + (dosDate >> 9);
  const int month = (dosDate >> 5) & 0x0F;
  const int day = dosDate & 0x1F;
  char text[32];
  if (dateOrder == 2) {
    std::snprintf(text, sizeof text, "%u/%2.2d/%2.2d", year, month, day);
  } else if (dateOrder == 1) {
    std::snprintf(text, sizeof text, "%2.2d/%2.2d/%u", day, month, year);
  } else {
    std::snprintf(text, sizeof text, "%2.2d/%2.2d/%u", month, day, year);
  }
  return text;
}

}  // namespace

int MethodButtonId(int methodNumber) {
  switch (methodNumber) {
    case 0:
      return kXor;
    case 1:
      return kDes1;
    case 2:
      return kDes2;
    default:
      return kDes3;
  }
}

MAINDLGPROC::MAINDLGPROC(QWidget* parent) : UiDialog(kDialog1Main, parent) {}

bool MAINDLGPROC::OnInitDialog() {
  LimitText(kOutputField, kOutputLimit);
  EnableItem(kDecrypt, false);
  EnableItem(kEncrypt, false);
  EnableItem(kWipe, false);
  std::string reduced;
  ListDirectory(*this, kFileList, kDirList, kPathField, "*.*", reduced);
  Operation().currentMask = "*.*";
  SetItemText(kInputField, "*.*");
  ShowHint(HintFor(0));
  return true;
}

void MAINDLGPROC::ShowHint(int stringId) {
  const auto text = LoadString(stringId);
  if (!text) {
    ReportError(203, " !");
    return;
  }
  SetItemText(kMainHintLine, *text);
}

void MAINDLGPROC::OnHover(int id) { ShowHint(HintFor(id)); }

void MAINDLGPROC::OnCommand(int id, int notification) {
  switch (id) {
    case kNavigate:
      Navigate();
      break;
    case kHelpEncrypt:
      OpenHelp(108);
      break;
    case kHelpDecrypt:
      OpenHelp(109);
      break;
    case kHelpWipe:
      OpenHelp(110);
      break;
    case kHelpSelect:
      OpenHelp(107);
      break;
    case kHelpMain:
      OpenHelp(120);
      break;
    case kHelpContents:
      OpenHelp(std::nullopt);
      break;
    case kHelpOnHelp:
      OpenHelpOnHelp();
      break;
    // The operations and the dialogs they open (encrypt, decrypt, wipe, the
    // selection, setup, about, user-password and screen-lock dialogs) arrive
    // with those dialogs; until then these commands show nothing.
    case kAbout:
    case kUserPasswords:
    case kScreenLock:
    case kDecrypt:
    case kEncrypt:
    case kSetup:
    case kWipe:
    case kSelectFiles:
    case kLoadPasswords:
      break;
    case kExit:
      window()->close();
      break;
    case kFileList:
      if (notification == kLbnSelChange) FilePicked();
      break;
    case kDirList:
      DirectoryPicked(notification);
      break;
    case kCheckMethod:
      CheckMethodButton();
      break;
    case kDes1:
    case kDes2:
    case kDes3:
    case kXor:
      SetMethod(id);
      break;
    case kOriginal:
      SetInputOriginal();
      break;
    case kEncrypted:
      SetInputEncrypted();
      break;
    case kSelection:
      ShowSelectionState();
      break;
    case kFormatExe:
      SetOutputFormat(true);
      break;
    case kFormatArchive:
      SetOutputFormat(false);
      break;
    default:
      break;
  }
}

std::string MAINDLGPROC::OutputExtension() const {
  return Settings().SFX ? std::string("EXE") : Settings().DAE;
}

void MAINDLGPROC::Navigate() {
  OperationState& op = Operation();
  op.selectionPresent = false;
  Command(kSelection);
  std::string input = ItemText(kInputField);
  op.inputName = input;
  op.outputName = ItemText(kOutputField);
  if (EndsWithSeparator(input)) input += op.currentMask;

  std::string pattern;
  if (input.find_first_of("*?") != std::string::npos) {
    pattern = input;
  } else {
    pattern = input;
    if (!EndsWithSeparator(pattern)) pattern += "/";
    pattern += op.currentMask;
  }
  std::string reduced;
  if (ListDirectory(*this, kFileList, kDirList, kPathField, pattern, reduced)) {
    op.currentMask = reduced;
    SetItemText(kInputField, op.currentMask);
  } else if (input.find_first_of("*?") != std::string::npos) {
    Beep();
  }
}

void MAINDLGPROC::FilePicked() {
  const int line = ListCurSel(kFileList);
  if (line < 0) return;
  OperationState& op = Operation();
  op.inputName = ListText(kFileList, line);
  SetItemText(kInputField, op.inputName);
  op.outputName = ReplaceExtension(op.inputName, OutputExtension());
  SetItemText(kOutputField, op.outputName);
  ShowFileInformation(op.inputName);
  SetFocusItem(kOutputField);
  op.selectionPresent = false;
  Command(kSelection);
}

void MAINDLGPROC::DirectoryPicked(int notification) {
  if (notification != kLbnDblClk) return;
  const int line = ListCurSel(kDirList);
  if (line < 0) return;
  EnableItem(kDecrypt, false);
  EnableItem(kEncrypt, false);
  EnableItem(kWipe, false);
  SetItemText(kInputField, DirectoryLinePrefix(ListText(kDirList, line)) + Operation().currentMask);
  Navigate();
}

void MAINDLGPROC::ShowFileInformation(const std::string& name) {
  const std::int64_t size = FileSizeOf(name);
  if (size < 0) return;
  SetItemText(kSizeField, std::to_string(size));
  std::int64_t modified = 0;
  if (GetFileTime(name.c_str(), &modified)) {
    SetItemText(kDateField, FormatDate(modified, Settings().dateOrder));
  }

  OperationState& op = Operation();
  const ArchiveCheck check = DetectArchive(name);
  if (check.openFailed) {
    ReportError(3, name);
    return;
  }
  if (check.method) {
    op.inputIsArchive = true;
    op.currentMethod = *check.method;
    CheckRadioButton(kDes1, kXor, MethodButtonId(static_cast<int>(*check.method)));
    Command(kEncrypted);
  } else {
    op.inputIsArchive = false;
    const int dea = Settings().DEA;
    CheckRadioButton(kDes1, kXor, MethodButtonId(dea));
    op.currentMethod = MethodFromNumber(dea).value_or(CipherMethod::kDes3);
    Command(kOriginal);
  }
}

void MAINDLGPROC::SetInputOriginal() {
  OperationState& op = Operation();
  CheckRadioButton(kOriginal, kEncrypted, kOriginal);
  op.outputName = ReplaceExtension(op.inputName, OutputExtension());
  SetItemText(kOutputField, op.outputName);
  EnableItem(kEncrypt, true);
  EnableItem(kWipe, true);
  EnableItem(kOutputField, true);
  EnableItem(kDecrypt, false);
  op.inputIsArchive = false;
}

void MAINDLGPROC::SetInputEncrypted() {
  if (!Operation().inputIsArchive) return;
  CheckRadioButton(kOriginal, kEncrypted, kEncrypted);
  EnableItem(kDecrypt, true);
  EnableItem(kWipe, true);
  EnableItem(kEncrypt, false);
  EnableItem(kOutputField, false);
}

void MAINDLGPROC::ShowSelectionState() {
  const bool present = Operation().selectionPresent;
  EnableItem(kSelectFiles, !present);
  CheckButton(kSelection, present);
}

void MAINDLGPROC::SetMethod(int buttonId) {
  CipherMethod method = CipherMethod::kDes3;
  if (buttonId == kDes1) method = CipherMethod::kDes1;
  if (buttonId == kDes2) method = CipherMethod::kDes2;
  if (buttonId == kXor) method = CipherMethod::kSRotor;
  Operation().currentMethod = method;
  CheckRadioButton(kDes1, kXor, buttonId);
}

void MAINDLGPROC::CheckMethodButton() {
  CheckRadioButton(kDes1, kXor, MethodButtonId(static_cast<int>(Operation().currentMethod)));
}

void MAINDLGPROC::SetOutputFormat(bool selfDecrypting) {
  Settings().SFX = selfDecrypting;
  CheckRadioButton(kFormatExe, kFormatArchive, selfDecrypting ? kFormatExe : kFormatArchive);
  OperationState& op = Operation();
  const std::string extension = OutputExtension();
  if (op.selectionPresent) {
    op.outputName = NextFreeArchiveName(Settings().DAN, extension);
  } else {
    op.outputName = ReplaceExtension(ItemText(kInputField), extension);
  }
  SetItemText(kOutputField, op.outputName);
  SetFocusItem(kOutputField);
}

void MAINDLGPROC::Reset() {
  Command(kOriginal);
  SetItemText(kInputField, Operation().currentMask);
  SetItemText(kOutputField, "");
  EnableItem(kDecrypt, false);
  EnableItem(kEncrypt, false);
  EnableItem(kWipe, false);
  Command(kNavigate);
}

void MAINDLGPROC::OpenCommandLineFile(std::string_view path) {
  OperationState& op = Operation();
  const SplitPattern split = SplitPath(path);
  // A bare file name lies in the current directory.
  if (!split.directory.empty() && ChangeDirectory(split.directory) != 0) {
    ShowStringInformation(119, this);
    return;
  }
  // The lists follow into the file's directory, so that they show where
  // the input lies and a later pick names a file of the current directory.
  std::string reduced;
  ListDirectory(*this, kFileList, kDirList, kPathField, op.currentMask, reduced);
  op.inputName = split.name;
  SetItemText(kInputField, op.inputName);
  ShowFileInformation(op.inputName);
  op.selectionPresent = false;
  Command(kSelection);
}
