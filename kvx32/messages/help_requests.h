#pragma once
#include <optional>

// Help requests of the program, all on the help file of HelpFilePath.

// The help file at a numeric context, or at its contents page for nullopt.
void OpenHelp(std::optional<int> context);
// The help window's own page, "WinHelp.hlp", contents page.
void OpenHelpOnHelp();
// At the end: the program no longer needs its help file.
void ReleaseHelp();
