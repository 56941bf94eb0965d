#pragma once

#include <string>
#include <string_view>

// Name rules of the output fields and of generated archive names.

// base + "00" + "." + extension, else the first of base + 01..ff (lower-case
// hex) that names no file of the current directory, compared without regard
// to case; the "ff" name when every one is taken.
std::string NextFreeArchiveName(std::string_view base, std::string_view extension);

// The name's characters before its first ".", then ".", then the extension.
std::string ReplaceExtension(std::string_view name, std::string_view extension);

// At most 12 characters, and at most 8 before the first "." (or in all when
// there is none). Nothing else is checked.
bool IsValidDosName(std::string_view name);

// Only ASCII letters and digits; the empty text is valid.
bool IsValidExtension(std::string_view text);
