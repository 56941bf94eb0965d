#include "sfxstub/runtime/format.h"

#include <errno.h>

namespace {

void Emit(FormatOutput& out, const char* text, size_t count) {
  if (out.stream) {
    StreamPut(out.stream, text, count);
  } else if (out.length + 1 < out.capacity) {
    const size_t room = out.capacity - 1 - out.length;
    __builtin_memcpy(out.buffer + out.length, text, count < room ? count : room);
  }
  out.length += count;
}

void Pad(FormatOutput& out, char fill, int count) {
  for (; count > 0; --count) Emit(out, &fill, 1);
}

struct Spec {
  bool left = false;
  bool zero = false;
  char sign = 0;  // '+' or ' ' before a positive number
  int width = 0;
  int precision = -1;
};

// A field of count bytes, padded to the width.
void Field(FormatOutput& out, const Spec& spec, const char* text, size_t count) {
  const int pad = spec.width - static_cast<int>(count);
  if (!spec.left) Pad(out, ' ', pad);
  Emit(out, text, count);
  if (spec.left) Pad(out, ' ', pad);
}

void Number(FormatOutput& out, const Spec& spec, unsigned long long value, bool negative,
            unsigned base, bool upper) {
  char digits[24];
  int count = 0;
  const char* set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  for (; value != 0; value /= base) digits[count++] = set[value % base];
  const int precision = spec.precision < 0 ? 1 : spec.precision;
  const int zeros = precision > count ? precision - count : 0;
  const char sign = negative ? '-' : spec.sign;
  int length = count + zeros + (sign ? 1 : 0);
  int fill = spec.width > length ? spec.width - length : 0;
  const bool zeroFill = spec.zero && !spec.left && spec.precision < 0;
  if (!spec.left && !zeroFill) Pad(out, ' ', fill);
  if (sign) Emit(out, &sign, 1);
  if (zeroFill) Pad(out, '0', fill);
  Pad(out, '0', zeros);
  while (count > 0) Emit(out, &digits[--count], 1);
  if (spec.left) Pad(out, ' ', fill);
}

int TakeNumber(const char*& at, va_list& arguments) {
  if (*at == '*') {
    ++at;
    return va_arg(arguments, int);
  }
  int value = 0;
  while (*at >= '0' && *at <= '9') value = 10 * value + (*at++ - '0');
  return value;
}

}  // namespace

void FormatText(FormatOutput& out, const char* format, va_list arguments) {
  const int savedError = errno;
  va_list args;
  va_copy(args, arguments);
  for (const char* at = format; *at != '\0';) {
    if (*at != '%') {
      const char* end = at;
      while (*end != '\0' && *end != '%') ++end;
      Emit(out, at, static_cast<size_t>(end - at));
      at = end;
      continue;
    }
    ++at;
    Spec spec;
    for (;; ++at) {
      if (*at == '-') {
        spec.left = true;
      } else if (*at == '0') {
        spec.zero = true;
      } else if (*at == '+' || (*at == ' ' && spec.sign != '+')) {
        spec.sign = *at;
      } else if (*at != '#') {
        break;
      }
    }
    spec.width = TakeNumber(at, args);
    if (spec.width < 0) {
      spec.left = true;
      spec.width = -spec.width;
    }
    if (*at == '.') {
      ++at;
      spec.precision = TakeNumber(at, args);
    }
    int size = 0;  // -2 hh, -1 h, 0 int, 1 long and wider
    for (;; ++at) {
      if (*at == 'h') {
        --size;
      } else if (*at == 'l' || *at == 'z' || *at == 'j' || *at == 't') {
        size = 1;
      } else {
        break;
      }
    }
    const char conversion = *at;
    if (conversion == '\0') break;
    ++at;
    switch (conversion) {
      case 'd':
      case 'i': {
        long long value = size > 0 ? va_arg(args, long) : va_arg(args, int);
        if (size == -1) value = static_cast<short>(value);
        if (size == -2) value = static_cast<signed char>(value);
        const bool negative = value < 0;
        Number(out, spec,
               negative ? 0ull - static_cast<unsigned long long>(value)
                        : static_cast<unsigned long long>(value),
               negative, 10, false);
        break;
      }
      case 'u':
      case 'x':
      case 'X': {
        unsigned long long value = size > 0 ? va_arg(args, unsigned long) : va_arg(args, unsigned);
        if (size == -1) value = static_cast<unsigned short>(value);
        if (size == -2) value = static_cast<unsigned char>(value);
        Number(out, spec, value, false, conversion == 'u' ? 10 : 16, conversion == 'X');
        break;
      }
      case 'c': {
        const char c = static_cast<char>(va_arg(args, int));
        Field(out, spec, &c, 1);
        break;
      }
      case 's':
      case 'm': {
        char scratch[32];
        const char* text =
            conversion == 'm' ? ErrorText(savedError, scratch) : va_arg(args, const char*);
        if (!text) text = "(null)";
        size_t length = 0;
        while (text[length] != '\0' &&
               (spec.precision < 0 || length < static_cast<size_t>(spec.precision)))
          ++length;
        Field(out, spec, text, length);
        break;
      }
      default:
        Emit(out, &conversion, 1);  // %% and what is not known
        break;
    }
  }
  va_end(args);
  if (!out.stream && out.capacity > 0) {
    out.buffer[out.length < out.capacity ? out.length : out.capacity - 1] = '\0';
  }
}
