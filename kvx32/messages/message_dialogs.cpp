#include "kvx32/messages/message_dialogs.h"

#include <QApplication>

#include "resources/dialogs/information_ids.h"
#include "resources/dialogs/question_ids.h"
#include "resources/dialogs/templates.h"
#include "resources/dialogs/warning_ids.h"

namespace {

// "&Nein" has one number in both dialogs that have it.
static_assert(warning_ids::kNo == question_ids::kNo);

// Wide enough that a long message wraps into a few readable lines.
constexpr int kTextWidth = 340;

// The result is still null when no window of the program is active; the dialog then has no parent.
QWidget* ParentOr(QWidget* parent) {
  return parent != nullptr ? parent : QApplication::activeWindow();
}

}  // namespace

MessageDialog::MessageDialog(const DialogTemplate& dialogTemplate, int textId, std::string text,
                             QWidget* parent)
    : UiDialog(dialogTemplate, ParentOr(parent)), textId_(textId), text_(std::move(text)) {
  // A template without this control is tolerated; the width is then simply not set.
  if (QWidget* label = Item(textId_)) label->setMinimumWidth(kTextWidth);
}

// One test for "&Nein" serves both the warning and the question because the static_assert above
// ties their ids together. If the ids differed, one of them would look for an OK button it does
// not have.
bool MessageDialog::OnInitDialog() {
  SetItemText(textId_, text_);
  // The focus starts on the safe answer, so that Enter gives it: "&Nein"
  // where there is one, else OK.
  SetFocusItem(HasItem(warning_ids::kNo) ? warning_ids::kNo : information_ids::kOk);
  // As with WM_INITDIALOG, false goes with a focus that has already been placed by hand.
  return false;
}

INFODLGPROC::INFODLGPROC(std::string text, QWidget* parent)
    : MessageDialog(kDialog5Information, information_ids::kText, std::move(text), parent) {}

// Escape, Alt+F4 and the close button (kIdCancel) answer as the dialog's
// Cancel would: OK where it is the only button, else "&Nein".
void INFODLGPROC::OnCommand(int id, int) {
  if (id == information_ids::kOk || id == kIdCancel) EndDialog(0);
}

WARNINGDLGPROC::WARNINGDLGPROC(std::string text, QWidget* parent)
    : MessageDialog(kDialog4Warning, warning_ids::kText, std::move(text), parent) {}

void WARNINGDLGPROC::OnCommand(int id, int) {
  if (id == warning_ids::kYes) EndDialog(kWarningYes);
  if (id == warning_ids::kNo || id == kIdCancel) EndDialog(kWarningNo);
}

QUESTIONDLGPROC::QUESTIONDLGPROC(std::string text, QWidget* parent)
    : MessageDialog(kDialog11Question, question_ids::kText, std::move(text), parent) {}

void QUESTIONDLGPROC::OnCommand(int id, int) {
  if (id == question_ids::kYes) EndDialog(kQuestionYes);
  if (id == question_ids::kAll) EndDialog(kQuestionAll);
  if (id == question_ids::kNo || id == kIdCancel) EndDialog(kQuestionNo);
}

int ShowInformation(std::string_view text, QWidget* parent) {
  INFODLGPROC dialog{std::string(text), parent};
  return dialog.RunModal();
}

int ShowWarning(std::string_view text, QWidget* parent) {
  WARNINGDLGPROC dialog{std::string(text), parent};
  return dialog.RunModal();
}

int ShowQuestion(std::string_view text, QWidget* parent) {
  QUESTIONDLGPROC dialog{std::string(text), parent};
  return dialog.RunModal();
}
