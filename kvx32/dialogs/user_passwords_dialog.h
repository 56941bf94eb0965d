#pragma once
#include <array>

#include "platform/ui/ui_dialog.h"

class PasswordBuffer;

// Dialog 16, "Benutzer Passwörter": the user's default password per DES
// method. OK (0) takes the three into effect for this run; "&Save & ask the
// old password to save" also stores them and keeps the dialog open;
// "&Ansicht" shows the passwords in effect; Cancel (1) changes nothing.
// The fields are edited in the three buffers of Slots().
class USERPWDDLGPROC : public UiDialog {
 public:
  explicit USERPWDDLGPROC(QWidget* parent);
  ~USERPWDDLGPROC() override;

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notification) override;

 private:
  struct Field {
    int edit;
    int hexButton;
    int missingMessage;
    PasswordBuffer& buffer;
  };
  std::array<Field, 3> Fields() const;

  // Reads the fields not set by a button; false (reported, focus on the
  // field) when one of the three is empty.
  bool ReadFields();
  void Ok();
  void Save();
  void View();
  void EnterHex(std::size_t field);

  std::array<bool, 3> setByButton_{};  // the field shows a buffer placed by a button
};

// Opens dialog 16; 0 for OK, 1 for Cancel.
int RunUserPasswordsDialog(QWidget* parent);
