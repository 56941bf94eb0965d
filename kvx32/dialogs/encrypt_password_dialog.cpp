#include "kvx32/dialogs/encrypt_password_dialog.h"

#include "base/wipe_bytes.h"
#include "kvx32/base/operation_state.h"
#include "kvx32/base/password_slots.h"
#include "kvx32/base/random_key.h"
#include "kvx32/base/report_error.h"
#include "kvx32/base/user_passwords.h"
#include "kvx32/dialogs/hex_key_dialog.h"
#include "kvx32/dialogs/main_dialog.h"
#include "kvx32/dialogs/password_fields.h"
#include "kvx32/messages/error_window.h"
#include "platform/ui/ui_services.h"
#include "resources/dialogs/encrypt_password_ids.h"
#include "resources/dialogs/templates.h"
#include "resources/menus/command_ids.h"
#include "resources/strings/string_ids.h"

namespace ids = encrypt_password_ids;

namespace {

// A typed password counts up to this many bytes; the slot then takes what
// fits.
constexpr std::size_t kFieldLimit = 24;

// Looks the slot up by the method in force at the call, so a reference obtained before a method
// change must not be used after it.
PasswordBuffer& CurrentSlot() { return Slots().ForMethod(Operation().currentMethod); }

}  // namespace

ENCRYPTPWDDLGPROC::ENCRYPTPWDDLGPROC(UiDialog* mainDialog)
    : UiDialog(kDialog2EncryptPassword, mainDialog), mainDialog_(mainDialog) {}

bool ENCRYPTPWDDLGPROC::OnInitDialog() {
  CheckRadioButton(ids::kDes1, ids::kXor, MethodButtonId(Operation().currentMethod));
  Slots().Clear();
  ClearFields();
  setByButton_ = false;
  SetFocusItem(ids::kPassword);
  return false;
}

void ENCRYPTPWDDLGPROC::OnCommand(int id, int) {
  switch (id) {
    case ids::kOk:
      Ok();
      break;
    case ids::kCancel:
      // Nothing is encrypted: a generated or default key goes at once.
      Slots().Clear();
      EndDialog(1);
      break;
    case ids::kXor:
    case ids::kDes1:
    case ids::kDes2:
    case ids::kDes3:
      SelectMethod(id);
      break;
    case ids::kMakeKey:
      MakeKey();
      break;
    case ids::kDefault:
      UseDefault();
      break;
    case ids::kHex:
      EnterHex();
      break;
    default:
      break;
  }
}

void ENCRYPTPWDDLGPROC::Ok() {
  // A generated password is taken from the fields too, because the user can still edit it after
  // "&Make Key".
  if (!setByButton_) {
    // Sized for the field limit and not for the slot, so the comparison below comes before the
    // text is fitted to the method.
    PasswordBuffer password(kFieldLimit);
    PasswordBuffer confirmation(kFieldLimit);
    ReadPasswordField(*this, ids::kPassword, kFieldLimit, password);
    ReadPasswordField(*this, ids::kConfirmation, kFieldLimit, confirmation);
    if (password.empty()) {
      ReportError(string_ids::kEnterPassword, kNoDetail);
      SetFocusItem(ids::kPassword);
      return;
    }
    if (!password.SamePassword(confirmation)) {
      // Enter after the password leads on to the confirmation.
      if (confirmation.empty() && FocusItem() != ids::kConfirmation) {
        SetFocusItem(ids::kConfirmation);
      } else {
        ReportError(string_ids::kPasswordsDiffer, kNoDetail);
        SetFocusItem(ids::kPassword);
      }
      return;
    }
    CurrentSlot() = password;
  } else if (CurrentSlot().empty()) {
    // "&Default" without a user password for the method: nothing to
    // encrypt with.
    ReportError(string_ids::kEnterPassword, kNoDetail);
    Reset();
    return;
  }
  // The main dialog is told while this one is still open, after the slot and the method are
  // settled.
  if (mainDialog_ != nullptr) mainDialog_->Command(command_ids::kCheckMethod);
  EndDialog(0);
}

void ENCRYPTPWDDLGPROC::SelectMethod(int buttonId) {
  Operation().currentMethod = MethodOfButton(buttonId);
  CheckRadioButton(ids::kDes1, ids::kXor, buttonId);
  Reset();
}

void ENCRYPTPWDDLGPROC::Reset() {
  // The slots go together with the fields: a password entered for one method is not carried over
  // when SelectMethod switches to another.
  Slots().Clear();
  setByButton_ = false;
  EnableItem(ids::kHex, true);
  SetFieldsReadOnly(false);
  ClearFields();
  SetFocusItem(ids::kPassword);
}

void ENCRYPTPWDDLGPROC::MakeKey() {
  // Must be false even after "&Default" or "&Hex", since OK reads a generated key back from the
  // fields, which are editable again.
  setByButton_ = false;
  EnableItem(ids::kHex, true);
  SetFieldsReadOnly(false);
  PasswordBuffer& slot = CurrentSlot();
  unsigned char key[kMaxKeyLength];
  // The key fills the slot's whole capacity, so its length follows the method. On failure the slot
  // and the fields keep their contents.
  if (!MakeRandomKey(key, slot.capacity())) {
    Beep();
    return;
  }
  slot.Assign(key, slot.capacity());
  WipeBytes(key, sizeof key);
  ShowKeyAsHex(slot);
  ShowPasswordField(*this, ids::kPassword, slot);
  ShowPasswordField(*this, ids::kConfirmation, slot);
  SetFocusItem(ids::kOk);
}

void ENCRYPTPWDDLGPROC::UseDefault() {
  const CipherMethod method = Operation().currentMethod;
  PasswordBuffer& slot = CurrentSlot();
  // This may be empty when the method has no user password; OK catches that case.
  slot = Users().InEffect(method);
  ShowPasswordField(*this, ids::kPassword, slot);
  ShowPasswordField(*this, ids::kConfirmation, slot);
  // The hex pairs shown here belong to a generated key, which the default has just replaced.
  SetItemText(ids::kAuto, "");
  if (Users().DiffersFromSaved(method)) ShowStringInformation(string_ids::kDefaultNotSaved, this);
  setByButton_ = true;
  EnableItem(ids::kHex, false);
  SetFieldsReadOnly(true);
  SetFocusItem(ids::kOk);
}

void ENCRYPTPWDDLGPROC::EnterHex() {
  PasswordBuffer& slot = CurrentSlot();
  // The text typed so far becomes the pad's starting value, without a look at the confirmation.
  ReadPasswordField(*this, ids::kPassword, kFieldLimit, slot);
  // The slot already holds the unconfirmed field text, so cancelling the pad has to clear
  // everything through Reset.
  if (RunHexKeyDialog(slot, this) != 0) {
    Reset();
    return;
  }
  setByButton_ = true;
  ShowPasswordField(*this, ids::kPassword, slot);
  ShowPasswordField(*this, ids::kConfirmation, slot);
  // Hex pairs left from "&Make Key" would otherwise still show the key from before the pad.
  if (!ItemText(ids::kAuto).empty()) ShowKeyAsHex(slot);
  SetFieldsReadOnly(true);
}

void ENCRYPTPWDDLGPROC::ShowKeyAsHex(const PasswordBuffer& key) {
  std::string hex = PasswordAsHex(key);
  SetItemText(ids::kAuto, hex);
  WipeBytes(hex.data(), hex.size());
}

void ENCRYPTPWDDLGPROC::SetFieldsReadOnly(bool readOnly) {
  SetItemReadOnly(ids::kPassword, readOnly);
  SetItemReadOnly(ids::kConfirmation, readOnly);
}

// The fields hold the password as text; they are emptied whenever it is no
// longer needed there.
void ENCRYPTPWDDLGPROC::ClearFields() {
  SetItemText(ids::kPassword, "");
  SetItemText(ids::kConfirmation, "");
  SetItemText(ids::kAuto, "");
}

int RunEncryptPasswordDialog(UiDialog* mainDialog) {
  ENCRYPTPWDDLGPROC dialog(mainDialog);
  return dialog.RunModal();
}
