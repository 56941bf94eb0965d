#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/ui_dialog.h"

// What the three list dialogs (15 encrypt, 14 wipe, 13 decrypt) share: the
// candidates above (313), the chosen lines below, the four transfers between
// them (221, 219, 220, 222), the summary line 269 with the count and bytes
// of the lower list, and OK, Cancel and "&Hilfe". Lines move unchanged, as
// text.
class ListTransferDialog : public UiDialog {
 protected:
  ListTransferDialog(const DialogTemplate& dialogTemplate, QWidget* parent, int chosenList,
                     int helpContext);

  // Opening: only "&alles" enabled, count and total 0.
  void StartTransfers();
  // The transfers, the lists' selection changes, OK (Accept), Cancel (end
  // value 1) and help; false for any other id.
  bool OnListCommand(int id, int notification);
  // The commands of a list of files (encrypt, wipe): those of
  // OnListCommand, and a double click in either list showing the file of the
  // line at the cursor in the file information dialog 10.
  void OnFileListCommand(int id, int notification);
  // OK: hands the lower list over and ends with 0.
  virtual void Accept() = 0;
  void MoveMarkedDown();
  void MoveMarkedUp();
  // The lines of the lower list, in its order.
  std::vector<std::string> ChosenLines() const;
  // OK of a list of files: the selection rebuilt from the lower list with
  // the sizes the files have now, and the operation total from it. False,
  // the total 0 and the selection as it was, when the lower list is empty.
  bool HandOverChosenFiles();
  // OK and Cancel forget the counts.
  void ForgetCounts() { count_ = total_ = 0; }

  // The bytes a line stands for: the number after the shown path of a
  // DisplayLine; the decrypt list reads its member lines otherwise.
  virtual std::int64_t LineBytes(const std::string& line) const;

  const int chosenList_;

 private:
  const int helpContext_;
  void ShowLineInformation(int listId);
  // The marked lines of one list into the other; the counts follow the
  // lower list.
  void MoveMarked(int from, int to);
  void MoveAllDown();
  void MoveAllUp();
  void ShowSummary();

  std::int64_t count_ = 0;  // lines of the lower list
  std::int64_t total_ = 0;  // their bytes
};
