#pragma once
#include <string>
#include <string_view>

class UiDialog;

// The directory listings of the main dialog's lists.

// Splits a pattern into its directory part (up to and including the last
// "/" or "\", or a drive prefix "X:") and its file-name part.
struct SplitPattern {
  std::string directory;
  std::string name;
};
SplitPattern SplitPath(std::string_view pattern);

// Files of the current directory that match `mask` (read-only, hidden and
// system ones included, no directories) into list `listId`.
void ListFiles(UiDialog& dialog, int listId, std::string_view mask);

// Makes the pattern's directory part current (when it has one), then lists
// the files matching its name part into `fileListId` (none when it is 0), and the subdirectories
// ("[name]", "[..]") and drives ("[-c-]") into `dirListId`, with the current
// path into `pathId`. Returns false, changing nothing, when the directory
// does not exist; else the name part in `reduced`.
bool ListDirectory(UiDialog& dialog, int fileListId, int dirListId, int pathId,
                   std::string_view pattern, std::string& reduced);

// What a line of the directory list names, as text to put before a mask:
// "name/" for a directory, "x:" for a drive; empty for anything else.
std::string DirectoryLinePrefix(std::string_view line);
