#include "base/visible_name.h"

namespace {

// How many bytes from s on (left of them, at least one) a terminal or a list
// would act on instead of showing: a C1 control in UTF-8 (0xC2 0x80 to 0x9F),
// a bidirectional override or isolate in UTF-8 (0xE2 0x80 0xAA to 0xAE, 0xE2
// 0x81 0xA6 to 0xA9), or a byte 0x80 to 0x9F that no lead byte before it
// expects (inside is set); 0 when the byte at s shows as it is.
size_t ActingBytes(const unsigned char* s, size_t left, bool inside) {
  if (s[0] - 0x80u < 0x20 && !inside) return 1;
  if (left > 1 && s[0] == 0xC2 && s[1] - 0x80u < 0x20) return 2;
  if (left > 2 && s[0] == 0xE2 &&
      ((s[1] == 0x80 && s[2] - 0xAAu < 5) || (s[1] == 0x81 && s[2] - 0xA6u < 4))) {
    return 3;
  }
  return 0;
}

}  // namespace

char* VisibleName(const char* name, size_t length, char* out, size_t capacity) {
  static const char kHex[] = "0123456789ABCDEF";
  const auto* s = reinterpret_cast<const unsigned char*>(name);
  size_t n = 0, expected = 0, acting = 0;  // expected: continuation bytes a lead byte still wants
  for (size_t i = 0; i < length; ++i) {
    const unsigned c = s[i];
    if (acting == 0) acting = ActingBytes(s + i, length - i, expected > 0);
    const bool control = c < 0x20 || c == 0x7F;
    const size_t count = control ? 2 : acting > 0 ? 4 : 1;
    if (n + count >= capacity) break;
    char* o = out + n;
    n += count;
    if (acting > 0) {
      --acting;
      o[0] = '<';
      o[1] = kHex[c >> 4];
      o[2] = kHex[c & 15];
      o[3] = '>';
    } else if (control) {
      o[0] = '^';
      o[1] = static_cast<char>(c ^ 0x40);
    } else {
      o[0] = static_cast<char>(c);
    }
    expected = c - 0xC2u < 0x33                     ? (c >= 0xF0   ? 3
                                                       : c >= 0xE0 ? 2
                                                                   : 1)
               : (c & 0xC0) == 0x80 && expected > 0 ? expected - 1
                                                    : 0;
  }
  if (capacity > 0) out[n] = '\0';
  return out;
}

bool ShowsAsItIs(std::string_view name) {
  std::string shown(VisibleCapacity(name.size()), '\0');
  VisibleName(name.data(), name.size(), shown.data(), shown.size());
  return name == shown.c_str();
}
