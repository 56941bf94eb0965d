#include "kvx32/dialogs/main_dialog.h"

#include <QWidget>
#include <cstdio>

#include "kvx32/base/app_settings.h"
#include "kvx32/base/date_text.h"
#include "kvx32/base/drive_routines.h"
#include "kvx32/base/file_routines.h"
#include "kvx32/base/name_routines.h"
#include "kvx32/base/operation_state.h"
#include "kvx32/base/report_error.h"
#include "kvx32/base/settings_defaults.h"
#include "kvx32/base/user_passwords.h"
#include "kvx32/dialogs/about_dialog.h"
#include "kvx32/dialogs/archive_detection.h"
#include "kvx32/dialogs/dir_listing.h"
#include "kvx32/dialogs/lock_screen_dialog.h"
#include "kvx32/dialogs/setup_dialog.h"
#include "kvx32/dialogs/user_passwords_dialog.h"
#include "kvx32/messages/error_window.h"
#include "kvx32/messages/help_requests.h"
#include "platform/fs/dos_time.h"
#include "platform/ui/ui_services.h"
#include "resources/dialogs/main_hints.h"
#include "resources/dialogs/main_ids.h"
#include "resources/dialogs/templates.h"
#include "resources/help/help_contexts.h"
#include "resources/strings/string_ids.h"
#include "select/display_line.h"

namespace {

using namespace main_ids;
using command_ids::kAbout;
using command_ids::kCheckMethod;
using command_ids::kHelpContents;
using command_ids::kHelpDecrypt;
using command_ids::kHelpEncrypt;
using command_ids::kHelpMain;
using command_ids::kHelpOnHelp;
using command_ids::kHelpSelect;
using command_ids::kHelpWipe;
using command_ids::kLoadPasswords;
using command_ids::kNavigate;
using command_ids::kScreenLock;
using command_ids::kUserPasswords;

// Characters; the name's bytes are checked when it is taken.
constexpr int kOutputLimit = static_cast<int>(kMaxFileNameBytes);

// A colon counts as well, so that a mask can follow a bare drive directly: C: with *.* gives C:*.*
// and no slash is put between. An empty name has no separator.
bool EndsWithSeparator(std::string_view name) {
  return !name.empty() && (name.back() == '\\' || name.back() == '/' || name.back() == ':');
}

}  // namespace

// Numbers outside 0 to 3 fall to DES III. ShowFileInformation passes the DEA setting in unchecked
// and uses the same fallback for the method itself, so button and state agree.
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

// The inverse of MethodButtonId for the four buttons: 1 gives kDes1, and kDes1 gives method 1
// again.
CipherMethod MethodOfButton(int buttonId) {
  switch (buttonId) {
    case kXor:
      return CipherMethod::kSRotor;
    case kDes1:
      return CipherMethod::kDes1;
    case kDes2:
      return CipherMethod::kDes2;
    default:
      return CipherMethod::kDes3;
  }
}

MAINDLGPROC::MAINDLGPROC(QWidget* parent) : UiDialog(kDialog1Main, parent) {
  SetItemShortener(kPathField, ShortenPath);
}

bool MAINDLGPROC::OnInitDialog() {
  LimitText(kOutputField, kOutputLimit);
  // No file has been picked yet, so none of the three operations has an input to work on.
  EnableItem(kDecrypt, false);
  EnableItem(kEncrypt, false);
  EnableItem(kWipe, false);
  std::string reduced;
  ListDirectory(*this, kFileList, kDirList, kPathField, "*.*", reduced);
  Operation().currentMask = "*.*";
  SetItemText(kInputField, "*.*");
  ShowHint(ControlHintFor(0));
  return true;
}

// If the text cannot be loaded, the line keeps the hint it had.
void MAINDLGPROC::ShowHint(int stringId) {
  if (const auto text = LoadStringOrReport(stringId)) SetItemText(kHintLine, *text);
}

void MAINDLGPROC::OnHover(int id) { ShowHint(ControlHintFor(id)); }

void MAINDLGPROC::OnCommand(int id, int notification) {
  switch (id) {
    case kNavigate:
      Navigate();
      break;
    case kHelpEncrypt:
      OpenHelp(help_contexts::kEncrypt);
      break;
    case kHelpDecrypt:
      OpenHelp(help_contexts::kDecrypt);
      break;
    case kHelpWipe:
      OpenHelp(help_contexts::kWipe);
      break;
    case kHelpSelect:
      OpenHelp(help_contexts::kSelectFiles);
      break;
    case kHelpMain:
      OpenHelp(help_contexts::kMainDialog);
      break;
    case kHelpContents:
      OpenHelp(std::nullopt);
      break;
    case kHelpOnHelp:
      OpenHelpOnHelp();
      break;
    case kAbout:
      ABOUTDLGPROC(this).RunModal();
      update();
      break;
    case kSetup:
      SETUPDLGPROC(*this).RunModal();
      // Setup's OK or Save may have changed the default format: the buttons
      // show it at once, and the output name follows, as a click would do.
      if (IsButtonChecked(kFormatExe) != Settings().SFX) SetOutputFormat(Settings().SFX);
      update();
      break;
    case kUserPasswords:
      RunUserPasswordsDialog(this);
      update();
      break;
    case kScreenLock:
      RunScreenLock(this);
      update();
      break;
    case kLoadPasswords:
      // Stored passwords cannot be read without the storage key: name the
      // file that should have provided it.
      if (!LoadUserPasswords())
        ReportError(string_ids::kOpenFailed, SettingsDefaultsPath().string());
      break;
    case kDecrypt:
      Decrypt();
      break;
    case kWipe:
      Wipe();
      break;
    case kSelectFiles:
      SelectFiles();
      break;
    case kEncrypt:
      Encrypt();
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

// The extension carries no dot; TakeOutputName puts one in front of DAE itself.
std::string MAINDLGPROC::OutputExtension() const {
  return Settings().SFX ? std::string("EXE") : Settings().DAE;
}

// Reads its target from the input field, so callers such as DirectoryPicked and Reset fill that
// field first. Any selection is given up before the new listing.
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
    // The mask changes only after a successful listing, so a failed one leaves the last usable
    // mask for the next try.
    op.currentMask = reduced;
    SetItemText(kInputField, op.currentMask);
  } else if (input.find_first_of("*?") != std::string::npos) {
    // A plain name that cannot be listed stays silent, since it may be meant as a file; only a
    // failed wildcard pattern beeps.
    Beep();
  }
}

void MAINDLGPROC::FilePicked() {
  const int line = ListCurSel(kFileList);
  // A negative line means that nothing is selected in the list.
  if (line < 0) return;
  OperationState& op = Operation();
  op.inputName = ListText(kFileList, line);
  SetItemText(kInputField, op.inputName);
  op.outputName = ReplaceExtension(op.inputName, OutputExtension());
  SetItemText(kOutputField, op.outputName);
  // Runs after op.inputName is set, because for a plain file the kOriginal command it sends
  // derives the output name from there again.
  ShowFileInformation(op.inputName);
  SetFocusItem(kOutputField);
  // A single file and a selection exclude each other. Encrypt and Wipe choose their path by this
  // flag, so the pick has to clear it.
  op.selectionPresent = false;
  Command(kSelection);
}

void MAINDLGPROC::DirectoryPicked(int notification) {
  if (notification != kLbnDblClk) return;
  const int line = ListCurSel(kDirList);
  if (line < 0) return;
  // The file these buttons referred to is no longer the input once another directory is entered.
  EnableItem(kDecrypt, false);
  EnableItem(kEncrypt, false);
  EnableItem(kWipe, false);
  SetItemText(kInputField, DirectoryLinePrefix(ListText(kDirList, line)) + Operation().currentMask);
  Navigate();
}

// Also settles the kind of input and the method, not just size and date. An unreadable name
// returns before any field or state is changed.
void MAINDLGPROC::ShowFileInformation(const std::string& name) {
  const std::int64_t size = FileSizeOf(name);
  if (size < 0) return;
  SetItemText(kSizeField, std::to_string(size));
  std::int64_t modified = 0;
  if (GetFileTime(name.c_str(), &modified)) {
    SetItemText(kDateField, DateInDateOrder(modified, Settings().dateOrder));
  }

  OperationState& op = Operation();
  // Three outcomes: the file could not be opened, it is an archive with a known method, or it has
  // no method and counts as a plain file.
  const ArchiveCheck check = DetectArchive(name);
  if (check.openFailed) {
    ReportError(string_ids::kOpenFailed, name);
    return;
  }
  if (check.method) {
    // Has to be true before kEncrypted is sent, because SetInputEncrypted returns at once without
    // it.
    op.inputIsArchive = true;
    // The method found in the archive replaces the one chosen before, so the radio buttons show
    // what the file was encrypted with.
    op.currentMethod = *check.method;
    CheckRadioButton(kDes1, kXor, MethodButtonId(static_cast<int>(*check.method)));
    Command(kEncrypted);
  } else {
    op.inputIsArchive = false;
    // A plain file goes back to the default method from the settings, even if an archive or a
    // click had changed it.
    const int dea = Settings().DEA;
    CheckRadioButton(kDes1, kXor, MethodButtonId(dea));
    op.currentMethod = MethodFromNumber(dea).value_or(CipherMethod::kDes3);
    Command(kOriginal);
  }
}

// Treats the input as a plain file even if it was detected as an archive, which lets an archive be
// encrypted once more. As the flag is cleared at the end, SetInputEncrypted then does nothing
// until it is set again.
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

// The button state follows the detection: without an archive as input the call changes nothing.
// The output field is disabled because Decrypt asks for an output directory instead of a file
// name.
void MAINDLGPROC::SetInputEncrypted() {
  if (!Operation().inputIsArchive) return;
  CheckRadioButton(kOriginal, kEncrypted, kEncrypted);
  EnableItem(kDecrypt, true);
  EnableItem(kWipe, true);
  EnableItem(kEncrypt, false);
  EnableItem(kOutputField, false);
}

// The check mark is set from the state, so clicking the button cannot create or drop a selection.
// While one is present, choosing files is disabled; picking a file or navigating clears it first.
void MAINDLGPROC::ShowSelectionState() {
  const bool present = Operation().selectionPresent;
  EnableItem(kSelectFiles, !present);
  CheckButton(kSelection, present);
}

void MAINDLGPROC::SetMethod(int buttonId) {
  Operation().currentMethod = MethodOfButton(buttonId);
  CheckRadioButton(kDes1, kXor, buttonId);
}

// Shows the method in the state without changing it, whereas SetMethod changes both.
void MAINDLGPROC::CheckMethodButton() {
  CheckRadioButton(kDes1, kXor, MethodButtonId(static_cast<int>(Operation().currentMethod)));
}

void MAINDLGPROC::SetOutputFormat(bool selfDecrypting) {
  // Stored first, because OutputExtension reads this setting a few lines below.
  Settings().SFX = selfDecrypting;
  CheckRadioButton(kFormatExe, kFormatArchive, selfDecrypting ? kFormatExe : kFormatArchive);
  OperationState& op = Operation();
  const std::string extension = OutputExtension();
  if (op.selectionPresent) {
    // A selection has no single input name to derive the output from, so a free archive name is
    // built from DAN. One file just gets the new extension.
    op.outputName = NextFreeArchiveName(Settings().DAN, extension);
  } else {
    op.outputName = ReplaceExtension(ItemText(kInputField), extension);
  }
  SetItemText(kOutputField, op.outputName);
  SetFocusItem(kOutputField);
}

// The order matters. The kOriginal command enables Encrypt and Wipe and fills the output field, so
// clearing and disabling come after it; kNavigate comes last because it reads the mask from the
// input field.
void MAINDLGPROC::Reset() {
  Command(kOriginal);
  SetItemText(kInputField, Operation().currentMask);
  SetItemText(kOutputField, "");
  EnableItem(kDecrypt, false);
  EnableItem(kEncrypt, false);
  EnableItem(kWipe, false);
  Command(kNavigate);
}

// For /data/A.TXT the directory /data becomes current and A.TXT becomes the input, just as if it
// had been picked from the list. If the directory cannot be entered, the input and the lists stay
// as they were.
void MAINDLGPROC::OpenCommandLineFile(std::string_view path) {
  OperationState& op = Operation();
  const SplitPattern split = SplitPath(path);
  // A bare file name lies in the current directory.
  if (!split.directory.empty() && ChangeDirectory(split.directory) != 0) {
    ShowStringInformation(string_ids::kCannotEnterDirectory, this);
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
