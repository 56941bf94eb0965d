#pragma once
#include <string>

#include "platform/ui/ui_dialog.h"

class ScreenView;

// Dialog 18, the screen lock: holds keyboard and pointer until the DES I
// user password in effect is typed, in ASCII or as hexadecimal digits. A
// wrong password shows "Falsches DES I Passwort" in the caption for four
// seconds. It ends (with 0) only on the right password: Escape, the
// desktop's close requests and the window menu do nothing.
class LOCKSCREENDLGPROC : public UiDialog {
 public:
  explicit LOCKSCREENDLGPROC(QWidget* parent);
  ~LOCKSCREENDLGPROC() override;

  // What one tick of the timer does; public for tests that do not wait.
  void Tick();

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notification) override;
  void OnTimer(int timerId) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Ok();
  void SetEntryMode(int buttonId);
  ScreenView* View() const;

  std::string savedCaption_;
  bool hexadecimal_ = false;
};

// Command 63: the system-key filter, the lock, and the filter removed again.
void RunScreenLock(QWidget* parent);
