#pragma once
#include <string_view>
#include <vector>

// Whether an archive member is replaced by a new one when merging: the name
// matches one of names byte for byte, case-sensitive, with "*" and "?" in a
// table name as wildcards ("*" skips up to the next character of the table
// name, without backtracking).
bool MemberNameMatches(std::string_view memberName, const std::vector<std::string_view>& names);
