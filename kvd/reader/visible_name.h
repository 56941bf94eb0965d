#pragma once
#include <stddef.h>

// A name from outside (a member name, a name found on disk) as it is shown:
// a control character (below 0x20, and 0x7F) is written as "^" and a
// character, "^[" for escape, "^M" for carriage return, "^?" for delete, so
// that no name can move the cursor or recolour the terminal. Other bytes
// stay. Writes into out, cut to fit; returns out.
char* VisibleName(const char* name, size_t length, char* out, size_t capacity);
inline char* VisibleName(const char* name, char* out, size_t capacity) {
  return VisibleName(name, __builtin_strlen(name), out, capacity);
}

// Room for a shown name of length bytes.
constexpr size_t VisibleCapacity(size_t length) { return 2 * length + 1; }
