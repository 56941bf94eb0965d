/*
 * Lets the user type, view or enter in hex three DES passwords and hands them on as a set. Fields
 * ties each edit field to its buffer in Slots(), which every path works on: OK and Save first read
 * typed text into the buffers, while View and the hex dialog fill them directly and mark the field
 * in setByButton_. The buffers live outside the dialog and hold passwords, so they are cleared
 * when it opens and when it is destroyed.
 */
#include "kvx32/dialogs/user_passwords_dialog.h"

#include "kvx32/base/password_slots.h"
#include "kvx32/base/report_error.h"
#include "kvx32/base/user_passwords.h"
#include "kvx32/dialogs/hex_key_dialog.h"
#include "kvx32/dialogs/password_fields.h"
#include "resources/dialogs/templates.h"
#include "resources/dialogs/user_passwords_ids.h"
#include "resources/strings/string_ids.h"

namespace ids = user_passwords_ids;

USERPWDDLGPROC::USERPWDDLGPROC(QWidget* parent) : UiDialog(kDialog16UserPasswords, parent) {}

USERPWDDLGPROC::~USERPWDDLGPROC() { Slots().Clear(); }

std::array<USERPWDDLGPROC::Field, 3> USERPWDDLGPROC::Fields() const {
  PasswordSlots& buffers = Slots();
  return {Field{ids::kDes1, ids::kHexDes1, string_ids::kNoDes1Password, buffers.slot8},
          Field{ids::kDes2, ids::kHexDes2, string_ids::kNoDes2Password, buffers.slot16},
          Field{ids::kDes3, ids::kHexDes3, string_ids::kNoDes3Password, buffers.slot24}};
}

bool USERPWDDLGPROC::OnInitDialog() {
  Slots().Clear();
  setByButton_ = {};
  return true;
}

void USERPWDDLGPROC::OnCommand(int id, int) {
  switch (id) {
    case ids::kOk:
      // Enter in a field is no OK: only the button itself takes the
      // passwords.
      if (FocusItem() == ids::kOk) Ok();
      break;
    case ids::kSave:
      Save();
      break;
    case ids::kView:
      View();
      break;
    case ids::kHexDes1:
      EnterHex(0);
      break;
    case ids::kHexDes2:
      EnterHex(1);
      break;
    case ids::kHexDes3:
      EnterHex(2);
      break;
    case ids::kCancel:
      EndDialog(1);
      break;
    default:
      break;
  }
}

bool USERPWDDLGPROC::ReadFields() {
  const auto fields = Fields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // For a field set by a button the buffer counts; reading the field back would overwrite it.
    if (!setByButton_[i]) {
      ReadPasswordField(*this, fields[i].edit, fields[i].buffer.capacity(), fields[i].buffer);
    }
  }
  // All fields are read before any is checked; the first empty one in DES1, DES2, DES3 order is
  // reported.
  for (const Field& field : fields) {
    if (field.buffer.empty()) {
      ReportError(field.missingMessage, kNoDetail);
      SetFocusItem(field.edit);
      return false;
    }
  }
  return true;
}

void USERPWDDLGPROC::Ok() {
  if (!ReadFields()) return;
  UserPasswords& users = Users();
  const auto fields = Fields();
  // Reached only with all three filled, so the passwords take effect together or not at all.
  for (std::size_t i = 0; i < fields.size(); ++i) users.inEffect[i] = fields[i].buffer;
  EndDialog(0);
}

void USERPWDDLGPROC::Save() {
  if (!ReadFields()) return;
  PasswordSlots& buffers = Slots();
  const SaveFailure failure = SaveUserPasswords({&buffers.slot8, &buffers.slot16, &buffers.slot24});
  if (failure.messageId != 0) ReportError(failure.messageId, failure.detail);
}

// Shows what is in effect, in the clear: that is what the button is for.
void USERPWDDLGPROC::View() {
  const auto fields = Fields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // Replaces whatever was typed; OK and Save then use these buffers as they stand.
    fields[i].buffer = Users().inEffect[i];
    SetItemMasked(fields[i].edit, false);
    ShowPasswordField(*this, fields[i].edit, fields[i].buffer);
    SetItemReadOnly(fields[i].edit, true);
    setByButton_[i] = true;
  }
}

void USERPWDDLGPROC::EnterHex(std::size_t i) {
  const Field field = Fields()[i];
  // The hex dialog starts from what was typed so far.
  if (!setByButton_[i]) {
    ReadPasswordField(*this, field.edit, field.buffer.capacity(), field.buffer);
  }
  if (RunHexKeyDialog(field.buffer, this) == 0) {
    setByButton_[i] = true;
    ShowPasswordField(*this, field.edit, field.buffer);
    SetItemReadOnly(field.edit, true);
  } else {
    setByButton_[i] = false;
    // Any end value but 0 also drops the earlier password and gives back an empty, masked,
    // editable field.
    field.buffer.Clear();
    SetItemText(field.edit, "");
    SetItemMasked(field.edit, true);
    SetItemReadOnly(field.edit, false);
  }
}

int RunUserPasswordsDialog(QWidget* parent) {
  USERPWDDLGPROC dialog(parent);
  return dialog.RunModal();
}
