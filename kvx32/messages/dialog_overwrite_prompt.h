#pragma once

#include "kvx32/base/output_file.h"

class QWidget;

// CreateOutputFile's questions put to the user with the message dialogs,
// over the status dialog.
class DialogOverwritePrompt : public OverwritePrompt {
 public:
  explicit DialogOverwritePrompt(QWidget* parent) : parent_(parent) {}
  bool ShowSkipped(int stringId) override;
  int AskOverwrite(const std::string& name) override;

 private:
  QWidget* parent_;
};
