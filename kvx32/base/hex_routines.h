#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Hexadecimal text for stored keys.

// Two lower-case digits per byte.
std::string BytesToHex(const uint8_t* bytes, size_t n);
// The same into text[0..2n), with a terminating zero at text[2n].
void BytesToHex(const uint8_t* bytes, char* text, size_t n);

// Byte i from characters 2i and 2i+1 (either case); a pair ends at its first
// character that is not a hex digit, so "7z" gives 7 and "zz" 0. Characters
// past the end of the text count as such. Writes n bytes and a zero at
// bytes[n], so bytes must hold n + 1.
void HexToBytes(std::string_view text, uint8_t* bytes, size_t n);
