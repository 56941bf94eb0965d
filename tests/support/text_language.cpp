#include "tests/support/text_language.h"

#include "platform/ui/ui_translation.h"
#include "resources/translations/translations.h"

TextLanguage::TextLanguage(std::string_view language) {
  InstallTextLanguage(BuiltInTranslations(), language);
}

TextLanguage::~TextLanguage() { InstallTextLanguage(BuiltInTranslations(), "de"); }
