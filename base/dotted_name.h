#pragma once
#include <string>
#include <string_view>

// The "NAME." rule for directory entries without an extension: DOS took
// "README" and "README." for one name, so a name that contains no full stop
// is also seen with one appended.

// The name with a full stop appended when it contains none ("README" gives
// "README."); a name with a full stop as it is. The command-line tool matches
// and stores found names in this form.
std::string DottedName(std::string_view name);

// Whether mask accepts name as it is or, when name contains no full stop, as
// "NAME.", so that "*.*" takes a file without extension. Both sides are
// compared as given (upper-case them first).
bool MatchMaskOrDotted(const char* mask, std::string_view name);
