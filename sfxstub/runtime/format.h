// printf's formatting for the stub's small C library: flags - 0 + and
// space, width and precision (also as *), the sizes hh h l ll z j t, and the
// conversions d i u x X c s % and m (the text of errno).
#pragma once

#include <stdarg.h>
#include <stddef.h>

struct Stream;

// Where formatted text goes: a stream, or a buffer that keeps what fits and
// ends it with a NUL.
struct FormatOutput {
  Stream* stream = nullptr;
  char* buffer = nullptr;
  size_t capacity = 0;
  size_t length = 0;  // all the text, also what did not fit
};

void FormatText(FormatOutput& out, const char* format, va_list arguments);

// Adds bytes to a stream's buffer, writing it out when full.
void StreamPut(Stream* stream, const char* text, size_t count);

// The C library's text for an error number ("Unknown error N" for others),
// with scratch room for the number.
const char* ErrorText(int error, char scratch[32]);
