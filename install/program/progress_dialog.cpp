#include "install/program/progress_dialog.h"

#include "install/program/dialog_setup.h"
#include "install/program/progress_bar.h"
#include "resources/install/install_templates.h"
#include "resources/install/progress_ids.h"

using namespace progress_ids;

PROGRESSDLGPROC::PROGRESSDLGPROC(std::function<void()> quitCommand, QWidget* parent)
    : UiDialog(kDialog400Progress, parent), quitCommand_(std::move(quitCommand)) {
  for (int line : kLines) {
    if (QWidget* label = Item(line)) label->setMinimumWidth(380);
  }
}

void PROGRESSDLGPROC::OnCommand(int id, int) {
  if (id == kCancel && quitCommand_) quitCommand_();
}

ProgressDialog::ProgressDialog(const InfFile& inf, std::function<void()> quitCommand)
    : inf_(inf), quitCommand_(std::move(quitCommand)) {}

ProgressDialog::~ProgressDialog() { Destroy(); }

void ProgressDialog::Open() {
  ++nesting_;
  if (!dialog_) {
    dialog_ = std::make_unique<PROGRESSDLGPROC>(quitCommand_, nullptr);
    dialog_->CreateModeless();
    SetUpInstallDialog(*dialog_, inf_);
  }
  dialog_->show();
  for (int line : kLines) dialog_->SetItemText(line, "");
  SetRange(100);
  // A nested Open comes through here too, so it wipes the texts and the bar state of the outer
  // level.
  if (PROWNDPROC* bar = Bar()) bar->Message(kProSetPosition, 0);
}

void ProgressDialog::Close() {
  // A Close that arrives after Destroy finds 0 and is ignored, so the count can't turn negative.
  if (nesting_ == 0) return;
  if (--nesting_ == 0) Destroy();
}

void ProgressDialog::Destroy() {
  nesting_ = 0;
  if (!dialog_) return;
  // The dialog's own Cancel may be what closes it: it goes once that
  // command has returned.
  dialog_->hide();
  // dialog_ is empty from here on, so an Open before the deferred deletion builds a fresh dialog.
  dialog_.release()->deleteLater();
}

void ProgressDialog::SetLine(int line, std::string_view text) {
  if (dialog_ && line >= 1 && line <= 4) dialog_->SetItemText(kLines[line - 1], text);
}

PROWNDPROC* ProgressDialog::Bar() const {
  return dialog_ ? dynamic_cast<PROWNDPROC*>(dialog_->Item(kBar)) : nullptr;
}

void ProgressDialog::SetRange(int range) {
  if (PROWNDPROC* bar = Bar()) bar->Message(kProSetRange, range);
}

void ProgressDialog::Advance(int by) {
  if (PROWNDPROC* bar = Bar()) bar->Message(kProAdvance, by);
}
