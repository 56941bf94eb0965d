// The English translation: every text a user sees has one, keeping what the
// program relies on (printf and Qt placeholders in order, the blanks at its
// ends that join it to a name, a menu item's key, a control's mnemonic), and
// the translation sources hold no text the programs no longer have.
#include <gtest/gtest.h>

#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>
#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "resources/translations/translations.h"
#include "tests/resources/translatable_texts.h"

namespace fs = std::filesystem;

namespace {

const TranslationFile& English() {
  for (const TranslationFile& file : BuiltInTranslations()) {
    if (file.language == "en") return file;
  }
  ADD_FAILURE() << "no English translation is built in";
  std::abort();
}

// printf conversions in order, then Qt's %1..%9 sorted (their order in a
// sentence may change).
std::string Placeholders(const std::string& text) {
  static const std::regex printfConversion(
      R"(%[-+ #0]*[0-9]*(\.[0-9]+)?(hh|h|ll|l|z)?[diouxXscp%])");
  static const std::regex qtArgument(R"(%[1-9])");
  std::string conversions;
  for (std::sregex_iterator it(text.begin(), text.end(), printfConversion), end; it != end; ++it)
    conversions += it->str() + " ";
  std::vector<std::string> arguments;
  for (std::sregex_iterator it(text.begin(), text.end(), qtArgument), end; it != end; ++it)
    arguments.push_back(it->str());
  std::sort(arguments.begin(), arguments.end());
  for (const std::string& argument : arguments) conversions += argument + " ";
  return conversions;
}

std::string LeadingBlanks(const std::string& text) {
  return text.substr(0, text.find_first_not_of(" \n\t"));
}

std::string TrailingBlanks(const std::string& text) {
  const std::size_t last = text.find_last_not_of(" \n\t");
  return last == std::string::npos ? text : text.substr(last + 1);
}

std::string MenuKey(const std::string& text) {
  const std::size_t tab = text.find('\t');
  return tab == std::string::npos ? "" : text.substr(tab);
}

bool HasMnemonic(const std::string& text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return true;
    ++i;
  }
  return false;
}

bool ShowsMnemonic(const TranslatableText& text) {
  return text.origin.starts_with("template ") || text.origin.starts_with("menu ");
}

// What is wrong with the translation, or "" when nothing is.
std::string Problem(const TranslatableText& text, const std::string& english) {
  if (english.empty()) return "no translation";
  if (Placeholders(english) != Placeholders(text.german))
    return "placeholders " + Placeholders(english) + "instead of " + Placeholders(text.german);
  if (LeadingBlanks(english) != LeadingBlanks(text.german) ||
      TrailingBlanks(english) != TrailingBlanks(text.german))
    return "other blanks at its ends";
  if (MenuKey(english) != MenuKey(text.german)) return "another key behind the tab";
  if (ShowsMnemonic(text) && HasMnemonic(english) != HasMnemonic(text.german))
    return "mnemonic added or lost";
  return {};
}

// Every context and source text in the translation sources of a language.
std::vector<std::pair<std::string, std::string>> SourceEntries(const std::string& language) {
  std::vector<std::pair<std::string, std::string>> entries;
  const fs::path folder = fs::path(KRYVOX_SOURCE_DIR) / "resources/translations" / language;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".ts") continue;
    QFile file(QString::fromStdString(entry.path().string()));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << entry.path();
    QXmlStreamReader xml(&file);
    std::string context;
    while (!xml.atEnd()) {
      xml.readNext();
      if (!xml.isStartElement()) continue;
      if (xml.name() == u"name") context = xml.readElementText().toStdString();
      if (xml.name() == u"source")
        entries.emplace_back(context, xml.readElementText().toStdString());
    }
    EXPECT_FALSE(xml.hasError()) << entry.path() << ": " << xml.errorString().toStdString();
  }
  return entries;
}

TEST(EnglishTranslation, EveryTextHasOneThatKeepsWhatTheProgramReliesOn) {
  QTranslator english;
  ASSERT_TRUE(english.load(English().data.data(), static_cast<int>(English().data.size())));
  const std::vector<TranslatableText> texts = EveryTranslatableText();
  ASSERT_GT(texts.size(), 300u);
  std::string problems;
  for (const TranslatableText& text : texts) {
    const std::string translated =
        english.translate(text.context.c_str(), text.german.c_str()).toStdString();
    const std::string problem = Problem(text, translated);
    if (!problem.empty()) {
      problems += text.origin + ", context \"" + text.context + "\": \"" + text.german +
                  "\": " + problem + "\n";
    }
  }
  EXPECT_TRUE(problems.empty()) << problems;
}

TEST(EnglishTranslation, TheSourcesHoldOnlyTextsTheProgramsHave) {
  std::set<std::pair<std::string, std::string>> known;
  for (const TranslatableText& text : EveryTranslatableText())
    known.emplace(text.context, text.german);
  std::string unknown;
  std::set<std::pair<std::string, std::string>> seen;
  for (const auto& entry : SourceEntries("en")) {
    if (!known.contains(entry)) unknown += entry.first + ": \"" + entry.second + "\"\n";
    if (!seen.insert(entry).second) unknown += "twice: " + entry.first + ": " + entry.second + "\n";
  }
  EXPECT_TRUE(unknown.empty()) << unknown;
}

}  // namespace
