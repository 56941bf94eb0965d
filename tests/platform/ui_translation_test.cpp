// Qt's translator behind Translate, with the translations the programs have
// built in: the language installed, a named language beside it, texts
// without a translation, and translations asked for from several threads.
#include "platform/ui/ui_translation.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "resources/translations/translations.h"

namespace {

constexpr std::string_view kSelection = "KVX32 Dialog9Selection";
constexpr std::string_view kMenu = "Menu KVX32";

class UiTranslation : public ::testing::Test {
 protected:
  void TearDown() override { InstallTextLanguage(BuiltInTranslations(), "de"); }
};

TEST_F(UiTranslation, TheInstalledLanguageIsTheUsersLanguage) {
  ASSERT_EQ(InstallTextLanguage(BuiltInTranslations(), "en"), "en");
  EXPECT_EQ(Translate(kSelection, "Dateien auswählen"), "Select Files");
  EXPECT_EQ(Translate(kMenu, "&Datei"), "&File");
  EXPECT_EQ(UiText(kMenu, "&Datei"), QString("&File"));

  ASSERT_EQ(InstallTextLanguage(BuiltInTranslations(), "de"), "de");
  EXPECT_EQ(Translate(kSelection, "Dateien auswählen"), "Dateien auswählen");
  EXPECT_EQ(UiText(kMenu, "&Datei"), QString("&Datei"));
  // English stays at hand whatever the user's language is.
  EXPECT_EQ(TranslateInto("en", kSelection, "Dateien auswählen"), "Select Files");
  EXPECT_EQ(TranslateInto("de", kSelection, "Dateien auswählen"), "Dateien auswählen");

  // A language without a translation falls back to German.
  EXPECT_EQ(InstallTextLanguage(BuiltInTranslations(), "fr"), "de");
  EXPECT_EQ(Translate(kSelection, "Dateien auswählen"), "Dateien auswählen");
  EXPECT_EQ(TranslateInto("fr", kSelection, "Dateien auswählen"), "Dateien auswählen");
}

TEST_F(UiTranslation, TextsWithoutTranslationStayGerman) {
  InstallTextLanguage(BuiltInTranslations(), "en");
  // Neither the text nor, for a known text, the context has one.
  for (const auto& [context, german] :
       {std::pair{kSelection, std::string_view("Kein solcher Text")},
        std::pair{std::string_view("Kein Kontext"), std::string_view("Dateien auswählen")}}) {
    EXPECT_EQ(Translate(context, german).data(), german.data()) << context << " " << german;
    EXPECT_EQ(TranslateInto("en", context, german).data(), german.data());
  }
  // A template's text comes back terminated; an empty or missing one as it is.
  EXPECT_STREQ(TranslatedTemplateText(kSelection, "Dateien auswählen"), "Select Files");
  EXPECT_EQ(TranslatedTemplateText(kSelection, nullptr), nullptr);
  const char* empty = "";
  EXPECT_EQ(TranslatedTemplateText(kSelection, empty), empty);
}

TEST_F(UiTranslation, TheUsersLanguageComesFromTheEnvironment) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) ::unsetenv(name);
  const char* before = ::getenv("LANG");
  const std::string kept = before != nullptr ? before : "";
  const struct {
    const char* lang;
    std::string_view language;
    std::string_view file;
  } cases[] = {{"en_US.UTF-8", "en", "&File"},
               {"de_DE.UTF-8", "de", "&Datei"},
               {"C", "de", "&Datei"},
               {"fr_FR.UTF-8", "de", "&Datei"}};
  for (const auto& c : cases) {
    ::setenv("LANG", c.lang, 1);
    EXPECT_EQ(InstallUserLanguage(BuiltInTranslations()), c.language) << c.lang;
    EXPECT_EQ(Translate(kMenu, "&Datei"), c.file) << c.lang;
  }
  if (before != nullptr) {
    ::setenv("LANG", kept.c_str(), 1);
  } else {
    ::unsetenv("LANG");
  }
}

// The engines run on worker threads and compose their texts there: each
// translation is made once and every thread gets the same view of it.
TEST_F(UiTranslation, ThreadsGetTheSameViews) {
  InstallTextLanguage(BuiltInTranslations(), "en");
  struct Asked {
    std::string_view language, context, german, english;
  };
  // Texts no other test of this program asks for, so that the threads make
  // their translations first.
  const Asked asked[] = {
      {"", kMenu, "&Bearbeiten", "E&dit"},
      {"", kMenu, "&Optionen", "&Options"},
      {"en", kMenu, "F1=&Hilfe", "F1=&Help"},
      {"en", "KVX32 Dialog11Question", "Frage", "Question"},
      {"", "KVX32 Dialog16UserPasswords", "Benutzer Passwörter", "User Passwords"},
      {"en", kSelection, "Nichts dergleichen", "Nichts dergleichen"},
  };
  constexpr int kThreads = 8;
  std::vector<std::vector<const char*>> seen(kThreads);
  std::vector<std::string> wrong(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 200; ++round) {
        for (std::size_t i = 0; i < std::size(asked); ++i) {
          // Each thread starts at another text.
          const Asked& a = asked[(i + static_cast<std::size_t>(t)) % std::size(asked)];
          const std::string_view text = a.language.empty()
                                            ? Translate(a.context, a.german)
                                            : TranslateInto(a.language, a.context, a.german);
          if (text != a.english) {
            wrong[t] = std::string(a.german) + " -> " + std::string(text);
            return;
          }
          if (round == 0) seen[t].push_back(text.data());
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) ASSERT_EQ(wrong[t], "") << "thread " << t;
  for (int t = 1; t < kThreads; ++t) {
    for (std::size_t i = 0; i < std::size(asked); ++i) {
      // Thread t asked text i + t in its step i.
      EXPECT_EQ(seen[t][i], seen[0][(i + static_cast<std::size_t>(t)) % std::size(asked)])
          << "thread " << t << " text " << i;
    }
  }
}

}  // namespace
