// Key entry from a given text, as hexadecimal digits and as typed text.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/support/fuzz_scratch.h"
#include "fuzz/support/path_guard.h"
#include "reader/enter_key.h"

namespace {

// Gives -1 for a character that is no hex digit; ExpectedHexKey rules that out before it shifts
// values.
int Digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The key the digits stand for, or the failure text they must give.
std::string ExpectedHexKey(const std::string& text, bool* valid) {
  *valid = false;
  // Length is judged before the characters, so "xyz" expects this text and not the one for a bad
  // digit; the harness compares the message itself. Empty text passes and gives an empty key.
  if (text.size() % 2 != 0 || text.size() > kMaxHexDigits) return "Invalid hex key\n";
  for (char c : text) {
    if (Digit(c) < 0) return "Non-hex character in key\n";
  }
  *valid = true;
  std::string key;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    // "41" gives 4 << 4 | 1, the byte 0x41.
    const char byte = static_cast<char>(Digit(text[i]) << 4 | Digit(text[i + 1]));
    if (byte == '\0') break;  // a 00 byte ends the key
    key.push_back(byte);
  }
  return key;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The key source is given a C string, so the text ends at the input's first zero byte, or at
  // size, as the input need not be terminated.
  const std::string text(reinterpret_cast<const char*>(data),
                         strnlen(reinterpret_cast<const char*>(data), size));
  {
    GuardedRun guard;
    {
      EnteredKey key;
      KeySource source;
      source.text = text.c_str();
      source.hex = true;
      const Status status = EnterKey(source, &key);
      bool valid = false;
      const std::string expected = ExpectedHexKey(text, &valid);
      const std::string got(reinterpret_cast<const char*>(key.bytes), key.length);
      if (valid && (!status.ok() || got != expected)) FuzzFailure("a hex key read wrong", text);
      // For a bad key, expected holds the failure text, so acceptance and a wrong message both
      // count.
      if (!valid && (status.ok() || expected != status.message())) {
        FuzzFailure("a bad hex key not refused as such", text);
      }
    }
    {
      EnteredKey key;
      KeySource source;
      source.text = text.c_str();
      const Status status = EnterKey(source, &key);
      // Longer text is expected to be cut to kKeyBufferChars, not refused.
      const std::size_t length = text.size() < kKeyBufferChars ? text.size() : kKeyBufferChars;
      if (!status.ok() || key.length != length ||
          std::memcmp(key.bytes, text.data(), length) != 0) {
        FuzzFailure("a text key read wrong", text);
      }
    }
  }
  FuzzScratch::Enter().CheckNowAndThen();
  return 0;
}
