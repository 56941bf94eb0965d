// The help in both editions: the German and the English file hold the same
// topics at the same anchors, and the program opens the one of its language.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kvx32/base/help_path.h"
#include "kvx32/messages/help_requests.h"
#include "platform/help/help_window.h"
#include "platform/ui/ui_translation.h"
#include "resources/translations/translations.h"
#include "tests/support/qt_app.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The first group of every match, in the order they stand.
std::vector<std::string> Matches(const std::string& text, const std::regex& pattern) {
  std::vector<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
    found.push_back((*it)[1]);
  return found;
}

const fs::path kHelpSources = fs::path(KRYVOX_SOURCE_DIR) / "resources/help";

// Every context the program opens the help file at, as help_contexts.h
// defines them.
std::vector<std::string> HelpContexts() {
  return Matches(Read(kHelpSources / "help_contexts.h"),
                 std::regex(R"(constexpr int k\w+ = (\d+);)"));
}

TEST(HelpFilesTest, BothEditionsHoldTheSameTopicsAndLinksOfTheirOwn) {
  const std::vector<std::string> contexts = HelpContexts();
  ASSERT_GE(contexts.size(), 11u);
  struct Edition {
    const char* german;
    const char* english;
    bool hasContexts;
  };
  for (const Edition& edition :
       {Edition{"KVX32G.HLP", "KVX32E.HLP", true}, Edition{"WinHelp.hlp", "WinHelpE.hlp", false}}) {
    std::vector<std::vector<std::string>> anchorsOf, linksOf;
    for (const char* name : {edition.german, edition.english}) {
      SCOPED_TRACE(name);
      const std::string html = Read(kHelpSources / name);
      ASSERT_FALSE(html.empty());
      EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
      const std::vector<std::string> anchors = Matches(html, std::regex("<a name=\"([^\"]+)\">"));
      const std::vector<std::string> links = Matches(html, std::regex("href=\"#([^\"]+)\""));
      const std::set<std::string> anchorSet(anchors.begin(), anchors.end());
      EXPECT_EQ(anchorSet.size(), anchors.size()) << "an anchor stands twice";
      for (const std::string& target : links)
        EXPECT_TRUE(anchorSet.count(target)) << "link to missing topic " << target;
      if (edition.hasContexts) {
        for (const std::string& context : contexts) {
          // Each topic opens with its heading right below the anchor.
          EXPECT_NE(html.find("<a name=\"" + context + "\"></a>\n<h2>"), std::string::npos)
              << "no topic for context " << context;
        }
      }
      anchorsOf.push_back(anchors);
      linksOf.push_back(links);
    }
    EXPECT_EQ(anchorsOf[0], anchorsOf[1]) << edition.english;
    EXPECT_EQ(linksOf[0], linksOf[1]) << edition.english;
  }
  // The English edition is English: its headings are not the German ones.
  EXPECT_NE(Read(kHelpSources / "KVX32E.HLP").find("<h2>Selecting Files</h2>"), std::string::npos);
  EXPECT_EQ(Read(kHelpSources / "KVX32E.HLP").find("Dateien"), std::string::npos);
}

// XML's and HTML's escapes undone.
std::string Unescaped(std::string text) {
  for (const auto& [escape, character] :
       {std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"}, std::pair{"&quot;", "\""},
        std::pair{"&apos;", "'"}, std::pair{"&amp;", "&"}}) {
    for (std::size_t at; (at = text.find(escape)) != std::string::npos;)
      text.replace(at, std::string_view(escape).size(), character);
  }
  return text;
}

// A program's text as the user reads it: the mnemonic marks gone, a menu
// item's key left off.
std::string AsShown(const std::string& text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size() && text[i] != '\t'; ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

// Every German source text, or every English translation, of the programs.
std::vector<std::string> ProgramTexts(const char* element) {
  std::vector<std::string> texts;
  const std::regex pattern(std::string("<") + element + "(?: [^>]*)?>([^<]*)</" + element + ">");
  for (const auto& file :
       fs::directory_iterator(fs::path(KRYVOX_SOURCE_DIR) / "resources/translations/en")) {
    for (const std::string& text : Matches(Read(file.path()), pattern))
      texts.push_back(AsShown(Unescaped(text)));
  }
  return texts;
}

// The help sets a control, menu or message in bold by the text it shows
// (emphasis is <strong>): each bold text, or each part of one joined by
// " / ", stands in a text of the program in the help's language.
TEST(HelpFilesTest, BoldTextsAreTheProgramsTextsOfTheLanguage) {
  struct Edition {
    const char* element;
    std::vector<const char*> files;
  };
  for (const Edition& edition : {Edition{"source", {"KVX32G.HLP", "WinHelp.hlp"}},
                                 Edition{"translation", {"KVX32E.HLP", "WinHelpE.hlp"}}}) {
    const std::vector<std::string> texts = ProgramTexts(edition.element);
    ASSERT_GT(texts.size(), 400u);
    for (const char* name : edition.files) {
      SCOPED_TRACE(name);
      for (std::string bold : Matches(Read(kHelpSources / name), std::regex("<b>([^<]*)</b>"))) {
        bold = std::regex_replace(Unescaped(bold), std::regex("\\s+"), " ");
        if (bold.ends_with(':')) bold.pop_back();
        for (std::size_t start = 0, end; start <= bold.size(); start = end + 3) {
          end = std::min(bold.find(" / ", start), bold.size());
          const std::string part = bold.substr(start, end - start);
          EXPECT_TRUE(std::any_of(
              texts.begin(), texts.end(),
              [&](const std::string& text) { return text.find(part) != std::string::npos; }))
              << "no text of the program reads \"" << part << "\"";
        }
      }
    }
  }
}

class HelpLanguageTest : public ::testing::Test {
 protected:
  void SetUp() override { TestApplication(); }
  void TearDown() override {
    ReleaseHelp();
    QCoreApplication::processEvents();
    InstallTextLanguage(BuiltInTranslations(), "de");
  }
};

QStringList ButtonTexts(QTextBrowser* browser) {
  QStringList texts;
  for (QPushButton* button : browser->parentWidget()->findChildren<QPushButton*>())
    texts << button->text();
  return texts;
}

TEST_F(HelpLanguageTest, HelpOpensTheFileOfTheLanguageAtTheSameTopic) {
  struct Case {
    const char* language;
    const char* helpFile;
    const char* usingHelpFile;
    const char* caption;
    QStringList buttons;
  };
  const Case cases[] = {
      {"en", "KVX32E.HLP", "WinHelpE.hlp", "Help - ", {"&Contents", "&Back", "C&lose"}},
      {"de", "KVX32G.HLP", "WinHelp.hlp", "Hilfe - ", {"&Inhalt", "&Zurück", "&Schließen"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    InstallTextLanguage(BuiltInTranslations(), c.language);
    EXPECT_EQ(HelpFilePath().filename(), c.helpFile);
    ASSERT_TRUE(fs::exists(HelpFilePath())) << "the build puts it beside the program";

    OpenHelp(108);
    QTextBrowser* browser = HelpBrowser();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->source().fileName().toStdString(), c.helpFile);
    EXPECT_EQ(browser->source().fragment(), "108");
    EXPECT_EQ(browser->window()->windowTitle(), QString(c.caption) + c.helpFile);
    EXPECT_EQ(ButtonTexts(browser), c.buttons);

    OpenHelpOnHelp();
    EXPECT_EQ(HelpBrowser()->source().fileName().toStdString(), c.usingHelpFile);
    ReleaseHelp();
    QCoreApplication::processEvents();
    EXPECT_EQ(HelpBrowser(), nullptr) << "the file of the language is released";
  }
}

TEST_F(HelpLanguageTest, AMissingFileIsNamedInTheLanguage) {
  InstallTextLanguage(BuiltInTranslations(), "en");
  EXPECT_FALSE(ShowHelp("/nonexistent/KVX32E.HLP", 108));
  const QString page = HelpBrowser()->toPlainText();
  EXPECT_TRUE(page.contains("Help file not found")) << page.toStdString();
  EXPECT_TRUE(page.contains("The help file /nonexistent/KVX32E.HLP cannot be opened."))
      << page.toStdString();
  QuitHelp("/nonexistent/KVX32E.HLP");
}

}  // namespace
