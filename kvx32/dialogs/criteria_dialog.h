#pragma once

#include "platform/ui/ui_dialog.h"

// Dialog 23, "Experten Einstellungen": the selection criteria. OK applies
// them for the rest of the run and ends with 0; "&Save" applies them and
// writes them to KVX32.INI, staying open; Cancel ends with 1 and changes
// nothing (what a "&Save" applied stays).
class EXPERTDLGPROC : public UiDialog {
 public:
  explicit EXPERTDLGPROC(QWidget* parent);

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notification) override;

 private:
  void Apply();
  void Save();
};
