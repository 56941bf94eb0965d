#include "base/visible_name.h"

char* VisibleName(const char* name, size_t length, char* out, size_t capacity) {
  size_t n = 0;
  for (size_t i = 0; i < length; ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    const bool control = c < 0x20 || c == 0x7F;
    if (n + (control ? 2 : 1) >= capacity) break;
    if (control) {
      out[n++] = '^';
      out[n++] = static_cast<char>(c ^ 0x40);
    } else {
      out[n++] = static_cast<char>(c);
    }
  }
  if (capacity > 0) out[n] = '\0';
  return out;
}
