#pragma once
#include <span>
#include <string_view>

// The programs' texts are written in German, the language they were designed
// in, and are translated by their context and German text where they are
// shown or composed. A desktop program sets a translator for the user's
// language at start; without one (the command-line programs, a German
// desktop, a language without a translation) every text stays German.

// A compiled translation (Qt's .qm format) of one language, such as "en".
struct TranslationFile {
  std::string_view language;
  std::span<const unsigned char> data;
};

// Translates `german` of `context` into `language` ("" for the user's
// language), returning `german` itself where there is no translation. The
// view it returns stays valid until the program ends.
using TextTranslator = std::string_view (*)(std::string_view language, std::string_view context,
                                            std::string_view german);

void SetTextTranslator(TextTranslator translator);

// `german` in the user's language.
std::string_view Translate(std::string_view context, std::string_view german);
// `german` in `language`, whatever the user's is; "de" gives `german`.
std::string_view TranslateInto(std::string_view language, std::string_view context,
                               std::string_view german);

// The language texts are shown in, as Linux programs choose theirs: the
// message locale (LC_ALL, else LC_MESSAGES, else LANG) names it; when that is
// set and is not C or POSIX (C.UTF-8 is neither), the list in LANGUAGE
// (colon-separated) takes its place. The first entry that is German or has a
// translation wins; an entry C or POSIX ends the list with German, as does
// its end. `getenv` reads a variable (nullptr when unset).
std::string_view ChooseTextLanguage(std::span<const TranslationFile> translations,
                                    const char* (*getenv)(const char* name));
