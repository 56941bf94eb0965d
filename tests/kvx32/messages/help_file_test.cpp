/*
 * Checks the help file against the context numbers the program uses, working on the HTML as plain
 * text. Regular expressions collect the anchor names and the links within the page into sets, and
 * each context, written in decimal, and each link target must be among the anchors. Since nothing
 * parses the HTML, tags must be spelled exactly as the patterns have them, down to quotes and line
 * breaks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "kvx32/base/help_path.h"
#include "resources/help/help_contexts.h"

namespace {

// A file that can't be opened gives an empty string, which the test's first assertion catches.
std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Returns what the first group of the pattern captured, so a pattern needs one. The set drops
// repeats, such as several links to one topic.
std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
  std::set<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
    found.insert((*it)[1]);
  }
  return found;
}

// The build puts the help file beside the programs, where the program finds it.
TEST(HelpFileTest, EveryHelpContextHasATopicAndEveryLinkATarget) {
  const std::string html = Read(HelpFilePath());
  ASSERT_FALSE(html.empty()) << HelpFilePath();
  const std::set<std::string> anchors = Matches(html, std::regex("<a name=\"([^\"]+)\">"));
  // The contexts the program names.
  std::vector<std::string> contexts;
  for (int context :
       {help_contexts::kSelectFiles, help_contexts::kEncrypt, help_contexts::kDecrypt,
        help_contexts::kWipe, help_contexts::kMainDialog, help_contexts::kSetup,
        help_contexts::kEncryptPassword, help_contexts::kUserPasswords, help_contexts::kHexKey,
        help_contexts::kDecryptPassword, help_contexts::kSelectionCriteria}) {
    contexts.push_back(std::to_string(context));
  }
  // These checks don't stop the test, so one run names all the missing topics.
  for (const std::string& context : contexts) {
    EXPECT_TRUE(anchors.count(context)) << "no topic for context " << context;
    // Each topic opens with its heading right below the anchor.
    EXPECT_NE(html.find(std::string("<a name=\"") + context + "\"></a>\n<h2>"), std::string::npos)
        << context;
  }
  for (const std::string& target : Matches(html, std::regex("href=\"#([^\"]+)\""))) {
    EXPECT_TRUE(anchors.count(target)) << "link to missing topic " << target;
  }
  EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
  // The umlaut matches only if the file's bytes really are UTF-8, as its meta tag says.
  EXPECT_NE(html.find("Dateien auswählen"), std::string::npos);
}

}  // namespace
