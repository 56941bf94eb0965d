#pragma once
#include <stddef.h>

#include <string>
#include <string_view>

// A name from outside (a member name, a name found on disk) as it is shown:
// a control character (below 0x20, and 0x7F) is written as "^" and a
// character, "^[" for escape, "^M" for carriage return, "^?" for delete, so
// that no name can move the cursor, recolour a terminal or break a list
// line. Other bytes stay. Writes into out, cut to fit; returns out.
char* VisibleName(const char* name, size_t length, char* out, size_t capacity);
inline char* VisibleName(const char* name, char* out, size_t capacity) {
  return VisibleName(name, __builtin_strlen(name), out, capacity);
}

// Room for a shown name of length bytes.
constexpr size_t VisibleCapacity(size_t length) { return 2 * length + 1; }

// The same as a string, never cut.
inline std::string VisibleName(std::string_view name) {
  std::string shown(VisibleCapacity(name.size()), '\0');
  VisibleName(name.data(), name.size(), shown.data(), shown.size());
  shown.resize(__builtin_strlen(shown.c_str()));
  return shown;
}
