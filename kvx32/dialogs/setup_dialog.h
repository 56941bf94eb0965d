#pragma once

#include "platform/ui/ui_dialog.h"

struct AppSettings;

// Dialog 8, "Setup": the general settings. OK applies them to the running
// program, the default method as its current method too, and has the main
// dialog show that method; "&Save" applies them but the current method and
// writes them to KVX32.INI, staying open; "&Defaults" shows the built-in
// values. An extension that is not letters and digits is refused with
// message 122 and the dialog stays open.
class SETUPDLGPROC : public UiDialog {
 public:
  explicit SETUPDLGPROC(UiDialog& mainDialog);

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notification) override;

 private:
  void Show(const AppSettings& values);
  void ReadControls();
  bool TakeExtension();
  int ChosenMethod() const;  // DEA of the first marked method button, -1 for none
  void Ok();
  void Save();
  void Defaults();
  void Cancel();

  UiDialog& mainDialog_;
};
