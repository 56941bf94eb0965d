/*
 * Builds its texts from the string table and shows them modally over parent_; a text that cannot
 * be loaded is reported instead and gives false or -1 without a dialog.
 */
#include "kvx32/messages/dialog_overwrite_prompt.h"

#include <string>

#include "kvx32/base/report_error.h"
#include "kvx32/messages/message_dialogs.h"
#include "platform/ui/charset.h"
#include "resources/strings/string_ids.h"
#include "resources/strings/string_table.h"

bool DialogOverwritePrompt::ShowSkipped(int stringId) {
  const auto text = LoadStringOrReport(stringId);
  if (!text) return false;
  ShowInformation(*text, parent_);
  return true;
}

int DialogOverwritePrompt::AskOverwrite(const std::string& name) {
  const auto before = LoadString(string_ids::kOverwriteBeforeName);
  const auto after = LoadString(string_ids::kOverwriteAfterName);
  // Both halves must be there before anything is shown, so no question appears with a part
  // missing. The -1 lies outside the dialog's own answers 0, 1 and 2.
  if (!before || !after) {
    ReportError(string_ids::kNoString, kNoDetail);
    return -1;
  }
  // The name is shown in the display set; its bytes are not used again.
  const std::string text =
      std::string(*before) + FromDisplay(ToDisplay(name)) + std::string(*after);
  return ShowQuestion(text, parent_);
}
