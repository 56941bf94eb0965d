#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Name rules of the output fields and of generated archive names.

// base + "00" + "." + extension, else the first of base + 01..ff (lower-case
// hex) that names no file of the current directory, compared without regard
// to case; the "ff" name when every one is taken.
std::string NextFreeArchiveName(std::string_view base, std::string_view extension);

// The output name proposed for an input: its last path component with the
// extension (behind the last "." that does not begin the name) replaced,
// the part before it cut at a character's end where the whole would pass
// kMaxFileNameBytes. Always a name CheckOutputName accepts, or "" when the
// input gives none.
std::string ReplaceExtension(std::string_view name, std::string_view extension);

// A Linux file name: 1 to 255 bytes, any byte but "/" and NUL, not "." or "..".
inline constexpr std::size_t kMaxFileNameBytes = 255;
enum class OutputNameFault { kNone, kEmpty, kTooLong, kSlash, kNul, kDots };
OutputNameFault CheckOutputName(std::string_view name);

// Only ASCII letters and digits; the empty text is valid.
bool IsValidExtension(std::string_view text);
