#pragma once
#include <string>
#include <string_view>

#include "platform/ui/ui_dialog.h"

// The file information dialog, dialog 10, over parent, for the file named by
// Operation().currentFile. Lists that show files open it on a double click.
void OpenFileInformation(UiDialog& parent);
// The same for path, which becomes Operation().currentFile.
void OpenFileInformation(UiDialog& parent, std::string_view path);

// Dialog 10, "Datei Information": path, size, date and attributes of a
// file, the method of an archive and a description of what the file is.
// Looking at a file changes nothing of the program's state: the main
// dialog's method and input status keep describing the main dialog's input.
class DATEIINFODLGPROC : public UiDialog {
 public:
  DATEIINFODLGPROC(std::string path, QWidget* parent);

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notification) override;

 private:
  void ShowDescription(int stringId);

  std::string path_;
};
