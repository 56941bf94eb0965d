#pragma once
#include <stddef.h>

#include <string>
#include <string_view>

// A name from outside (a member name, a name found on disk, a method
// signature) as it is shown, so that no name can move the cursor, recolour
// a terminal, reorder what a line shows or break a list line:
// - a C0 control (below 0x20, and 0x7F) as "^" and a character: "^[" for
//   escape, "^M" for carriage return, "^?" for delete;
// - a C1 control (0x80 to 0x9F) as a byte that no lead byte before it
//   expects, or in UTF-8 (U+0080 to U+009F), and a bidirectional override
//   or isolate in UTF-8 (U+202A to U+202E, U+2066 to U+2069) as its bytes in
//   hexadecimal: "<9B>", "<C2><9B>", "<E2><80><AE>".
// Other bytes stay. Writes into out, cut to fit before a whole form;
// returns out.
char* VisibleName(const char* name, size_t length, char* out, size_t capacity);
inline char* VisibleName(const char* name, char* out, size_t capacity) {
  return VisibleName(name, __builtin_strlen(name), out, capacity);
}

// Whether the name shows as it is, without any of the forms above.
bool ShowsAsItIs(std::string_view name);

// Room for a shown name of length bytes.
constexpr size_t VisibleCapacity(size_t length) { return 4 * length + 1; }

// The same as a string, never cut.
inline std::string VisibleName(std::string_view name) {
  std::string shown(VisibleCapacity(name.size()), '\0');
  VisibleName(name.data(), name.size(), shown.data(), shown.size());
  shown.resize(__builtin_strlen(shown.c_str()));
  return shown;
}
