// The password parts of the running program: the user passwords loaded at
// start-up, the options menu's "Benutzer &Passwörter..." and "&Bilschirm
// sperren...".
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <string>
#include <vector>

#include "kvx32/base/operation_state.h"
#include "kvx32/base/settings_defaults.h"
#include "kvx32/base/user_passwords.h"
#include "kvx32/shell/main_window.h"
#include "platform/ui/screen_lock_services.h"
#include "platform/ui/ui_dialog.h"
#include "platform/ui/ui_services.h"
#include "resources/dialogs/information_ids.h"
#include "resources/dialogs/lock_screen_ids.h"
#include "resources/dialogs/user_passwords_ids.h"
#include "resources/menus/command_ids.h"
#include "tests/support/config_home.h"
#include "tests/support/qt_app.h"

namespace {

std::string Text(const PasswordBuffer& b) { return {b.password().begin(), b.password().end()}; }

// Starts the program against a configuration home of its own. Operation() and Users() outlive a
// single test, so SetUp resets both; information dialogs are recorded and confirmed, which lets a
// test check that none appeared.
class PasswordMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Operation() = OperationState{};
    Users() = UserPasswords();
    SetSettingsDefaultsPathForTest({});
    SetDialogAnswer(information_ids::kDialog, [this](UiDialog& d) {
      infoTexts_.push_back(d.ItemText(information_ids::kText));
      d.ClickItem(information_ids::kOk);
    });
  }
  void TearDown() override {
    // The window goes first and its pending events are processed while the dialog answers are
    // still registered.
    window_.reset();
    QCoreApplication::processEvents();
    ClearDialogAnswers();
    SetSettingsDefaultsPathForTest({});
  }

  // Stores the three user passwords as "&Save" does, then forgets them.
  void StorePasswords(const char* des1) {
    PasswordBuffer a(8), b(16), c(24);
    a.Assign(des1);
    b.Assign("double");
    c.Assign("triple");
    // A messageId of 0 means the passwords were stored without an error to report.
    ASSERT_EQ(SaveUserPasswords({&a, &b, &c}).messageId, 0);
    // With the memory emptied, whatever a test finds after the start must have come from storage.
    Users() = UserPasswords();
  }

  // Members are built in this order: the application sets its own configuration directory when
  // made, so home_ has to follow it. Destruction runs the other way, window_ before home_.
  QApplication& app_ = TestApplication();
  ConfigHome home_;
  std::unique_ptr<WNDPROC> window_;
  std::vector<std::string> infoTexts_;
};

TEST_F(PasswordMenuTest, TheStartLoadsTheStoredPasswordsAndTheMenuOpensDialogAndLock) {
  StorePasswords("Geheim");
  window_ = StartKvx32("");
  ASSERT_NE(window_, nullptr);
  // The start fills both sets from storage, the passwords in effect and the saved ones; index 0 is
  // the first password stored, index 2 the third.
  EXPECT_EQ(Text(Users().inEffect[0]), "Geheim");
  EXPECT_EQ(Text(Users().saved[2]), "triple");

  bool userDialogOpened = false;
  SetDialogAnswer(user_passwords_ids::kDialog, [&](UiDialog& d) {
    userDialogOpened = true;
    d.ClickItem(user_passwords_ids::kCancel);
  });
  window_->Command(command_ids::kUserPasswords);
  EXPECT_TRUE(userDialogOpened);

  bool filtered = false;
  SetDialogAnswer(lock_screen_ids::kDialog, [&](UiDialog& d) {
    // Installing fails while a filter is already in place, so a false result here proves that the
    // lock has set one.
    filtered = !InstallSystemKeyFilter();  // the lock's filter is in place
    // The lock is opened with "Geheim", the first of the stored user passwords.
    qobject_cast<QLineEdit*>(d.Item(lock_screen_ids::kPassword))->setText("Geheim");
    d.ClickItem(lock_screen_ids::kOk);
  });
  window_->Command(command_ids::kScreenLock);
  EXPECT_TRUE(filtered);
  // Success means the place was free again. The probe has now installed a filter itself, which the
  // next line must remove.
  EXPECT_TRUE(InstallSystemKeyFilter());  // and gone with the lock
  RemoveSystemKeyFilter();
  EXPECT_TRUE(infoTexts_.empty());
}

TEST_F(PasswordMenuTest, StoredPasswordsWithoutAStorageKeyAreReportedAtTheStart) {
  StorePasswords("Geheim");
  const auto missing = home_.root() / "kvx32_defaults.ini";
  // Set only after the passwords were stored, so saving still works and just the start meets the
  // missing file.
  SetSettingsDefaultsPathForTest(missing);
  window_ = StartKvx32("");
  ASSERT_NE(window_, nullptr);
  EXPECT_TRUE(Users().inEffect[0].empty());
  // Comparing the whole list demands exactly one message, while the window above shows that the
  // program starts all the same, with an empty first password.
  EXPECT_EQ(infoTexts_,
            std::vector<std::string>{"Fehler beim Öffnen der Datei " + missing.string()});
}

}  // namespace
