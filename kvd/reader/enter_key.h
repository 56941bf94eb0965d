#pragma once
#include <stddef.h>

#include "kvd/reader/messages.h"

// Each of the two key-entry buffers holds this many characters.
inline constexpr size_t kKeyBufferChars = 49;
// A hexadecimal key has an even number of digits, at most this many.
inline constexpr size_t kMaxHexDigits = 48;

// The key a command uses: its bytes up to the first zero byte. Wiped when it
// goes away.
struct EnteredKey {
  unsigned char bytes[kKeyBufferChars + 1] = {};
  size_t length = 0;

  EnteredKey() = default;
  EnteredKey(const EnteredKey&) = delete;
  EnteredKey& operator=(const EnteredKey&) = delete;
  ~EnteredKey();
};

// The key text given with -k, or asked for twice on the keyboard ("Enter
// key: ", "Enter key again: ", answered with "*") until both agree; input
// that ends before a line is a failure. With hex the text is taken as pairs
// of hexadecimal digits; a bad one is the failure "Invalid hex key" or
// "Non-hex character in key".
Status EnterKey(const char* given, bool hex, EnteredKey* key);

// Reads one typed line of at most kKeyBufferChars characters into buffer
// (zero-terminated), echoing "*" per character, then a line break. The end of
// input ends a line too; false when it comes before any character.
bool ReadKeyLine(const char* prompt, char* buffer);

// The fatal error when the input ends where a key line was expected.
inline constexpr const char kKeyInputEnded[] = "No key: the input ended before a key was entered";
