// Password dialogs leave no password in their fields once they end: every
// field that held one is empty, reads back empty and has no undo history,
// whether the dialog ended by OK or by Cancel.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kvx32/base/password_slots.h"
#include "kvx32/base/user_passwords.h"
#include "kvx32/dialogs/decrypt_password_dialog.h"
#include "kvx32/dialogs/encrypt_password_dialog.h"
#include "kvx32/dialogs/hex_key_dialog.h"
#include "kvx32/dialogs/lock_screen_dialog.h"
#include "kvx32/dialogs/user_passwords_dialog.h"
#include "platform/ui/ui_services.h"
#include "resources/dialogs/decrypt_password_ids.h"
#include "resources/dialogs/encrypt_password_ids.h"
#include "resources/dialogs/hex_key_ids.h"
#include "resources/dialogs/lock_screen_ids.h"
#include "resources/dialogs/user_passwords_ids.h"
#include "tests/kvx32/dialogs/password_dialog_fixture.h"

namespace {

namespace enc = encrypt_password_ids;
namespace dec = decrypt_password_ids;
namespace hex = hex_key_ids;
namespace usr = user_passwords_ids;
namespace lck = lock_screen_ids;

// Adds the typing step that the rows share. Its undo check makes the later one meaningful: a field
// that never had an undo history would pass without having been wiped.
class PasswordFieldsWipedTest : public PasswordDialogTest {
 protected:
  // Types into a field and checks that the typing can be undone, which is
  // what must be gone afterwards.
  static void TypeUndoably(UiDialog& d, int id, const std::string& text) {
    Type(d, id, text);
    EXPECT_TRUE(qobject_cast<QLineEdit*>(d.Item(id))->isUndoAvailable()) << id;
  }
};

// One way of ending one dialog. `steps` runs inside the modal call and must end the dialog, while
// `secretFields` are inspected once that call has returned.
struct EndCase {
  const char* what;
  int dialog;
  // Hands ownership to the test, so that the dialog object and its fields still exist after
  // RunModal() and can be read.
  std::function<std::unique_ptr<UiDialog>()> make;
  std::function<void(UiDialog&)> steps;  // fills the fields and ends the dialog
  std::vector<int> secretFields;
};

// Runs each row on a fresh dialog object: fill the fields, end the dialog, then look into the same
// widgets for anything left over.
TEST_F(PasswordFieldsWipedTest, NoFieldKeepsAPasswordOnceTheDialogEnds) {
  PasswordBuffer slot(16);
  const EndCase cases[] = {
      {"dialog 2, OK",
       enc::kDialog,
       [] { return std::make_unique<ENCRYPTPWDDLGPROC>(nullptr); },
       [](UiDialog& d) {
         TypeUndoably(d, enc::kPassword, "typed secret");
         TypeUndoably(d, enc::kConfirmation, "typed secret");
         d.ClickItem(enc::kOk);
       },
       {enc::kPassword, enc::kConfirmation, enc::kAuto}},
      // A generated key is held as raw bytes beside the shown text.
      {"dialog 2, Make Key and Cancel",
       enc::kDialog,
       [] { return std::make_unique<ENCRYPTPWDDLGPROC>(nullptr); },
       [](UiDialog& d) {
         // Nothing is typed in this row, so there is no undo history to require. The two checks
         // for non-empty text prove instead that there was a key to wipe.
         d.ClickItem(enc::kMakeKey);
         EXPECT_FALSE(d.ItemText(enc::kPassword).empty());
         EXPECT_FALSE(d.ItemText(enc::kAuto).empty());
         d.ClickItem(enc::kCancel);
       },
       {enc::kPassword, enc::kConfirmation, enc::kAuto}},
      {"dialog 19, Cancel",
       dec::kDialogPlain,
       [] { return std::make_unique<DECRYPTPWDDLGPROC>(nullptr); },
       [](UiDialog& d) {
         TypeUndoably(d, dec::kPassword, "shown secret");
         d.ClickItem(dec::kCancel);
       },
       {dec::kPassword}},
      {"dialog 21, OK",
       dec::kDialogMasked,
       [] { return std::make_unique<DECRYPT1PWDDLGPROC>(nullptr); },
       [](UiDialog& d) {
         TypeUndoably(d, dec::kPassword, "masked secret");
         d.ClickItem(dec::kOk);
       },
       {dec::kPassword}},
      {"dialog 16, OK",
       usr::kDialog,
       [] { return std::make_unique<USERPWDDLGPROC>(nullptr); },
       [](UiDialog& d) {
         TypeUndoably(d, usr::kDes1, "one");
         TypeUndoably(d, usr::kDes2, "two");
         TypeUndoably(d, usr::kDes3, "three");
         d.SetFocusItem(usr::kOk);
         d.ClickItem(usr::kOk);
       },
       {usr::kDes1, usr::kDes2, usr::kDes3}},
      {"dialog 16, Ansicht and Cancel",
       usr::kDialog,
       [] { return std::make_unique<USERPWDDLGPROC>(nullptr); },
       [](UiDialog& d) {
         // The button shows the password in effect, which the loop sets to "unlock" before each
         // row. Without that value there would be no secret on screen to wipe.
         d.ClickItem(usr::kView);
         EXPECT_EQ(d.ItemText(usr::kDes1), "unlock");
         d.ClickItem(usr::kCancel);
       },
       {usr::kDes1, usr::kDes2, usr::kDes3}},
      {"dialog 22, OK",
       hex::kDialog,
       [&slot] { return std::make_unique<HEXKEYDLGPROC>(slot, nullptr); },
       [](UiDialog& d) {
         // Relies on the digit buttons having consecutive ids. The digits 1, 2, 10 and 11 become
         // "12 AB ", two per byte with a blank after each pair.
         for (int digit : {1, 2, 10, 11}) d.ClickItem(hex::kDigit0 + digit);
         EXPECT_EQ(d.ItemText(hex::kRow0), "12 AB ");
         d.ClickItem(hex::kOk);
       },
       {hex::kRow0, hex::kRow1, hex::kRow2}},
      {"dialog 18, unlocked",
       lck::kDialog,
       [] { return std::make_unique<LOCKSCREENDLGPROC>(nullptr); },
       [](UiDialog& d) {
         // Must equal the password the loop puts into effect, otherwise OK would leave the dialog
         // locked and the row would not reach its end.
         TypeUndoably(d, lck::kPassword, "unlock");
         d.ClickItem(lck::kOk);
       },
       {lck::kPassword}},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows share the program's global slots. Clearing them keeps a password accepted in one
    // row out of the next row's dialog.
    Slots().Clear();
    Users().inEffect[0].Assign("unlock");  // for "&Ansicht" and the lock
    bool ran = false;
    // Keyed by dialog id and registered before RunModal(), during which it is called. `ran`
    // catches the case that it was never called, where empty fields would prove nothing.
    SetDialogAnswer(c.dialog, [&](UiDialog& d) {
      ran = true;
      c.steps(d);
      EXPECT_TRUE(d.Ended());
      // Fallback for a row whose steps did not end the dialog: the failure is already recorded,
      // and the modal call must still return.
      if (!d.Ended()) d.EndDialog(1);
    });
    // Held until the end of the iteration, because the field checks below read widgets that this
    // object owns.
    const std::unique_ptr<UiDialog> dialog = c.make();
    dialog->RunModal();
    EXPECT_TRUE(ran);
    for (int id : c.secretFields) {
      auto* edit = qobject_cast<QLineEdit*>(dialog->Item(id));
      // Stops the test on a missing field, since the lines below dereference the pointer.
      ASSERT_NE(edit, nullptr) << id;
      EXPECT_TRUE(edit->text().isEmpty()) << id;
      EXPECT_FALSE(edit->isUndoAvailable()) << id;
      // Read through the dialog as well as the widget, because a field can have a value stored
      // beside its visible text, as a generated key does.
      EXPECT_EQ(dialog->ItemText(id), "") << id;
    }
  }
  // No row may have raised a message on its way. The list is not cleared in the loop, so one check
  // covers all rows.
  EXPECT_TRUE(messages_.empty());
}

}  // namespace
