#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "platform/ui/ui_dialog.h"

class InfFile;
class PROWNDPROC;

// Dialog 400, modeless: four text lines, the bar "PRO" and Cancel, which
// gives the quit command.
class PROGRESSDLGPROC : public UiDialog {
 public:
  PROGRESSDLGPROC(std::function<void()> quitCommand, QWidget* parent);

 protected:
  void OnCommand(int id, int notification) override;

 private:
  std::function<void()> quitCommand_;
};

// The progress dialog with its nesting count: every Open counts up, every
// Close down, and the dialog goes when the count is back at 0.
class ProgressDialog {
 public:
  ProgressDialog(const InfFile& inf, std::function<void()> quitCommand);
  ~ProgressDialog();

  // Makes and shows the dialog if it is not there, clears its lines and
  // sets range 100, position 0.
  void Open();
  void Close();
  // Closes every level at once (a confirmed quit).
  void Destroy();
  int Nesting() const { return nesting_; }
  PROGRESSDLGPROC* Dialog() const { return dialog_.get(); }

  // Line 1 to 4.
  void SetLine(int line, std::string_view text);
  void SetRange(int range);
  void Advance(int by);
  PROWNDPROC* Bar() const;

 private:
  const InfFile& inf_;
  std::function<void()> quitCommand_;
  std::unique_ptr<PROGRESSDLGPROC> dialog_;
  int nesting_ = 0;
};
