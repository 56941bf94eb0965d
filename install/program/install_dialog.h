#pragma once
#include <string>

#include "platform/ui/ui_dialog.h"

class InfFile;

// Dialog 11: the destination directory, offered from "Daten.Dir". OK ends
// with 1 and keeps the typed directory; Cancel asks the quit question and
// Yes ends with 0.
class INSTALLDLGPROC : public UiDialog {
 public:
  INSTALLDLGPROC(const InfFile& inf, QWidget* parent);
  const std::string& Directory() const { return directory_; }

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notification) override;

 private:
  const InfFile& inf_;
  std::string directory_;
};
