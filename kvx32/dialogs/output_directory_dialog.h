#pragma once
#include <cstdint>
#include <string>

#include "platform/ui/ui_dialog.h"

// Dialog 12, "Ausgabe Verzeichnis bestimmen": the user browses to the
// output directory and sees its drive's free space beside the size of the
// work. Opening it chooses the temporary drive (TempDrive()). It ends with
// output_directory_ids::kAccepted (the output name is then the full output
// path, or the directory followed by "/" when the input is an archive),
// kUnusable (too little room or a drive that cannot be written; the name is
// left alone) or kCancelled; the current directory is as it was when it
// opened.
class OUTPUTDLGPROC : public UiDialog {
 public:
  explicit OUTPUTDLGPROC(QWidget* parent);

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notification) override;

 private:
  void EnterMarkedDirectory();
  void MeasureCurrentDrive();
  void Accept();
  void Cancel();

  std::int64_t workKByte_ = 0;
  std::int64_t freeKByte_ = 0;
  std::int64_t freeBytes_ = 0;
  bool unusable_ = true;
  std::string browsed_;
  std::string returnDirectory_;
};
