#pragma once
#include <QMainWindow>
#include <memory>
#include <string>

class MAINDLGPROC;

// The main window: owns the menu and the accelerator, forwards commands to
// the main dialog that fills its client area, shows menu hints and saves its
// position on close.
class WNDPROC : public QMainWindow {
 public:
  WNDPROC();
  ~WNDPROC() override;

  // The window's creation: associations, settings, the main dialog and its
  // initial method and output format; then the window is shown and a file
  // named on the command line becomes the input.
  void Create(const std::string& commandLine);

  MAINDLGPROC* MainDialog() const { return mainDialog_; }

  // A command of the menu, the accelerator or the main dialog's Exit.
  void Command(int id);
  // A menu item was highlighted (0: none).
  void MenuHint(int id);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  MAINDLGPROC* mainDialog_ = nullptr;
  QPoint framePosition_;  // the outer corner asked for at start
};

// The whole start-up (steps before the window's creation included) without
// the message loop: nullptr when the program must end at once.
std::unique_ptr<WNDPROC> StartKvx32(const std::string& commandLine);
