#include <errno.h>
#include <stdio.h>

#include "sfxstub/runtime/format.h"

namespace {

// The texts of errors 1 to 40 in order, then those of a few larger numbers
// that file work can meet, each after its number as one byte.
constexpr char kFirstTexts[] =
    "Operation not permitted\0No such file or directory\0No such process\0"
    "Interrupted system call\0Input/output error\0No such device or address\0"
    "Argument list too long\0Exec format error\0Bad file descriptor\0No child processes\0"
    "Resource temporarily unavailable\0Cannot allocate memory\0Permission denied\0"
    "Bad address\0Block device required\0Device or resource busy\0File exists\0"
    "Invalid cross-device link\0No such device\0Not a directory\0Is a directory\0"
    "Invalid argument\0Too many open files in system\0Too many open files\0"
    "Inappropriate ioctl for device\0Text file busy\0File too large\0"
    "No space left on device\0Illegal seek\0Read-only file system\0Too many links\0"
    "Broken pipe\0Numerical argument out of domain\0Numerical result out of range\0"
    "Resource deadlock avoided\0File name too long\0No locks available\0"
    "Function not implemented\0Directory not empty\0Too many levels of symbolic links";
constexpr int kFirstCount = 40;

constexpr char kLaterTexts[] =
    "\x4bValue too large for defined data type\0\x5fOperation not supported\0"
    "\x7a"
    "Disk quota exceeded";
static_assert(EOVERFLOW == 0x4b && EOPNOTSUPP == 0x5f && EDQUOT == 0x7a);

const char* Skip(const char* text) {
  while (*text != '\0') ++text;
  return text + 1;
}

}  // namespace

const char* ErrorText(int error, char scratch[32]) {
  if (error >= 1 && error <= kFirstCount) {
    const char* text = kFirstTexts;
    for (int i = 1; i < error; ++i) text = Skip(text);
    return text;
  }
  for (const char* text = kLaterTexts; text < kLaterTexts + sizeof kLaterTexts; text = Skip(text)) {
    if (static_cast<unsigned char>(*text) == error) return text + 1;
  }
  // As the C library writes a number it has no text for.
  snprintf(scratch, 32, "Unknown error %d", error);
  return scratch;
}
