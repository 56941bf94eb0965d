#pragma once
#include <QString>
#include <span>
#include <string_view>

#include "base/text_translation.h"

// Qt's translation system behind Translate (base/text_translation.h).

// Chooses the user's language among `translations` (ChooseTextLanguage) and
// makes it the language of Translate; every file stays at hand for
// TranslateInto. The files' data must outlive the program. Returns the
// language chosen ("de" for the texts' own). Calling it again chooses anew.
std::string_view InstallUserLanguage(std::span<const TranslationFile> translations);
// The same with the language given ("de" for German), whatever the
// environment says: for tests and for tools that show one language.
std::string_view InstallTextLanguage(std::span<const TranslationFile> translations,
                                     std::string_view language);

// A text of the window layer itself, translated, for showing.
QString UiText(std::string_view context, std::string_view german);

// A template's text (nullptr or terminated), translated, terminated as well.
const char* TranslatedTemplateText(std::string_view context, const char* german);
