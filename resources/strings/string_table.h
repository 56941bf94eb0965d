#pragma once
#include <optional>
#include <string_view>

// KVX32's string table: every text of the program by its number, UTF-8
// encoded, in the user's language (text_translation.h; German, the table's
// own, without a translation). Returns nothing for a number the table does
// not hold, which callers report as message 203.
std::optional<std::string_view> LoadString(int id);

// The context the table's texts are translated in.
inline constexpr std::string_view kStringTableContext = "KVX32 strings";
