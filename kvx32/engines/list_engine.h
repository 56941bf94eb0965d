#pragma once
#include <string>
#include <string_view>
#include <vector>

// The decrypt list's reading of an archive: one MemberLine (member_line.h)
// per member of the archive at archivePath, appended to lines in archive
// order. Results
// kOperationDone (also when the archive cannot be opened: message 3 with
// its path) or kOperationBadHeader after message 11.
int ListArchive(std::string_view archivePath, std::vector<std::string>& lines);
