// Dialog 16, the user passwords, and how "&Default" of dialog 2 and the
// start-up see them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kvx32/base/operation_state.h"
#include "kvx32/base/password_slots.h"
#include "kvx32/base/user_passwords.h"
#include "kvx32/dialogs/encrypt_password_dialog.h"
#include "kvx32/dialogs/hex_key_dialog.h"
#include "kvx32/dialogs/user_passwords_dialog.h"
#include "platform/profile/private_profile.h"
#include "platform/ui/ui_services.h"
#include "resources/dialogs/encrypt_password_ids.h"
#include "resources/dialogs/hex_key_ids.h"
#include "resources/dialogs/user_passwords_ids.h"
#include "tests/kvx32/dialogs/password_dialog_fixture.h"
#include "tests/support/file_helpers.h"
#include "tests/support/file_size_limit.h"

namespace {

namespace dlg = user_passwords_ids;
namespace keypad = hex_key_ids;

// The lengths are chosen against keys of 8, 16 and 24 bytes: 1 and 15 characters fall short of
// theirs, while the third fills all 24.
const char kSingle[] = "x";
const char kDouble[] = "double-des-pass";
const char kTriple[] = "exactly twenty-four char";

std::string Stored(const char* key) {
  // The fallback tells a missing key from an empty one, and 256 leaves ample room for the longest
  // value, 48 digits.
  return GetPrivateProfileString("KVX32", key, "<none>", 256, "KVX32.INI");
}

class UserPasswordsTest : public PasswordDialogTest {
 protected:
  // Fills all three fields, since both OK and Save refuse while one is empty.
  void TypeAll(UiDialog& d) {
    Type(d, dlg::kDes1, kSingle);
    Type(d, dlg::kDes2, kDouble);
    Type(d, dlg::kDes3, kTriple);
  }
  // OK is taken only from the button itself.
  static void PressOk(UiDialog& d) {
    // After typing or a refused press the focus can be in a field, so it is moved to the button
    // before the click.
    d.SetFocusItem(dlg::kOk);
    d.ClickItem(dlg::kOk);
  }
  // What "&Default" of dialog 2 fills in for DES I, and the messages it shows.
  std::string DefaultForDes1() {
    // The method decides which slot dialog 2 fills; with kDes1 the result is read from slot8.
    // Messages add up over several calls, so callers compare the running count.
    Operation().currentMethod = CipherMethod::kDes1;
    CommandRecorder main;
    SetDialogAnswer(encrypt_password_ids::kDialog, [](UiDialog& d) {
      d.ClickItem(encrypt_password_ids::kDefault);
      d.ClickItem(encrypt_password_ids::kOk);
    });
    RunEncryptPasswordDialog(&main);
    return Text(Slots().slot8);
  }
};

TEST_F(UserPasswordsTest, EmptyFieldsAreReportedInOrder) {
  SetDialogAnswer(dlg::kDialog, [&](UiDialog& d) {
    // Filling the middle field first shows that the check goes by field order: kDes1 is reported
    // although kDes3 is empty too. Each press reports one field and moves the focus there.
    Type(d, dlg::kDes2, kDouble);
    PressOk(d);
    EXPECT_EQ(d.FocusItem(), dlg::kDes1);
    Type(d, dlg::kDes1, kSingle);
    // Save makes the same check as OK, so it stops at the third field.
    d.ClickItem(dlg::kSave);
    EXPECT_EQ(d.FocusItem(), dlg::kDes3);
    d.ClickItem(dlg::kCancel);
  });
  // The result is 1 when the dialog ends by Cancel and 0 when it ends by OK.
  EXPECT_EQ(RunUserPasswordsDialog(nullptr), 1);
  EXPECT_EQ(messages_, (std::vector<std::string>{"Passwort für Single DES fehlt !",
                                                 "Passwort für Triple DES fehlt !"}));
  EXPECT_TRUE(Users().inEffect[0].empty());
  EXPECT_EQ(Stored("DUK"), "<none>");
}

TEST_F(UserPasswordsTest, OkTakesThePasswordsIntoEffectOnlyAndDefaultWarnsUntilSaved) {
  SetDialogAnswer(dlg::kDialog, [&](UiDialog& d) {
    TypeAll(d);
    PressEnter(d, dlg::kDes3);  // Enter in a field is no OK
    EXPECT_FALSE(d.Ended());
    PressOk(d);
  });
  EXPECT_EQ(RunUserPasswordsDialog(nullptr), 0);
  // OK changes `inEffect` alone; `saved` and the file stay empty. The two differing is the state
  // in which "&Default" still fills in the password but warns first.
  EXPECT_EQ(Text(Users().inEffect[1]), kDouble);
  EXPECT_TRUE(Users().saved[1].empty());
  EXPECT_EQ(Stored("DU2"), "<none>");

  EXPECT_EQ(DefaultForDes1(), kSingle);
  ASSERT_EQ(messages_.size(), 1u);
  // The opening mark of the warning is 14 characters long; the rest of the text is not checked.
  EXPECT_EQ(messages_[0].substr(0, 14), "!! Vorsicht !!");

  SetDialogAnswer(dlg::kDialog, [&](UiDialog& d) {
    TypeAll(d);
    d.ClickItem(dlg::kSave);
    EXPECT_FALSE(d.Ended());  // Save keeps the dialog open
    d.ClickItem(dlg::kCancel);
  });
  // Cancel gives 1 even though the Save before it has already stored the passwords.
  EXPECT_EQ(RunUserPasswordsDialog(nullptr), 1);
  // Values are stored as two hex digits per byte of the full key length: 8, 16 and 24 bytes give
  // 16, 32 and 48 digits, even for the one-character password.
  EXPECT_EQ(Stored("DUK").size(), 16u);
  EXPECT_EQ(Stored("DU2").size(), 32u);
  EXPECT_EQ(Stored("DU3").size(), 48u);
  EXPECT_EQ(DefaultForDes1(), kSingle);
  // Still the one message from before the save: this second "&Default" added none.
  EXPECT_EQ(messages_.size(), 1u);

  // The next start loads what was saved.
  Users() = UserPasswords();
  // The passwords in memory were just cleared, so what is found now can come only from the file.
  // The short ones return at their own length, "x" and not a padded key.
  ASSERT_TRUE(LoadUserPasswords());
  EXPECT_EQ(Text(Users().inEffect[0]), kSingle);
  EXPECT_EQ(Text(Users().inEffect[1]), kDouble);
  EXPECT_EQ(Text(Users().inEffect[2]), kTriple);
}

TEST_F(UserPasswordsTest, ViewShowsThePasswordsInEffectAndOkKeepsThem) {
  // A tab cannot be shown as itself in the field, which makes it possible to tell the displayed
  // text from the real password.
  Users().inEffect[0].Assign("in\teff");
  Users().inEffect[1].Assign(kDouble);
  Users().inEffect[2].Assign(kTriple);
  SetDialogAnswer(dlg::kDialog, [&](UiDialog& d) {
    EXPECT_TRUE(d.IsItemMasked(dlg::kDes1));
    d.ClickItem(dlg::kView);
    EXPECT_FALSE(d.IsItemMasked(dlg::kDes1));
    // The dot stands for the tab on screen only. If OK read the fields back after View, the
    // password would turn into "in·eff"; the check after the dialog shows that the tab is kept.
    EXPECT_EQ(d.ItemText(dlg::kDes1), "in·eff");
    EXPECT_EQ(d.ItemText(dlg::kDes2), kDouble);
    EXPECT_TRUE(d.IsItemReadOnly(dlg::kDes3));
    PressOk(d);
  });
  EXPECT_EQ(RunUserPasswordsDialog(nullptr), 0);
  EXPECT_EQ(Text(Users().inEffect[0]), "in\teff");
  EXPECT_EQ(Text(Users().inEffect[2]), kTriple);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(UserPasswordsTest, TheHexPadFillsAFieldAndItsCancelEmptiesIt) {
  SetDialogAnswer(dlg::kDialog, [&](UiDialog& d) {
    TypeAll(d);
    SetDialogAnswer(keypad::kDialog, [](UiDialog& pad) {
      // The digit ids run in sequence from kDigit0. F and then E make one byte, 0xFE, which the
      // pad adds to the "x" already in the field.
      pad.ClickItem(keypad::kDigit0 + 0xF);
      pad.ClickItem(keypad::kDigit0 + 0xE);
      pad.ClickItem(keypad::kOk);
    });
    d.ClickItem(dlg::kHexDes1);
    EXPECT_TRUE(d.IsItemReadOnly(dlg::kDes1));
    EXPECT_EQ(Text(Slots().slot8), "x\xfe");
    // Replaces the first pad answer and must be set before the next hex button is clicked, or the
    // pad would enter digits again.
    SetDialogAnswer(keypad::kDialog, [](UiDialog& pad) { pad.ClickItem(keypad::kCancel); });
    d.ClickItem(dlg::kHexDes2);
    // Cancel in the pad does not bring back the typed password: both the field and slot16 are
    // emptied, and the field can be typed in again.
    EXPECT_EQ(d.ItemText(dlg::kDes2), "");
    EXPECT_FALSE(d.IsItemReadOnly(dlg::kDes2));
    EXPECT_TRUE(Slots().slot16.empty());
    PressOk(d);
    EXPECT_FALSE(d.Ended());  // 278 is empty now
    Type(d, dlg::kDes2, "again");
    PressOk(d);
  });
  EXPECT_EQ(RunUserPasswordsDialog(nullptr), 0);
  EXPECT_EQ(Text(Users().inEffect[0]), "x\xfe");
  EXPECT_EQ(Text(Users().inEffect[1]), "again");
  EXPECT_EQ(messages_, std::vector<std::string>{"Passwort für Double DES fehlt !"});
}

TEST_F(UserPasswordsTest, ASaveThatFailsIsReported) {
  // A directory with the settings file's name makes opening it for writing fail.
  std::filesystem::create_directories(home_.ProfileDir() / "KVX32.INI");
  SetDialogAnswer(dlg::kDialog, [&](UiDialog& d) {
    TypeAll(d);
    d.ClickItem(dlg::kSave);
    d.ClickItem(dlg::kCancel);
  });
  RunUserPasswordsDialog(nullptr);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0],
            "Fehler beim Schreiben der Datei " + (home_.ProfileDir() / "KVX32.INI").string());
}

// A settings file that takes the new DES I password but not the other two
// keeps all three old values.
TEST_F(UserPasswordsTest, ASaveTheFileCannotTakeWholeChangesNoStoredPassword) {
  const std::filesystem::path ini = home_.ProfileDir() / "KVX32.INI";
  // These 29 bytes put the limit at 45. The new DUK adds 14 bytes and would fit at 43; DU2 adds
  // another 30 and would reach 73, so the save must fail after a part that fits.
  const std::string old = "[KVX32]\nDUK=11\nDU2=22\nDU3=33\n";
  WriteFile(ini.string(), old);
  SetDialogAnswer(dlg::kDialog, [&](UiDialog& d) {
    TypeAll(d);
    {
      // Room for the 16 digits of DUK, not for DU2's 32 as well.
      FileSizeLimit limit(old.size() + 16);
      // The inner block lifts the limit right after Save, before the dialog is closed.
      d.ClickItem(dlg::kSave);
    }
    d.ClickItem(dlg::kCancel);
  });
  RunUserPasswordsDialog(nullptr);
  EXPECT_EQ(ReadFile(ini.string()), old);
  EXPECT_EQ(messages_, std::vector<std::string>{"Fehler beim Schreiben der Datei " + ini.string()});
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(Users().saved[i].empty()) << i;
  // The passwords are in effect although nothing was stored, so a failed save still acts like OK
  // for the current run.
  EXPECT_EQ(Text(Users().inEffect[1]), kDouble);
}

}  // namespace
