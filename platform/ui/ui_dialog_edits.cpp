/*
 * Switches edit fields between read-only and editable and between masked and plain, and reads
 * these states back; an id without an edit field is ignored when setting and reads as false.
 */
#include <QLineEdit>

#include "platform/ui/ui_controls.h"
#include "platform/ui/ui_dialog.h"

// The edit-field states of UiDialog.

void UiDialog::SetItemReadOnly(int id, bool readOnly) {
  if (auto* edit = qobject_cast<QLineEdit*>(Item(id))) SetEditReadOnly(edit, readOnly);
}

bool UiDialog::IsItemReadOnly(int id) const {
  auto* edit = qobject_cast<QLineEdit*>(Item(id));
  return edit != nullptr && edit->isReadOnly();
}

void UiDialog::SetItemMasked(int id, bool masked) {
  // Masking changes the display only: ItemText still returns the real characters.
  if (auto* edit = qobject_cast<QLineEdit*>(Item(id)))
    edit->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
}

bool UiDialog::IsItemMasked(int id) const {
  auto* edit = qobject_cast<QLineEdit*>(Item(id));
  return edit != nullptr && edit->echoMode() == QLineEdit::Password;
}
