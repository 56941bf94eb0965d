// Every dialog's ids header against its template and its procedure: the
// ids of a template are unique, each id the header names stands in the
// template and each control of the template is named in the header, and the
// procedures name their controls instead of writing numbers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "resources/dialogs/about_ids.h"
#include "resources/dialogs/criteria_ids.h"
#include "resources/dialogs/decrypt_password_ids.h"
#include "resources/dialogs/encrypt_password_ids.h"
#include "resources/dialogs/hex_key_ids.h"
#include "resources/dialogs/decrypt_list_ids.h"
#include "resources/dialogs/encrypt_list_ids.h"
#include "resources/dialogs/wipe_list_ids.h"
#include "resources/dialogs/file_info_ids.h"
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

namespace {

struct DialogIds {
  const DialogTemplate& dialog;
  int number;                     // the header's kDialog
  std::span<const int> controls;  // the header's kControls
  const char* procedure;          // the source file of its procedure
};

// A new dialog adds its line here.
const DialogIds kDialogs[] = {
    {kDialog1Main, main_ids::kDialog, main_ids::kControls, "kvx32/dialogs/main_dialog.cpp"},
    {kDialog4Warning, warning_ids::kDialog, warning_ids::kControls,
     "kvx32/messages/message_dialogs.cpp"},
    {kDialog5Information, information_ids::kDialog, information_ids::kControls,
     "kvx32/messages/message_dialogs.cpp"},
    {kDialog9Selection, selection_ids::kDialog, selection_ids::kControls,
     "kvx32/dialogs/selection_dialog.cpp"},
    {kDialog11Question, question_ids::kDialog, question_ids::kControls,
     "kvx32/messages/message_dialogs.cpp"},
    {kDialog23Criteria, criteria_ids::kDialog, criteria_ids::kControls,
     "kvx32/dialogs/criteria_dialog.cpp"},
    {kDialog7Status, status_ids::kDialog, status_ids::kControls,
     "kvx32/dialogs/status_dialog.cpp"},
    {kDialog2EncryptPassword, encrypt_password_ids::kDialog, encrypt_password_ids::kControls,
     "kvx32/dialogs/encrypt_password_dialog.cpp"},
    {kDialog19DecryptPassword, decrypt_password_ids::kDialogPlain, decrypt_password_ids::kControls,
     "kvx32/dialogs/decrypt_password_dialog.cpp"},
    {kDialog21DecryptPasswordMasked, decrypt_password_ids::kDialogMasked,
     decrypt_password_ids::kControls, "kvx32/dialogs/decrypt_password_dialog.cpp"},
    {kDialog22HexKey, hex_key_ids::kDialog, hex_key_ids::kControls,
     "kvx32/dialogs/hex_key_dialog.cpp"},
    {kDialog16UserPasswords, user_passwords_ids::kDialog, user_passwords_ids::kControls,
     "kvx32/dialogs/user_passwords_dialog.cpp"},
    {kDialog18LockScreen, lock_screen_ids::kDialog, lock_screen_ids::kControls,
     "kvx32/dialogs/lock_screen_dialog.cpp"},
    {kDialog12OutputDirectory, output_directory_ids::kDialog, output_directory_ids::kControls,
     "kvx32/dialogs/output_directory_dialog.cpp"},
    {kDialog15EncryptList, encrypt_list_ids::kDialog, encrypt_list_ids::kControls,
     "kvx32/dialogs/encrypt_list_dialog.cpp"},
    {kDialog14WipeList, wipe_list_ids::kDialog, wipe_list_ids::kControls,
     "kvx32/dialogs/wipe_list_dialog.cpp"},
    {kDialog13DecryptList, decrypt_list_ids::kDialog, decrypt_list_ids::kControls,
     "kvx32/dialogs/decrypt_list_dialog.cpp"},
    {kDialog8Setup, setup_ids::kDialog, setup_ids::kControls, "kvx32/dialogs/setup_dialog.cpp"},
    {kDialog10FileInformation, file_info_ids::kDialog, file_info_ids::kControls,
     "kvx32/dialogs/file_information.cpp"},
    {kDialog3About, about_ids::kDialog, about_ids::kControls, "kvx32/dialogs/about_dialog.cpp"},
};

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
  for (const DialogIds& d : kDialogs) {
    SCOPED_TRACE(testing::Message() << "dialog " << d.number);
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
}

std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A number as the first argument of a call that addresses a control: such
// an id bypasses the header and the check above.
TEST(DialogIds, ProceduresAddressTheirControlsByName) {
  const std::regex literalId(
      R"(\b(Item|HasItem|ItemText|SetItemText|LimitText|EnableItem|IsItemEnabled|CheckButton|)"
      R"(IsButtonChecked|CheckRadioButton|SetFocusItem|List[A-Za-z]*|ClickItem|PickListLine|)"
      R"(DoubleClickListLine|Command|MessageDialog)\(\s*(kDialog\w*,\s*)?[0-9])");
  std::set<std::string> files;
  for (const DialogIds& d : kDialogs) files.insert(d.procedure);
  files.insert("kvx32/shell/main_window.cpp");
  // Procedures in more than one file.
  files.insert("kvx32/dialogs/selection_updates.cpp");
  files.insert("kvx32/dialogs/main_select_files.cpp");
  for (const std::string& file : files) {
    const std::string source = Read(std::filesystem::path(KRYVOX_SOURCE_DIR) / file);
    ASSERT_FALSE(source.empty()) << file;
    std::smatch match;
    EXPECT_FALSE(std::regex_search(source, match, literalId)) << file << ": " << match.str();
  }
}

}  // namespace
