#pragma once

#include "platform/ui/ui_dialog.h"

struct SystemFigures;

// Dialog 3, the about box: the program's name, version and icon, and six
// lines on the system it runs on. OK ends it with 0.
class ABOUTDLGPROC : public UiDialog {
 public:
  explicit ABOUTDLGPROC(QWidget* parent);

  // The six lines for these figures (tests give their own).
  void ShowFigures(const SystemFigures& figures);

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notification) override;
};
