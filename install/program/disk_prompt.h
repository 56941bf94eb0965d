#pragma once
#include <string>

#include "platform/ui/ui_dialog.h"

class InfFile;

// Dialog 16: asks for the disk with the given character, showing its label
// from section Disketten and the directory it was looked for in. OK ends
// with 2 and keeps the typed path, Cancel with 1.
class DISKDLGPROC : public UiDialog {
 public:
  DISKDLGPROC(const InfFile& inf, char disk, std::string directory, QWidget* parent);
  const std::string& Path() const { return path_; }

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notification) override;

 private:
  const InfFile& inf_;
  char disk_;
  std::string path_;
};

// The label of a disk: field 2 of its line in section Disketten.
std::string DiskLabel(const InfFile& inf, char disk);

// Registers the disk picture's control class.
void RegisterDiskIconClass();
