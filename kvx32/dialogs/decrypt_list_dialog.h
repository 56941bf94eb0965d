#pragma once
#include <cstdint>
#include <string>

#include "kvx32/dialogs/list_transfer_dialog.h"

// Dialog 13, "Dateien dechiffrieren": the members of the archive named by
// Operation().inputName above (listed by the archive engine), the members
// to decrypt below; a double click moves lines like the transfers. OK (end
// value 0) rebuilds the selection from the lower list (paths: the member
// names as stored, sizes as listed), sets the operation total (0 when the
// lower list is empty) and CDR, in memory only, from check box 385. Cancel,
// and an archive whose listing meets a damaged header, end with 1.
class DECRYPTDLGPROC : public ListTransferDialog {
 public:
  explicit DECRYPTDLGPROC(QWidget* parent);

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notification) override;
  std::int64_t LineBytes(const std::string& line) const override;

 private:
  void Accept() override;
};
