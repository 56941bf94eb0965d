#include "kvx32/base/hex_routines.h"

#include "base/hex_digit.h"

namespace {

constexpr char kDigits[] = "0123456789abcdef";

}  // namespace

std::string BytesToHex(const uint8_t* bytes, size_t n) {
  std::string text(2 * n, '\0');
  for (size_t i = 0; i < n; ++i) {
    text[2 * i] = kDigits[bytes[i] >> 4];
    text[2 * i + 1] = kDigits[bytes[i] & 0x0f];
  }
  return text;
}

// text must have room for 2 * n + 1 characters.
void BytesToHex(const uint8_t* bytes, char* text, size_t n) {
  std::string hex = BytesToHex(bytes, n);
  hex.copy(text, hex.size());
  text[hex.size()] = '\0';
}

void HexToBytes(std::string_view text, uint8_t* bytes, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    unsigned value = 0;
    for (size_t k = 2 * i; k < 2 * i + 2 && k < text.size(); ++k) {
      int digit = HexDigitValue(text[k]);
      // A non-digit ends only this byte: "4g" gives 4, "g4" gives 0.
      if (digit < 0) break;
      value = value * 16 + static_cast<unsigned>(digit);
    }
    bytes[i] = static_cast<uint8_t>(value & 0xff);
  }
  // The closing zero needs an extra byte, n + 1 in all.
  bytes[n] = 0;
}
