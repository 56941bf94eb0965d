#pragma once

// The value of a hexadecimal digit, 0 to 15 for "0" to "9", "a" to "f" and
// "A" to "F"; -1 for any other character. Keys are given in these digits to
// kvd, the stub and the desktop program alike. Header-only, so that the
// stub's size build takes no further object for it.
constexpr int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
