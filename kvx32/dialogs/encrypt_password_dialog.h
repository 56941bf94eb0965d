#pragma once
#include "platform/ui/ui_dialog.h"

class PasswordBuffer;

// Dialog 2, "Passwort für die Chiffrierung": the password of an encryption,
// typed twice, taken from the user passwords ("&Default"), generated
// ("&Make Key") or entered in hexadecimal ("&Hex"); the method can be
// changed here. OK (0) leaves the password in the current method's slot of
// Slots() and has the main dialog show the method; Cancel ends with 1.
class ENCRYPTPWDDLGPROC : public UiDialog {
 public:
  // mainDialog gets command 341 on OK; it is the dialog's parent as well.
  explicit ENCRYPTPWDDLGPROC(UiDialog* mainDialog);

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notification) override;

 private:
  void Ok();
  void SelectMethod(int buttonId);
  void Reset();
  void MakeKey();
  void UseDefault();
  void EnterHex();
  void SetFieldsReadOnly(bool readOnly);
  // Field 248: the generated key as hex pairs.
  void ShowKeyAsHex(const PasswordBuffer& key);
  void ClearFields();

  UiDialog* mainDialog_;
  bool setByButton_ = false;  // the slot holds a password placed by "&Default" or "&Hex"
};

// Opens dialog 2 over the main dialog; 0 for OK, 1 for Cancel.
int RunEncryptPasswordDialog(UiDialog* mainDialog);
