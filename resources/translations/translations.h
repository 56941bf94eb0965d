#pragma once
#include <span>

#include "base/text_translation.h"

// The translations built into the desktop programs, one for each language
// besides German (the texts' own): kvx32, its help window and the installer.
std::span<const TranslationFile> BuiltInTranslations();
