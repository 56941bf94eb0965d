// The desktop program's layers, read from its includes: nothing points back
// up (shell ──► dialogs ──► messages ──► base, dialogs ──► engines ──► base),
// and the engines and the base know no window system.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Layer {
  const char* folder;
  std::vector<std::string> forbidden;  // include prefixes
};

// Entries beginning with an angle bracket match system includes, the others quoted ones.
// Comparison is case-sensitive, hence both "<Q" and "<q".
const std::vector<std::string> kWindowSystem = {
    "<Q", "<q", "platform/ui/", "platform/help/", "resources/dialogs/", "resources/menus/"};

// Takes the first list by value, so the shared kWindowSystem stays unchanged when a layer adds its
// own prefixes.
std::vector<std::string> With(std::vector<std::string> list, std::vector<std::string> more) {
  list.insert(list.end(), more.begin(), more.end());
  return list;
}

TEST(IncludeLayers, NothingIncludesALayerAboveIt) {
  const Layer layers[] = {
      {"kvx32/base", With(kWindowSystem,
                          {"kvx32/engines/", "kvx32/messages/", "kvx32/dialogs/", "kvx32/shell/"})},
      {"kvx32/engines", With(kWindowSystem, {"kvx32/messages/", "kvx32/dialogs/", "kvx32/shell/"})},
      {"kvx32/messages", {"kvx32/engines/", "kvx32/dialogs/", "kvx32/shell/"}},
      {"kvx32/dialogs", {"kvx32/shell/"}},
  };
  for (const Layer& layer : layers) {
    const fs::path folder = fs::path(KRYVOX_SOURCE_DIR) / layer.folder;
    // Iterating over a missing folder would throw, and the message names the path that was tried.
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      std::ifstream in(entry.path());
      std::string line;
      while (std::getline(in, line)) {
        if (line.rfind("#include ", 0) != 0) continue;
        // "#include " has 9 characters, so the target starts at its quote or angle bracket.
        const std::string target = line.substr(9);
        for (const std::string& prefix : layer.forbidden) {
          // kvx32/shell/ becomes "kvx32/shell/ with the opening quote in front, which ties the
          // match to the start of the included path.
          const std::string quoted = prefix[0] == '<' ? prefix : "\"" + prefix;
          // rfind with position 0 returns 0 only if the target begins with the prefix. EXPECT lets
          // the loop go on, so one run lists every offending include.
          EXPECT_NE(target.rfind(quoted, 0), 0u) << entry.path().filename() << ": " << line;
        }
      }
    }
  }
}

}  // namespace
