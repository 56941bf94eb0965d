#include "kvd/reader/enter_key.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "platform/console/console.h"
#include "triciph/wipe_bytes.h"

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void SetText(EnteredKey* key, const char* text) {
  size_t length = strlen(text);
  if (length > kKeyBufferChars) length = kKeyBufferChars;
  memcpy(key->bytes, text, length);
  key->bytes[length] = 0;
  key->length = length;
}

// Key errors are written unframed.
Status SetHex(EnteredKey* key, const char* text) {
  const size_t digits = strlen(text);
  if (digits % 2 != 0 || digits > kMaxHexDigits) return Status::FailedUnframed("Invalid hex key\n");
  for (size_t i = 0; i < digits; ++i) {
    if (HexValue(text[i]) < 0) return Status::FailedUnframed("Non-hex character in key\n");
  }
  size_t length = digits / 2;
  for (size_t i = 0; i < length; ++i) {
    key->bytes[i] =
        static_cast<unsigned char>(HexValue(text[2 * i]) << 4 | HexValue(text[2 * i + 1]));
  }
  key->bytes[length] = 0;
  // A 00 byte ends the key.
  key->length = strlen(reinterpret_cast<const char*>(key->bytes));
  return {};
}

}  // namespace

EnteredKey::~EnteredKey() { WipeBytes(bytes, sizeof bytes); }

bool ReadKeyLine(const char* prompt, char* buffer) {
  fflush(stdout);
  ConsoleKeepRaw(true);
  ScreenWrite(prompt);
  size_t count = 0;
  bool ended = false;
  while (count < kKeyBufferChars) {
    const int c = ReadLineKey();
    ended = c < 0;
    if (c == '\r' || ended) break;
    buffer[count++] = static_cast<char>(c);
    ScreenWriteChar('*');
  }
  ConsoleKeepRaw(false);
  buffer[count] = '\0';
  ScreenWrite("\r\n");
  return !(ended && count == 0);
}

Status EnterKey(const char* given, bool hex, EnteredKey* key) {
  char typed[kKeyBufferChars + 1];
  char again[kKeyBufferChars + 1];
  const char* text = given;
  if (text == nullptr) {
    memset(typed, 0, sizeof typed);
    memset(again, 0, sizeof again);
    for (;;) {
      // Input that ends before a line would otherwise pass for an empty key.
      if (!ReadKeyLine("Enter key: ", typed) || !ReadKeyLine("Enter key again: ", again)) {
        WipeBytes(typed, sizeof typed);
        WipeBytes(again, sizeof again);
        return Status::Failed("%s", kKeyInputEnded);
      }
      if (strncmp(typed, again, kKeyBufferChars) == 0) break;
      ErrorMessage("Key mistyped, try again\n");
    }
    text = typed;
  }
  Status status;
  if (hex) {
    status = SetHex(key, text);
  } else {
    SetText(key, text);
  }
  WipeBytes(typed, sizeof typed);
  WipeBytes(again, sizeof again);
  return status;
}
