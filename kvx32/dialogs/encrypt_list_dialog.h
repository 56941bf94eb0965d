#pragma once

#include "kvx32/dialogs/list_transfer_dialog.h"

// Dialog 15, "Dateien chiffrieren": the selection's files above, the files
// to encrypt below, four transfers between them. OK (end value 0) rebuilds
// the selection from the lower list with the sizes the files have now and
// sets the operation total (0 when the lower list is empty: the selection
// then stays as it was); Cancel ends with 1 and changes nothing.
class ENCRYPTDLGPROC : public ListTransferDialog {
 public:
  explicit ENCRYPTDLGPROC(QWidget* parent);

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notification) override;

 private:
  void Accept() override;
};
