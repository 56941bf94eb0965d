/*
 * Turns the id of a menu item or control into the number of its hint string. Menu items and
 * controls share one table and one search, and the two public functions differ only in the string
 * they fall back to.
 */
#include "resources/dialogs/main_hints.h"

#include "resources/dialogs/main_ids.h"
#include "resources/strings/string_ids.h"

namespace {

using namespace string_ids;
namespace cmd = command_ids;
namespace dlg = main_ids;

constexpr HintEntry kHints[] = {
    // Menu items and the buttons that share their numbers.
    {cmd::kEncrypt, kHintEncrypt},
    {cmd::kDecrypt, kHintDecrypt},
    {cmd::kWipe, kHintWipe},
    {cmd::kExit, kHintExit},
    {cmd::kSetup, kHintSetup},
    {cmd::kSelectFiles, kHintSelectFiles},
    // Menu items alone.
    {cmd::kHelpContents, kHintContents},
    {cmd::kHelpEncrypt, kHintHelpEncrypt},
    {cmd::kHelpDecrypt, kHintHelpDecrypt},
    {cmd::kHelpWipe, kHintHelpWipe},
    {cmd::kHelpOnHelp, kHintHelpOnHelp},
    {cmd::kAbout, kHintAbout},
    {cmd::kHelpSelect, kHintHelpSelect},
    {cmd::kUserPasswords, kHintUserPasswords},
    {cmd::kScreenLock, kHintScreenLock},
    // Controls of the dialog alone.
    {dlg::kOriginal, kHintOriginal},
    {dlg::kEncrypted, kHintEncrypted},
    {dlg::kDes1, kHintDes1},
    {dlg::kDes2, kHintDes2},
    {dlg::kDes3, kHintDes3},
    {dlg::kXor, kHintXor},
    {dlg::kInputField, kHintInputField},
    {dlg::kOutputField, kHintOutputField},
    {dlg::kFileList, kHintFileList},
    {dlg::kDirList, kHintDirectoryList},
    {dlg::kSelection, kHintSelection},
    {dlg::kFormatExe, kHintFormatExe},
    {dlg::kFormatArchive, kHintFormatArchive},
};

// Walks the table from the top and returns at the first match, so a second row with the same id
// would never be reached. An id without a row gives the caller's fallback and is no error.
int HintOr(int id, int fallback) {
  for (const HintEntry& entry : kHints) {
    if (entry.id == id) return entry.stringId;
  }
  return fallback;
}

}  // namespace

// A view of the table, not a copy; the table has static storage, so the view stays valid for the
// whole run.
const std::span<const HintEntry> kMainHints{kHints};

int MenuHintFor(int id) { return HintOr(id, kHintBlank); }

int ControlHintFor(int id) { return HintOr(id, kHintPressF1); }
