#include "reader/enter_key.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "base/hex_digit.h"
#include "base/wipe_bytes.h"
#include "core/fd_file.h"
#include "platform/console/console.h"
#include "platform/fs/file_ops.h"

namespace {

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
    if (HexDigitValue(text[i]) < 0) return Status::FailedUnframed("Non-hex character in key\n");
  }
  size_t length = digits / 2;
  for (size_t i = 0; i < length; ++i) {
    key->bytes[i] = static_cast<unsigned char>(HexDigitValue(text[2 * i]) << 4 |
                                               HexDigitValue(text[2 * i + 1]));
  }
  key->bytes[length] = 0;
  // A 00 byte ends the key.
  key->length = strlen(reinterpret_cast<const char*>(key->bytes));
  return {};
}

// The first line of the key file ("-": standard input) into line, without
// its line end; characters beyond the buffer are dropped. Only that line is
// read, so the rest of standard input still answers questions.
Status ReadKeyFile(const char* path, char* line) {
  const bool fromStdin = strcmp(path, "-") == 0;
  FdFile file(fromStdin ? STDIN_FILENO : OpenFile(path, O_RDONLY));
  if (!file.IsOpen()) return Status::Failed("Can't open %s", path);
  size_t count = 0;
  int got = 0;  // bytes read; 0: the input ended before a line
  char c = 0;
  while (file.Read(&c, 1) == 1 && c != '\n') {
    ++got;
    if (count < kKeyFileChars) line[count++] = c;
  }
  if (c == '\n') ++got;
  if (fromStdin) file.Release();  // standard input stays open for the questions
  if (count > 0 && line[count - 1] == '\r') --count;
  line[count] = '\0';
  WipeBytes(&c, sizeof c);
  if (got == 0) return Status::Failed("%s", kKeyInputEnded);
  return {};
}

}  // namespace

EnteredKey::~EnteredKey() { WipeBytes(bytes, sizeof bytes); }

bool TakeKeySwitch(int option, const char* value, KeySource* source) {
  switch (option) {
    case 'k':
      source->text = value;
      source->file = nullptr;
      return true;
    case 'p':
      source->file = value;
      source->text = nullptr;
      return true;
    case 'h':
      source->hex = true;
      return true;
    default:
      return false;
  }
}

bool ReadKeyLine(const char* prompt, char* buffer) {
  fflush(stdout);
  ConsoleKeepRaw(true);
  ScreenWrite(prompt);
  size_t count = 0;
  bool ended = false;
  // Characters beyond the buffer are passed over until Enter, so that the
  // rest of a long key does not become the next entry.
  for (;;) {
    const int c = ReadLineKey();
    ended = c < 0;
    if (c == '\r' || ended) break;
    if (count == kKeyBufferChars) continue;
    buffer[count++] = static_cast<char>(c);
    ScreenWriteChar('*');
  }
  ConsoleKeepRaw(false);
  buffer[count] = '\0';
  ScreenWrite("\r\n");
  return !(ended && count == 0);
}

Status EnterKey(const KeySource& source, EnteredKey* key) {
  char typed[kKeyBufferChars + 1];
  char again[kKeyBufferChars + 1];
  char line[kKeyFileChars + 1];
  const char* text = source.text;
  if (source.file != nullptr) {
    if (Status read = ReadKeyFile(source.file, line); !read.ok()) return read;
    text = line;
  } else if (text == nullptr) {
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
  if (source.hex) {
    status = SetHex(key, text);
  } else {
    SetText(key, text);
  }
  WipeBytes(typed, sizeof typed);
  WipeBytes(again, sizeof again);
  WipeBytes(line, sizeof line);
  return status;
}
