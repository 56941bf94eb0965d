#include "base/text_translation.h"

#include <atomic>
#include <string>

namespace {

std::atomic<TextTranslator> currentTranslator{nullptr};

// "en_US.UTF-8@euro" -> "en".
std::string_view LanguageOf(std::string_view locale) {
  return locale.substr(0, locale.find_first_of("_.@-"));
}

// The locale that turns translation off. Only these two names: "C.UTF-8"
// is a locale of its own whose language list is still read, as gettext
// reads it.
bool IsPlainLocale(std::string_view locale) { return locale == "C" || locale == "POSIX"; }

}  // namespace

void SetTextTranslator(TextTranslator translator) { currentTranslator.store(translator); }

std::string_view Translate(std::string_view context, std::string_view german) {
  return TranslateInto("", context, german);
}

std::string_view TranslateInto(std::string_view language, std::string_view context,
                               std::string_view german) {
  const TextTranslator translator = currentTranslator.load();
  if (translator == nullptr || language == "de") return german;
  return translator(language, context, german);
}

std::string_view ChooseTextLanguage(std::span<const TranslationFile> translations,
                                    const char* (*getenv)(const char* name)) {
  std::string_view messages;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = getenv(name);
    if (value != nullptr && value[0] != '\0') {
      messages = value;
      break;
    }
  }
  // Unset, the message locale is C.
  if (messages.empty() || IsPlainLocale(messages)) return "de";
  const char* languageList = getenv("LANGUAGE");
  std::string_view list = languageList != nullptr && languageList[0] != '\0'
                              ? std::string_view(languageList)
                              : messages;
  while (true) {
    const std::size_t colon = list.find(':');
    const std::string_view entry = list.substr(0, colon);
    // C in the list asks for the untranslated texts, as gettext reads it.
    if (IsPlainLocale(entry)) return "de";
    const std::string_view language = LanguageOf(entry);
    if (language == "de") return "de";
    for (const TranslationFile& file : translations) {
      if (!language.empty() && file.language == language) return file.language;
    }
    if (colon == std::string_view::npos) break;
    list.remove_prefix(colon + 1);
  }
  return "de";
}
