#pragma once
#include "platform/ui/ui_dialog.h"

// Dialogs 19 and 21, "Passwort für die Dechiffrierung": the password of a
// decryption, shown as typed (19) or masked (21), or entered in hexadecimal.
// The method is the archive's and is only shown. OK (0) leaves the password
// in the current method's slot of Slots(); Cancel ends with 1.
class DecryptPasswordDialog : public UiDialog {
 public:
  DecryptPasswordDialog(const DialogTemplate& dialogTemplate, QWidget* parent);

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notification) override;

 private:
  void Ok();
  void EnterHex();

  bool setByButton_ = false;  // the slot holds a password entered in the hex pad
};

// Dialog 19: the password in plain text.
class DECRYPTPWDDLGPROC : public DecryptPasswordDialog {
 public:
  explicit DECRYPTPWDDLGPROC(QWidget* parent);
};

// Dialog 21: the password masked.
class DECRYPT1PWDDLGPROC : public DecryptPasswordDialog {
 public:
  explicit DECRYPT1PWDDLGPROC(QWidget* parent);
};

// Opens dialog 21 when the setting HPW asks for masked entry, else dialog
// 19; 0 for OK, 1 for Cancel.
int RunDecryptPasswordDialog(QWidget* parent);
