/*
 * Asks for the password of a decryption and leaves it in the slot of the current method. The
 * password comes either from the text field, which Ok reads, or from the hex dialog, which writes
 * to the slot directly. setByButton_ records which of the two holds; both dialog classes share
 * this logic and differ only in their template.
 */
#include "kvx32/dialogs/decrypt_password_dialog.h"

#include "kvx32/base/app_settings.h"
#include "kvx32/base/operation_state.h"
#include "kvx32/base/password_slots.h"
#include "kvx32/base/report_error.h"
#include "kvx32/dialogs/hex_key_dialog.h"
#include "kvx32/dialogs/main_dialog.h"
#include "kvx32/dialogs/password_fields.h"
#include "resources/dialogs/decrypt_password_ids.h"
#include "resources/dialogs/templates.h"
#include "resources/strings/string_ids.h"

namespace ids = decrypt_password_ids;

namespace {

constexpr std::size_t kFieldLimit = 24;

PasswordBuffer& CurrentSlot() { return Slots().ForMethod(Operation().currentMethod); }

}  // namespace

DecryptPasswordDialog::DecryptPasswordDialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    : UiDialog(dialogTemplate, parent) {}

bool DecryptPasswordDialog::OnInitDialog() {
  CheckRadioButton(ids::kDes1, ids::kXor, MethodButtonId(Operation().currentMethod));
  // Starts without leftovers, so a password from an earlier operation cannot be taken over.
  Slots().Clear();
  setByButton_ = false;
  SetFocusItem(ids::kPassword);
  return false;
}

void DecryptPasswordDialog::OnCommand(int id, int) {
  if (id == ids::kOk) Ok();
  if (id == ids::kCancel) {
    Slots().Clear();  // nothing is decrypted
    EndDialog(1);
  }
  if (id == ids::kHex) EnterHex();
}

void DecryptPasswordDialog::Ok() {
  // A password from the hex dialog is already in the slot and must not be overwritten with the
  // field's text, which only displays it.
  if (!setByButton_) {
    // Read into a buffer of its own, so that an empty entry is refused before the slot is touched.
    PasswordBuffer password(kFieldLimit);
    ReadPasswordField(*this, ids::kPassword, kFieldLimit, password);
    if (password.empty()) {
      ReportError(string_ids::kEnterPassword, kNoDetail);
      SetFocusItem(ids::kPassword);
      return;
    }
    CurrentSlot() = password;
  }
  EndDialog(0);
}

void DecryptPasswordDialog::EnterHex() {
  PasswordBuffer& slot = CurrentSlot();
  // Hands typed text to the hex dialog as its starting value. After an earlier hex entry the slot
  // already holds the password and the field is not read.
  if (!setByButton_) ReadPasswordField(*this, ids::kPassword, kFieldLimit, slot);
  if (RunHexKeyDialog(slot, this) == 0) {
    ShowPasswordField(*this, ids::kPassword, slot);
    setByButton_ = true;
    // Locked, because Ok no longer reads the field and typing there would have no effect.
    SetItemReadOnly(ids::kPassword, true);
  } else {
    // Without a hex password the field counts again: it can be edited, and Ok reads it.
    setByButton_ = false;
    SetItemReadOnly(ids::kPassword, false);
  }
}

DECRYPTPWDDLGPROC::DECRYPTPWDDLGPROC(QWidget* parent)
    : DecryptPasswordDialog(kDialog19DecryptPassword, parent) {}

DECRYPT1PWDDLGPROC::DECRYPT1PWDDLGPROC(QWidget* parent)
    : DecryptPasswordDialog(kDialog21DecryptPasswordMasked, parent) {}

int RunDecryptPasswordDialog(QWidget* parent) {
  if (Settings().HPW) {
    DECRYPT1PWDDLGPROC dialog(parent);
    return dialog.RunModal();
  }
  DECRYPTPWDDLGPROC dialog(parent);
  return dialog.RunModal();
}
