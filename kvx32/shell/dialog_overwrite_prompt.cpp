/*
 * Shows skip notices and overwrite questions as modal dialogs over parent_, with their texts taken
 * from the string table by number.
 */
#include "kvx32/shell/dialog_overwrite_prompt.h"

#include <string>

#include "kvx32/shell/report_error.h"
#include "platform/ui/charset.h"
#include "resources/strings/string_table.h"

bool DialogOverwritePrompt::ShowSkipped(int stringId) {
  const auto text = LoadString(stringId);
  if (!text) {
    ReportError(203, " !");
    return false;
  }
  ShowInformation(*text, parent_);
  return true;
}

// The question is text 117, the name and text 76 joined without separators, so any blanks must be
// in the texts. A failed load gives -1, apart from the answers 0 to 2.
int DialogOverwritePrompt::AskOverwrite(const std::string& name) {
  const auto before = LoadString(117);
  const auto after = LoadString(76);
  if (!before || !after) {
    ReportError(203, " !");
    return -1;
  }
  // The name is shown in the display set; its bytes are not used again.
  const std::string text =
      std::string(*before) + FromDisplay(ToDisplay(name)) + std::string(*after);
  return ShowQuestion(text, parent_);
}
