// Every dialog's ids header against its template, and every source of kvx32
// against the headers: the ids of a template are unique, each id the header
// names stands in the template and each control of the template is named in
// the header; the procedures address controls only by the names of those
// headers, never by numbers or ids of their own, and each control they name
// is a control of the header's dialog, so it stands in that template. The
// tests and benchmarks of kvx32 write no ids as numbers either.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "resources/dialogs/about_ids.h"
#include "resources/dialogs/criteria_ids.h"
#include "resources/dialogs/decrypt_list_ids.h"
#include "resources/dialogs/decrypt_password_ids.h"
#include "resources/dialogs/encrypt_list_ids.h"
#include "resources/dialogs/encrypt_password_ids.h"
#include "resources/dialogs/file_info_ids.h"
#include "resources/dialogs/hex_key_ids.h"
#include "resources/dialogs/information_ids.h"
#include "resources/dialogs/lock_screen_ids.h"
#include "resources/dialogs/main_ids.h"
#include "resources/dialogs/output_directory_ids.h"
#include "resources/dialogs/question_ids.h"
#include "resources/dialogs/selection_ids.h"
#include "resources/dialogs/setup_ids.h"
#include "resources/dialogs/status_ids.h"
#include "resources/dialogs/templates.h"
#include "resources/dialogs/user_passwords_ids.h"
#include "resources/dialogs/warning_ids.h"
#include "resources/dialogs/wipe_list_ids.h"
#include "tests/kvx32/dialogs/id_names.h"

namespace {

namespace fs = std::filesystem;

struct DialogIds {
  const char* header;  // in resources/dialogs
  const DialogTemplate& dialog;
  int number;                     // the header's kDialog
  std::span<const int> controls;  // the header's kControls
};

// A new dialog adds its line here; the first test fails until it does.
const DialogIds kDialogs[] = {
    {"main_ids.h", kDialog1Main, main_ids::kDialog, main_ids::kControls},
    {"encrypt_password_ids.h", kDialog2EncryptPassword, encrypt_password_ids::kDialog,
     encrypt_password_ids::kControls},
    {"about_ids.h", kDialog3About, about_ids::kDialog, about_ids::kControls},
    {"warning_ids.h", kDialog4Warning, warning_ids::kDialog, warning_ids::kControls},
    {"information_ids.h", kDialog5Information, information_ids::kDialog,
     information_ids::kControls},
    {"status_ids.h", kDialog7Status, status_ids::kDialog, status_ids::kControls},
    {"setup_ids.h", kDialog8Setup, setup_ids::kDialog, setup_ids::kControls},
    {"selection_ids.h", kDialog9Selection, selection_ids::kDialog, selection_ids::kControls},
    {"file_info_ids.h", kDialog10FileInformation, file_info_ids::kDialog, file_info_ids::kControls},
    {"question_ids.h", kDialog11Question, question_ids::kDialog, question_ids::kControls},
    {"output_directory_ids.h", kDialog12OutputDirectory, output_directory_ids::kDialog,
     output_directory_ids::kControls},
    {"decrypt_list_ids.h", kDialog13DecryptList, decrypt_list_ids::kDialog,
     decrypt_list_ids::kControls},
    {"wipe_list_ids.h", kDialog14WipeList, wipe_list_ids::kDialog, wipe_list_ids::kControls},
    {"encrypt_list_ids.h", kDialog15EncryptList, encrypt_list_ids::kDialog,
     encrypt_list_ids::kControls},
    {"user_passwords_ids.h", kDialog16UserPasswords, user_passwords_ids::kDialog,
     user_passwords_ids::kControls},
    {"lock_screen_ids.h", kDialog18LockScreen, lock_screen_ids::kDialog,
     lock_screen_ids::kControls},
    {"decrypt_password_ids.h", kDialog19DecryptPassword, decrypt_password_ids::kDialogPlain,
     decrypt_password_ids::kControls},
    {"decrypt_password_ids.h", kDialog21DecryptPasswordMasked, decrypt_password_ids::kDialogMasked,
     decrypt_password_ids::kControls},
    {"hex_key_ids.h", kDialog22HexKey, hex_key_ids::kDialog, hex_key_ids::kControls},
    {"criteria_ids.h", kDialog23Criteria, criteria_ids::kDialog, criteria_ids::kControls},
};

fs::path Source(const std::string& relative) { return fs::path(KRYVOX_SOURCE_DIR) / relative; }

// The ids headers beside the templates: each dialog's and the shared ones.
std::vector<fs::path> DialogIdsHeaders() {
  std::vector<fs::path> headers;
  for (const fs::directory_entry& entry : fs::directory_iterator(Source("resources/dialogs"))) {
    if (entry.path().filename().string().ends_with("_ids.h")) headers.push_back(entry.path());
  }
  return headers;
}

std::vector<int> TemplateIds(const DialogTemplate& dialog) {
  std::vector<int> ids;
  for (const GroupTemplate& group : dialog.groups) {
    for (const ControlTemplate& control : group.controls) {
      if (control.id != -1) ids.push_back(control.id);  // -1: a label nobody addresses
    }
  }
  return ids;
}

TEST(DialogIds, EachTemplateHasUniqueIdsAndExactlyThoseOfItsHeader) {
  std::set<int> numbers;
  std::set<std::string> headersWithRows;
  for (const DialogIds& d : kDialogs) {
    SCOPED_TRACE(testing::Message() << "dialog " << d.number);
    headersWithRows.insert(d.header);
    EXPECT_EQ(d.dialog.number, d.number);
    EXPECT_TRUE(numbers.insert(d.number).second) << "dialog number used twice";

    const std::vector<int> inTemplate = TemplateIds(d.dialog);
    const std::set<int> templateSet(inTemplate.begin(), inTemplate.end());
    EXPECT_EQ(templateSet.size(), inTemplate.size()) << "an id stands twice in the template";
    const std::set<int> headerSet(d.controls.begin(), d.controls.end());
    EXPECT_EQ(headerSet.size(), d.controls.size()) << "an id stands twice in kControls";
    for (int id : headerSet) EXPECT_TRUE(templateSet.count(id)) << id << " is not in the template";
    for (int id : templateSet) EXPECT_TRUE(headerSet.count(id)) << id << " is not in the header";
  }
  // Every header of a dialog (one with kControls) is checked above.
  for (const fs::path& header : DialogIdsHeaders()) {
    if (ReadText(header).find("kControls[]") == std::string::npos) continue;
    const std::string name = header.filename().string();
    EXPECT_TRUE(headersWithRows.count(name)) << name << " has no line in kDialogs";
  }
}

// Calls that address a control by its id in their first argument.
const char* const kControlCalls =
    R"(Item|HasItem|ItemText|SetItemText|LimitText|SetItemReadOnly|IsItemReadOnly|SetItemMasked|)"
    R"(IsItemMasked|EnableItem|IsItemEnabled|CheckButton|IsButtonChecked|SetFocusItem|ClickItem|)"
    R"(PickListLine|DoubleClickListLine|ListReset|ListAddStrings?|ListDeleteString|ListCount|)"
    R"(ListText|ListCurSel|ListCaretIndex|ListSetCurSel|ListSelItems|ListSetSel|ListFindExact)";

std::vector<fs::path> SourcesBelow(const std::string& directory) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Source(directory))) {
    const std::string extension = entry.path().extension().string();
    if (extension == ".cpp" || extension == ".h") files.push_back(entry.path());
  }
  return files;
}

TEST(DialogIds, EveryIdAProcedureUsesStandsInItsTemplate) {
  std::vector<fs::path> headerFiles = DialogIdsHeaders();
  headerFiles.push_back(Source("resources/menus/command_ids.h"));
  const Headers headers = ReadHeaders(headerFiles);
  const std::regex controlCall(std::string(R"(\b()") + kControlCalls + R"()\(\s*([\w:]+))");
  const std::regex radioCall(R"(\bCheckRadioButton\(\s*([\w:]+),\s*([\w:]+),\s*([\w:]+))");
  const std::regex command(R"(\bCommand\(\s*([\w:]+))");
  const std::vector<fs::path> files = SourcesBelow("kvx32");
  ASSERT_FALSE(files.empty());
  for (const fs::path& file : files) {
    const FileScope scope = ScopeOf(ReadText(file));
    const std::string where = fs::relative(file, KRYVOX_SOURCE_DIR).string() + ": ";
    const std::string& text = scope.text;
    for (std::sregex_iterator it(text.begin(), text.end(), controlCall), end; it != end; ++it) {
      const std::string fault = ControlFault((*it)[2], scope, headers);
      EXPECT_EQ(fault, "") << where << it->str();
    }
    for (std::sregex_iterator it(text.begin(), text.end(), radioCall), end; it != end; ++it) {
      for (int argument = 1; argument <= 3; ++argument) {
        const std::string fault = ControlFault((*it)[argument], scope, headers);
        EXPECT_EQ(fault, "") << where << it->str();
      }
    }
    // A command is a control's or one of those the headers name.
    for (std::sregex_iterator it(text.begin(), text.end(), command), end; it != end; ++it) {
      const NamedId id = Resolve((*it)[1], scope, headers);
      EXPECT_FALSE(id.number) << where << it->str();
      EXPECT_TRUE(id.name.empty() || !id.space.empty())
          << where << it->str() << ": no id of an ids header";
    }
  }
}

// The tests and benchmarks of kvx32 drive its dialogs by the same names.
TEST(DialogIds, TestsAndBenchmarksNameTheIdsTheyDrive) {
  const std::regex literalId(
      std::string(R"(\b()") + kControlCalls +
      R"(|CheckRadioButton|Command|SetDialogAnswer|LoadString|RequestHelp)\(\s*[0-9])");
  std::vector<fs::path> files = SourcesBelow("tests/kvx32");
  for (const fs::path& file : SourcesBelow("bench")) files.push_back(file);
  for (const fs::path& file : files) {
    const std::string text = ReadText(file);
    std::smatch match;
    EXPECT_FALSE(std::regex_search(text, match, literalId))
        << fs::relative(file, KRYVOX_SOURCE_DIR).string() << ": " << match.str();
  }
}

}  // namespace
