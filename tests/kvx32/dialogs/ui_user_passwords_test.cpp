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
#include "resources/dialogs/user_passwords_ids.h"
#include "tests/kvx32/dialogs/password_dialog_fixture.h"
#include "tests/support/file_helpers.h"
#include "tests/support/file_size_limit.h"

namespace {

enum : int {
  kOk = 1,
  kCancel = 2,
  kSave = 227,
  kView = 228,
  kHexDes1 = 230,
  kHexDes2 = 231,
  kHexDes3 = 232,
  kDes1 = 277,
  kDes2 = 278,
  kDes3 = 279,
  kDefault = 226,
  kPadOk = 1,
  kPadCancel = 2,
  kDigit0 = 100,
};

const char kSingle[] = "x";
const char kDouble[] = "double-des-pass";
const char kTriple[] = "exactly twenty-four char";

std::string Stored(const char* key) {
  return GetPrivateProfileString("KVX32", key, "<none>", 256, "KVX32.INI");
}

class UserPasswordsTest : public PasswordDialogTest {
 protected:
  void TypeAll(UiDialog& d) {
    Type(d, kDes1, kSingle);
    Type(d, kDes2, kDouble);
    Type(d, kDes3, kTriple);
  }
  // OK is taken only from the button itself.
  static void PressOk(UiDialog& d) {
    d.SetFocusItem(kOk);
    d.ClickItem(kOk);
  }
  // What "&Default" of dialog 2 fills in for DES I, and the messages it shows.
  std::string DefaultForDes1() {
    Operation().currentMethod = CipherMethod::kDes1;
    CommandRecorder main;
    SetDialogAnswer(2, [](UiDialog& d) {
      d.ClickItem(kDefault);
      d.ClickItem(kOk);
    });
    RunEncryptPasswordDialog(&main);
    return Text(Slots().slot8);
  }
};

TEST_F(UserPasswordsTest, EmptyFieldsAreReportedInOrder) {
  SetDialogAnswer(16, [&](UiDialog& d) {
    Type(d, kDes2, kDouble);
    PressOk(d);
    EXPECT_EQ(d.FocusItem(), kDes1);
    Type(d, kDes1, kSingle);
    d.ClickItem(kSave);
    EXPECT_EQ(d.FocusItem(), kDes3);
    d.ClickItem(kCancel);
  });
  EXPECT_EQ(RunUserPasswordsDialog(nullptr), 1);
  EXPECT_EQ(messages_, (std::vector<std::string>{"Passwort für Single DES fehlt !",
                                                 "Passwort für Triple DES fehlt !"}));
  EXPECT_TRUE(Users().inEffect[0].empty());
  EXPECT_EQ(Stored("DUK"), "<none>");
}

TEST_F(UserPasswordsTest, OkTakesThePasswordsIntoEffectOnlyAndDefaultWarnsUntilSaved) {
  SetDialogAnswer(16, [&](UiDialog& d) {
    TypeAll(d);
    PressEnter(d, kDes3);  // Enter in a field is no OK
    EXPECT_FALSE(d.Ended());
    PressOk(d);
  });
  EXPECT_EQ(RunUserPasswordsDialog(nullptr), 0);
  EXPECT_EQ(Text(Users().inEffect[1]), kDouble);
  EXPECT_TRUE(Users().saved[1].empty());
  EXPECT_EQ(Stored("DU2"), "<none>");

  EXPECT_EQ(DefaultForDes1(), kSingle);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].substr(0, 14), "!! Vorsicht !!");

  SetDialogAnswer(16, [&](UiDialog& d) {
    TypeAll(d);
    d.ClickItem(kSave);
    EXPECT_FALSE(d.Ended());  // Save keeps the dialog open
    d.ClickItem(kCancel);
  });
  EXPECT_EQ(RunUserPasswordsDialog(nullptr), 1);
  EXPECT_EQ(Stored("DUK").size(), 16u);
  EXPECT_EQ(Stored("DU2").size(), 32u);
  EXPECT_EQ(Stored("DU3").size(), 48u);
  EXPECT_EQ(DefaultForDes1(), kSingle);
  EXPECT_EQ(messages_.size(), 1u);

  // The next start loads what was saved.
  Users() = UserPasswords();
  ASSERT_TRUE(LoadUserPasswords());
  EXPECT_EQ(Text(Users().inEffect[0]), kSingle);
  EXPECT_EQ(Text(Users().inEffect[1]), kDouble);
  EXPECT_EQ(Text(Users().inEffect[2]), kTriple);
}

TEST_F(UserPasswordsTest, ViewShowsThePasswordsInEffectAndOkKeepsThem) {
  Users().inEffect[0].Assign("in\teff");
  Users().inEffect[1].Assign(kDouble);
  Users().inEffect[2].Assign(kTriple);
  SetDialogAnswer(16, [&](UiDialog& d) {
    EXPECT_TRUE(d.IsItemMasked(kDes1));
    d.ClickItem(kView);
    EXPECT_FALSE(d.IsItemMasked(kDes1));
    EXPECT_EQ(d.ItemText(kDes1), "in·eff");
    EXPECT_EQ(d.ItemText(kDes2), kDouble);
    EXPECT_TRUE(d.IsItemReadOnly(kDes3));
    PressOk(d);
  });
  EXPECT_EQ(RunUserPasswordsDialog(nullptr), 0);
  EXPECT_EQ(Text(Users().inEffect[0]), "in\teff");
  EXPECT_EQ(Text(Users().inEffect[2]), kTriple);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(UserPasswordsTest, TheHexPadFillsAFieldAndItsCancelEmptiesIt) {
  SetDialogAnswer(16, [&](UiDialog& d) {
    TypeAll(d);
    SetDialogAnswer(22, [](UiDialog& pad) {
      pad.ClickItem(kDigit0 + 0xF);
      pad.ClickItem(kDigit0 + 0xE);
      pad.ClickItem(kPadOk);
    });
    d.ClickItem(kHexDes1);
    EXPECT_TRUE(d.IsItemReadOnly(kDes1));
    EXPECT_EQ(Text(Slots().slot8), "x\xfe");
    SetDialogAnswer(22, [](UiDialog& pad) { pad.ClickItem(kPadCancel); });
    d.ClickItem(kHexDes2);
    EXPECT_EQ(d.ItemText(kDes2), "");
    EXPECT_FALSE(d.IsItemReadOnly(kDes2));
    EXPECT_TRUE(Slots().slot16.empty());
    PressOk(d);
    EXPECT_FALSE(d.Ended());  // 278 is empty now
    Type(d, kDes2, "again");
    PressOk(d);
  });
  EXPECT_EQ(RunUserPasswordsDialog(nullptr), 0);
  EXPECT_EQ(Text(Users().inEffect[0]), "x\xfe");
  EXPECT_EQ(Text(Users().inEffect[1]), "again");
  EXPECT_EQ(messages_, std::vector<std::string>{"Passwort für Double DES fehlt !"});
}

TEST_F(UserPasswordsTest, ASaveThatFailsIsReported) {
  std::filesystem::create_directories(home_.ProfileDir() / "KVX32.INI");
  SetDialogAnswer(16, [&](UiDialog& d) {
    TypeAll(d);
    d.ClickItem(kSave);
    d.ClickItem(kCancel);
  });
  RunUserPasswordsDialog(nullptr);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0],
            "Fehler beim Schreiben der Datei " + (home_.ProfileDir() / "KVX32.INI").string());
}

// A settings file that takes the new DES I password but not the other two
// keeps all three old values.
TEST_F(UserPasswordsTest, ASaveTheFileCannotTakeWholeChangesNoStoredPassword) {
  namespace ids = user_passwords_ids;
  const std::filesystem::path ini = home_.ProfileDir() / "KVX32.INI";
  const std::string old = "[KVX32]\nDUK=11\nDU2=22\nDU3=33\n";
  WriteFile(ini.string(), old);
  SetDialogAnswer(ids::kDialog, [&](UiDialog& d) {
    TypeAll(d);
    {
      // Room for the 16 digits of DUK, not for DU2's 32 as well.
      FileSizeLimit limit(old.size() + 16);
      d.ClickItem(ids::kSave);
    }
    d.ClickItem(ids::kCancel);
  });
  RunUserPasswordsDialog(nullptr);
  EXPECT_EQ(ReadFile(ini.string()), old);
  EXPECT_EQ(messages_, std::vector<std::string>{"Fehler beim Schreiben der Datei " + ini.string()});
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(Users().saved[i].empty()) << i;
  EXPECT_EQ(Text(Users().inEffect[1]), kDouble);
}

}  // namespace
