#pragma once
#include <filesystem>
#include <optional>

class QTextBrowser;

// The program's help window. A help file is HTML with one anchor per
// numeric context (<a name="107">); the window shows it at the anchor, or
// from the top for the contents page. "WinHelp.hlp", the page on using
// this window, is such a file as well.

// Shows `file` at `context`, or at its contents page for nullopt. Opens the
// window or brings it forward. False when the file cannot be read; the
// window then says so.
bool ShowHelp(const std::filesystem::path& file, std::optional<int> context);

// The program no longer needs `file`: the window closes if it shows it.
void QuitHelp(const std::filesystem::path& file);

// The window's text view while it is open, else nullptr (tests).
QTextBrowser* HelpBrowser();
