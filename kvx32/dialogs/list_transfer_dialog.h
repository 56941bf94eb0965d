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
  // OK: hands the lower list over and ends with 0.
  virtual void Accept() = 0;
  void MoveMarkedDown();
  void MoveMarkedUp();
  // The lines of the lower list, in its order.
  std::vector<std::string> ChosenLines() const;
  // A double click in a list of files: the file of the line at the cursor
  // in the file information dialog 10.
  void ShowLineInformation(int listId);
  // OK and Cancel forget the counts.
  void ForgetCounts() { count_ = total_ = 0; }

  // The bytes a line stands for: the number after the shown path of a
  // DisplayLine; the decrypt list reads its member lines otherwise.
  virtual std::int64_t LineBytes(const std::string& line) const;

  const int chosenList_;

 private:
  const int helpContext_;
  void MoveAllDown();
  void MoveAllUp();
  void ShowSummary();

  std::int64_t count_ = 0;  // lines of the lower list
  std::int64_t total_ = 0;  // their bytes
};
