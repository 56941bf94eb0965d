#pragma once

#include "kvx32/dialogs/list_transfer_dialog.h"

// Dialog 14, "Dateien vernichten (Wipe)": the selection's files (full paths)
// above, the files to wipe below. OK (end value 0) rebuilds the selection
// from the lower list with the sizes the files have now, sets the operation
// total (0 when the lower list is empty: the selection then stays as it was)
// and RED, in memory only, from check box 387; Cancel ends with 1 and
// changes nothing.
class WIPEDLGPROC : public ListTransferDialog {
 public:
  explicit WIPEDLGPROC(QWidget* parent);
  // After OK: whether the lower list held a file, so that one was handed over.
  bool handedOver() const { return handedOver_; }

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notification) override;

 private:
  void Accept() override;

  bool handedOver_ = false;
};
