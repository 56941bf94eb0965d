// The language chosen from the environment, as Linux programs choose theirs,
// and the translator hook behind Translate.
#include "base/text_translation.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Environment = std::map<std::string, std::string>;

const Environment* fakeEnvironment = nullptr;

const char* FakeGetenv(const char* name) {
  const auto it = fakeEnvironment->find(name);
  return it == fakeEnvironment->end() ? nullptr : it->second.c_str();
}

std::string Choose(const Environment& environment, std::span<const TranslationFile> translations) {
  fakeEnvironment = &environment;
  return std::string(ChooseTextLanguage(translations, FakeGetenv));
}

// Only the names count for the choice.
constexpr TranslationFile kEnglish[] = {{"en", {}}};

TEST(ChooseTextLanguage, FollowsTheMessageLocaleAndTheLanguageList) {
  struct Case {
    Environment environment;
    const char* expected;
  };
  const Case cases[] = {
      {{}, "de"},
      {{{"LANG", "en_US.UTF-8"}}, "en"},
      {{{"LANG", "en"}}, "en"},
      {{{"LANG", "en_GB.ISO-8859-1"}}, "en"},
      {{{"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LANG", "de_AT.UTF-8@euro"}}, "de"},
      {{{"LANG", "C"}}, "de"},
      {{{"LANG", "POSIX"}}, "de"},
      {{{"LANG", "C.UTF-8"}}, "de"},
      {{{"LANG", ""}}, "de"},
      // No French translation: the texts' own language.
      {{{"LANG", "fr_FR.UTF-8"}}, "de"},
      // LC_ALL before LC_MESSAGES before LANG; an empty one counts as unset.
      {{{"LC_ALL", "de_DE.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "de"},
      {{{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "en"},
      {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "en"},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "en"},
      {{{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, "de"},
      // Other categories do not name the texts' language.
      {{{"LC_CTYPE", "en_US.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "de"},
      // LANGUAGE takes the locale's place, first entry with a translation.
      {{{"LANGUAGE", "fr:en"}, {"LANG", "fr_FR.UTF-8"}}, "en"},
      {{{"LANGUAGE", "en"}, {"LANG", "de_DE.UTF-8"}}, "en"},
      {{{"LANGUAGE", "de:en"}, {"LANG", "en_US.UTF-8"}}, "de"},
      {{{"LANGUAGE", "fr_FR:en_GB:de"}, {"LANG", "de_DE.UTF-8"}}, "en"},
      {{{"LANGUAGE", "en@quot"}, {"LANG", "de_DE.UTF-8"}}, "en"},
      {{{"LANGUAGE", "fr::en"}, {"LANG", "fr_FR.UTF-8"}}, "en"},
      {{{"LANGUAGE", ""}, {"LANG", "en_US.UTF-8"}}, "en"},
      // A list without a translated language gives German, the locale's own
      // language left aside.
      {{{"LANGUAGE", "fr"}, {"LANG", "en_US.UTF-8"}}, "de"},
      // C in the list stops it: the untranslated texts.
      {{{"LANGUAGE", "fr:C:en"}, {"LANG", "en_US.UTF-8"}}, "de"},
      {{{"LANGUAGE", "POSIX:en"}, {"LANG", "en_US.UTF-8"}}, "de"},
      // LANGUAGE is ignored in the C locale, and unset is C; C.UTF-8 reads it.
      {{{"LANGUAGE", "en"}, {"LANG", "C"}}, "de"},
      {{{"LANGUAGE", "en"}, {"LANG", "POSIX"}}, "de"},
      {{{"LANGUAGE", "en"}}, "de"},
      {{{"LANGUAGE", "en"}, {"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, "de"},
      {{{"LANGUAGE", "en"}, {"LANG", "C.UTF-8"}}, "en"},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const auto& [name, value] : c.environment) shown += name + "=" + value + " ";
    EXPECT_EQ(Choose(c.environment, kEnglish), c.expected) << shown;
  }
}

TEST(ChooseTextLanguage, WithoutTranslationsEverythingIsGerman) {
  EXPECT_EQ(Choose({{"LANG", "en_US.UTF-8"}}, {}), "de");
  EXPECT_EQ(Choose({{"LANGUAGE", "en:fr"}, {"LANG", "en_US.UTF-8"}}, {}), "de");
}

TEST(ChooseTextLanguage, AnyTranslatedLanguageCanBeChosen) {
  constexpr TranslationFile kTwo[] = {{"en", {}}, {"fr", {}}};
  EXPECT_EQ(Choose({{"LANG", "fr_FR.UTF-8"}}, kTwo), "fr");
  EXPECT_EQ(Choose({{"LANGUAGE", "fr:en"}, {"LANG", "en_US.UTF-8"}}, kTwo), "fr");
}

// The hook: without a translator, and for German, the German text itself.
TEST(TextTranslator, GermanWithoutTranslatorOrWhenAskedFor) {
  SetTextTranslator(nullptr);
  const std::string_view german = "Datei existiert nicht: ";
  EXPECT_EQ(Translate("KVX32 strings", german).data(), german.data());
  EXPECT_EQ(TranslateInto("en", "KVX32 strings", german).data(), german.data());

  SetTextTranslator(
      [](std::string_view language, std::string_view, std::string_view) -> std::string_view {
        return language.empty() ? "user's" : language;
      });
  EXPECT_EQ(Translate("KVX32 strings", german), "user's");
  EXPECT_EQ(TranslateInto("en", "KVX32 strings", german), "en");
  EXPECT_EQ(TranslateInto("de", "KVX32 strings", german).data(), german.data());
  SetTextTranslator(nullptr);
}

}  // namespace
