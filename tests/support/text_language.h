#pragma once
#include <string_view>

// While it lives, the texts of the desktop programs (dialogs, menus, string
// tables) read in `language` ("de", "en") from the built-in translations;
// German again afterwards, whatever way the test leaves the scope.
class TextLanguage {
 public:
  explicit TextLanguage(std::string_view language);
  ~TextLanguage();
  TextLanguage(const TextLanguage&) = delete;
  TextLanguage& operator=(const TextLanguage&) = delete;
};
