#pragma once
#include <string>

#include "kvx32/base/password_buffer.h"
#include "platform/ui/ui_dialog.h"

// Dialog 22, the hex pad: the user enters a password byte by byte, two
// hexadecimal digits each, for a slot of 8, 16 or 24 bytes. OK (0) stores
// the bytes in the slot; "Abbruch" (1) leaves it alone.
class HEXKEYDLGPROC : public UiDialog {
 public:
  HEXKEYDLGPROC(PasswordBuffer& slot, QWidget* parent);
  ~HEXKEYDLGPROC() override;

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notification) override;

 private:
  std::size_t DigitLimit() const { return 2 * slot_.capacity(); }
  void AddDigit(char digit);
  void Refresh();
  void Store();

  PasswordBuffer& slot_;
  std::string digits_;  // entered so far: typed ones upper case, initial ones lower
};

// Runs the pad on `slot`; 0 when confirmed, 1 when cancelled.
int RunHexKeyDialog(PasswordBuffer& slot, QWidget* parent);
