// The help file of the user's language, with the German one standing in
// where the translated edition is not installed.
#include "kvx32/base/help_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/file_helpers.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(HelpPathTest, TheTranslatedEditionWhereItIsShippedElseTheGermanOne) {
  struct Case {
    const char* what;
    std::vector<std::string> shipped;
    const char* translated;
    const char* expected;
  };
  const Case cases[] = {
      {"English shipped", {"KVX32G.HLP", "KVX32E.HLP"}, "KVX32E.HLP", "KVX32E.HLP"},
      {"English missing", {"KVX32G.HLP"}, "KVX32E.HLP", "KVX32G.HLP"},
      {"German language", {"KVX32G.HLP", "KVX32E.HLP"}, "KVX32G.HLP", "KVX32G.HLP"},
      // The German file's place names the file a missing-file page shows.
      {"nothing shipped", {}, "KVX32E.HLP", "KVX32G.HLP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    for (const std::string& name : c.shipped) WriteFile(dir / name, "<html></html>");
    const ShippedFileFinder find = [&dir](std::string_view name) {
      return fs::path(dir.path()) / name;
    };
    EXPECT_EQ(HelpFileIn(find, "KVX32G.HLP", c.translated), fs::path(dir / c.expected));
  }
}

}  // namespace
