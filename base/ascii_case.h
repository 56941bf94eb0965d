#pragma once
#include <string>
#include <string_view>

// Upper case as DOS made it: the letters a to z only, every other byte as it
// is. Header-only, so that the self-decrypting stub, which links nothing of
// select but MatchMask, can use it too.

inline char AsciiUpper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Upper-cases a zero-terminated text in place.
inline void UpperCaseAscii(char* text) {
  for (; *text != '\0'; ++text) *text = AsciiUpper(*text);
}

// An upper-cased copy.
inline std::string UpperCaseAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiUpper(c);
  return out;
}

// Whether two texts are equal without regard to the case of a to z.
inline bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::string_view::size_type i = 0; i < a.size(); ++i) {
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  }
  return true;
}
