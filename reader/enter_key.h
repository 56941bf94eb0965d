#pragma once
#include <stddef.h>

#include "reader/messages.h"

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

// Where a command's key comes from.
struct KeySource {
  const char* text = nullptr;  // given with -k
  const char* file = nullptr;  // given with -p: its first line; "-" standard input
  bool hex = false;            // -h: the key is given in hexadecimal digits
};
// The key switches of kvd and the stub into source: -k text and -p file,
// of which the later one given counts, and -h. False for any other switch.
bool TakeKeySwitch(int option, const char* value, KeySource* source);

// The most characters of a key file's first line that are read.
inline constexpr size_t kKeyFileChars = 255;

// The key given with -k or in the file of -p, else asked for twice on the
// keyboard ("Enter key: ", "Enter key again: ", answered with "*") until both
// agree; input that ends before a line is a failure, as is a key file that
// cannot be opened ("Can't open %s"). With hex the text is taken as pairs of
// hexadecimal digits; a bad one is the failure "Invalid hex key" or "Non-hex
// character in key".
Status EnterKey(const KeySource& source, EnteredKey* key);

// Reads one typed line into buffer (zero-terminated), echoing "*" per
// character; characters beyond kKeyBufferChars are ignored until Enter. Then
// a line break. The end of input ends a line too; false when it comes before
// any character.
bool ReadKeyLine(const char* prompt, char* buffer);

// The fatal error when the input ends where a key line was expected.
inline constexpr const char kKeyInputEnded[] = "No key: the input ended before a key was entered";
