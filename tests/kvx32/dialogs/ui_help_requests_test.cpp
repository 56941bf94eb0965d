// Help in every dialog that offers it: F1 asks for the dialog's context, a
// Help button opens the help file there, and the file has that topic.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTextBrowser>
#include <QUrl>
#include <QtTest/QTest>
#include <functional>
#include <string>
#include <vector>

#include "kvx32/base/app_settings.h"
#include "kvx32/base/help_path.h"
#include "kvx32/base/operation_state.h"
#include "kvx32/base/password_buffer.h"
#include "kvx32/dialogs/criteria_dialog.h"
#include "kvx32/dialogs/decrypt_list_dialog.h"
#include "kvx32/dialogs/decrypt_password_dialog.h"
#include "kvx32/dialogs/encrypt_list_dialog.h"
#include "kvx32/dialogs/encrypt_password_dialog.h"
#include "kvx32/dialogs/hex_key_dialog.h"
#include "kvx32/dialogs/user_passwords_dialog.h"
#include "kvx32/dialogs/wipe_list_dialog.h"
#include "platform/help/help_window.h"
#include "platform/ui/ui_services.h"
#include "resources/dialogs/criteria_ids.h"
#include "resources/dialogs/decrypt_list_ids.h"
#include "resources/dialogs/decrypt_password_ids.h"
#include "resources/dialogs/encrypt_list_ids.h"
#include "resources/dialogs/encrypt_password_ids.h"
#include "resources/dialogs/hex_key_ids.h"
#include "resources/dialogs/selection_ids.h"
#include "resources/dialogs/setup_ids.h"
#include "resources/dialogs/user_passwords_ids.h"
#include "resources/dialogs/wipe_list_ids.h"
#include "resources/help/help_contexts.h"
#include "resources/menus/command_ids.h"
#include "select/selection_list.h"
#include "tests/kvd/kvd_runner.h"
#include "tests/kvx32/dialogs/selection_fixture.h"
#include "tests/support/file_helpers.h"

namespace {

// One row of the table below. `open` blocks until the dialog has ended, so the row's answer
// callback must be registered under `dialog` first, and it closes the dialog by clicking `cancel`.
struct HelpCase {
  int dialog;
  std::function<void()> open;  // runs the dialog modally
  int helpButton;              // 0: F1 only
  int cancel;
  int context;
};

// Adds a main dialog and a recording help handler to the selection fixture. Requests collect in
// asked_ while a dialog runs modally, and the test compares them after the dialog has returned.
class HelpRequestsTest : public SelectionDialogTest {
 protected:
  // The base fixture goes first. The main dialog is needed by rows that open through its commands
  // or use it as parent. The handler captures `this`, so it must not stay installed beyond the
  // fixture.
  void SetUp() override {
    SelectionDialogTest::SetUp();
    main_ = std::make_unique<MAINDLGPROC>(nullptr);
    main_->CreateModeless();
    SetHelpHandler([this](int context) { asked_.push_back(context); });
  }
  // The handler is removed before the base tears down, because its lambda would otherwise keep
  // pointing at a destroyed fixture.
  void TearDown() override {
    SetHelpHandler(nullptr);
    SelectionDialogTest::TearDown();
  }

  // F1 as the user presses it, with the dialog the active window.
  static void PressF1(UiDialog& dialog) {
    QApplication::setActiveWindow(&dialog);
    // focusWidget() is null when no child has taken the focus. The key then goes to the dialog
    // itself, so F1 is tested in either state.
    QWidget* target = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
    QTest::keyClick(target, Qt::Key_F1);
  }

  // Contexts in the order they were asked for. The loop clears it before each row, so a request
  // from one dialog cannot satisfy the next.
  std::vector<int> asked_;
};

// Opens each dialog of the table once, presses F1, clicks Help where there is such a button, and
// cancels. The results are checked after the modal call returns.
TEST_F(HelpRequestsTest, F1AndTheHelpButtonAskForTheDialogsContext) {
  WriteFile(Path("A.TXT"), "plain");
  // The decrypt list row needs a real archive as its input. A failed run stops the test here
  // instead of showing up later as a help error.
  ASSERT_EQ(RunKvd({"e", "-k", "key", Path("A.KX3"), "A.TXT"}, Root()).exitCode, 0);
  // The hex key row holds a reference to this buffer, so it is declared before the table and
  // outlives the loop that runs the rows.
  PasswordBuffer slot(8);
  // Wraps a call so that a one-file selection exists at the moment the dialog opens. The returned
  // lambda copies `run` and `this` and therefore does not depend on the parameters of this one.
  // The size 5 is the length of "plain".
  auto withSelection = [this](auto run) {
    return [this, run] {
      Operation().startDirectory = Root() + "/";
      Selection().BuildOne(Path("A.TXT"), 5);
      run();
    };
  };
  const HelpCase cases[] = {
      {encrypt_password_ids::kDialog, [] { RunEncryptPasswordDialog(nullptr); }, 0,
       encrypt_password_ids::kCancel, help_contexts::kEncryptPassword},
      {decrypt_password_ids::kDialogPlain,
       [] {
         // HPW selects which of the two password dialogs appears: false gives the plain one, true
         // the masked one. It is set inside the row's own call, so the order of the rows does not
         // matter.
         Settings().HPW = false;
         RunDecryptPasswordDialog(nullptr);
       },
       0, decrypt_password_ids::kCancel, help_contexts::kDecryptPassword},
      {decrypt_password_ids::kDialogMasked,
       [] {
         Settings().HPW = true;
         RunDecryptPasswordDialog(nullptr);
       },
       0, decrypt_password_ids::kCancel, help_contexts::kDecryptPassword},
      {hex_key_ids::kDialog, [&slot] { RunHexKeyDialog(slot, nullptr); }, hex_key_ids::kHelp,
       hex_key_ids::kCancel, help_contexts::kHexKey},
      {user_passwords_ids::kDialog, [] { RunUserPasswordsDialog(nullptr); }, 0,
       user_passwords_ids::kCancel, help_contexts::kUserPasswords},
      {setup_ids::kDialog, [this] { main_->Command(command_ids::kSetup); }, setup_ids::kHelp,
       setup_ids::kCancel, help_contexts::kSetup},
      {selection_ids::kDialog, [this] { main_->Command(command_ids::kSelectFiles); },
       selection_ids::kHelp, selection_ids::kCancel, help_contexts::kSelectFiles},
      {criteria_ids::kDialog, [] { EXPERTDLGPROC(nullptr).RunModal(); }, criteria_ids::kHelp,
       criteria_ids::kCancel, help_contexts::kSelectionCriteria},
      {decrypt_list_ids::kDialog,
       [this] {
         Operation().inputName = Path("A.KX3");
         DECRYPTDLGPROC(main_.get()).RunModal();
       },
       decrypt_list_ids::kHelp, decrypt_list_ids::kCancel, help_contexts::kDecrypt},
      {wipe_list_ids::kDialog, withSelection([this] { WIPEDLGPROC(main_.get()).RunModal(); }),
       wipe_list_ids::kHelp, wipe_list_ids::kCancel, help_contexts::kWipe},
      {encrypt_list_ids::kDialog, withSelection([this] { ENCRYPTDLGPROC(main_.get()).RunModal(); }),
       encrypt_list_ids::kHelp, encrypt_list_ids::kCancel, help_contexts::kEncrypt},
  };
  const std::string helpFile = ReadFile(HelpFilePath().string());
  for (const HelpCase& c : cases) {
    SCOPED_TRACE("dialog " + std::to_string(c.dialog));
    asked_.clear();
    // Tells a dialog that never appeared from one that appeared without asking for help.
    bool opened = false;
    std::string shownTopic;
    // Registered before open() because the callback runs inside that modal call. It captures this
    // iteration's locals by reference, which are alive until the call has returned.
    SetDialogAnswer(c.dialog, [&](UiDialog& d) {
      opened = true;
      PressF1(d);
      if (c.helpButton != 0) {
        d.ClickItem(c.helpButton);
        // Without a browser window the topic stays empty, so the comparison below fails with a
        // readable message instead of dereferencing null. The fragment is the part after "#",
        // expected to be the context number.
        if (HelpBrowser() != nullptr) shownTopic = HelpBrowser()->source().fragment().toStdString();
      }
      d.ClickItem(c.cancel);
    });
    c.open();
    EXPECT_TRUE(opened);
    // The vector must hold exactly one element: F1 asks once, and the click on Help opens the
    // browser without passing through the handler.
    EXPECT_EQ(asked_, std::vector<int>{c.context});
    if (c.helpButton != 0) {
      EXPECT_EQ(shownTopic, std::to_string(c.context));
    }
    // Checked for rows without a Help button too, since F1 alone must also lead to an existing
    // topic. The closing quote keeps a number such as 12 from matching 120.
    EXPECT_NE(helpFile.find("<a name=\"" + std::to_string(c.context) + "\">"), std::string::npos);
  }
}

}  // namespace
