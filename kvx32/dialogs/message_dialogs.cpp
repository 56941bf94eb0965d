/*
 * Shows a text in a modal information, warning or question dialog and hands the user's answer back
 * as a number. The Show functions build a dialog for one call and wait in RunModal; the base class
 * places the text and the focus, and each OnCommand turns a button id into the result through
 * EndDialog.
 */
#include "kvx32/dialogs/message_dialogs.h"

#include <QApplication>

#include "kvx32/shell/report_error.h"
#include "resources/dialogs/templates.h"

namespace {

constexpr int kYes = 6;
constexpr int kNo = 7;
constexpr int kAll = 224;

// Wide enough that a long message wraps into a few readable lines.
constexpr int kTextWidth = 340;

// Without a parent the dialog belongs to the active window; if the application has none, the
// result is still null.
QWidget* ParentOr(QWidget* parent) {
  return parent != nullptr ? parent : QApplication::activeWindow();
}

}  // namespace

MessageDialog::MessageDialog(const DialogTemplate& dialogTemplate, int textId, std::string text,
                             QWidget* parent)
    : UiDialog(dialogTemplate, ParentOr(parent)), textId_(textId), text_(std::move(text)) {
  if (QWidget* label = Item(textId_)) label->setMinimumWidth(kTextWidth);
}

bool MessageDialog::OnInitDialog() {
  SetItemText(textId_, text_);
  // The focus starts on the safe answer, so that Enter gives it: "&Nein"
  // where there is one, else OK.
  SetFocusItem(HasItem(kNo) ? kNo : kIdOk);
  return false;
}

INFODLGPROC::INFODLGPROC(std::string text, QWidget* parent)
    : MessageDialog(kDialog5Information, 256, std::move(text), parent) {}

void INFODLGPROC::OnCommand(int id, int) {
  if (id == kIdOk) EndDialog(0);
}

WARNINGDLGPROC::WARNINGDLGPROC(std::string text, QWidget* parent)
    : MessageDialog(kDialog4Warning, 255, std::move(text), parent) {}

// Only the two buttons end the dialog here; any other id leaves the question open.
void WARNINGDLGPROC::OnCommand(int id, int) {
  if (id == kYes) EndDialog(kWarningYes);
  if (id == kNo) EndDialog(kWarningNo);
}

QUESTIONDLGPROC::QUESTIONDLGPROC(std::string text, QWidget* parent)
    : MessageDialog(kDialog11Question, 275, std::move(text), parent) {}

// Yes and All are separate results, so the caller can tell consent for one case from consent for
// the rest.
void QUESTIONDLGPROC::OnCommand(int id, int) {
  if (id == kYes) EndDialog(kQuestionYes);
  if (id == kAll) EndDialog(kQuestionAll);
  if (id == kNo) EndDialog(kQuestionNo);
}

int ShowInformation(std::string_view text, QWidget* parent) {
  INFODLGPROC dialog{std::string(text), parent};
  return dialog.RunModal();
}

// The text is copied into the dialog, so the caller's view has to be valid only during this call.
int ShowWarning(std::string_view text, QWidget* parent) {
  WARNINGDLGPROC dialog{std::string(text), parent};
  return dialog.RunModal();
}

int ShowQuestion(std::string_view text, QWidget* parent) {
  QUESTIONDLGPROC dialog{std::string(text), parent};
  return dialog.RunModal();
}
