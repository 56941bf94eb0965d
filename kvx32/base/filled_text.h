#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

// A table text with its places filled: "%1" to "%9" stand for values[0] to
// values[8], wherever a translation puts them. The values are inserted as
// they are (a "%2" in a file name stays); a "%" before anything else, or
// before a number without a value, stays as well.
std::string FilledText(std::string_view text, std::initializer_list<std::string_view> values);
