/*
 * Opens and quits two separate help files, the program's own and the one about using help.
 */
#include "kvx32/messages/help_requests.h"

#include "kvx32/base/help_path.h"
#include "platform/help/help_window.h"

void OpenHelp(std::optional<int> context) { ShowHelp(HelpFilePath(), context); }

void OpenHelpOnHelp() { ShowHelp(WinHelpFilePath(), std::nullopt); }

void ReleaseHelp() {
  QuitHelp(HelpFilePath());
  QuitHelp(WinHelpFilePath());
}
