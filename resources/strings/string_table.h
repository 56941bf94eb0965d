#pragma once
#include <optional>
#include <string_view>

// KVX32's string table: every text of the program by its number, German,
// UTF-8 encoded. Returns nothing for a number the table does not hold, which
// callers report as message 203.
std::optional<std::string_view> LoadString(int id);
