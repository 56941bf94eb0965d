// The folders' layers, read from README's "Architecture" section and checked
// against every include of the sources: a folder includes only folders on
// lower lines (or itself), and Qt stays in the window-system folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = KRYVOX_SOURCE_DIR;

// Folder name to layer number, 0 the lowest: the lines of the first code block
// after the heading "## Architecture", top line highest.
std::map<std::string, int> ReadLayers() {
  std::ifstream readme(kSource / "README.md");
  std::string line;
  while (std::getline(readme, line) && line != "## Architecture") {
  }
  while (std::getline(readme, line) && line.rfind("```", 0) != 0) {
  }
  std::vector<std::vector<std::string>> lines;
  while (std::getline(readme, line) && line.rfind("```", 0) != 0) {
    std::istringstream words(line);
    std::vector<std::string> folders;
    for (std::string folder; words >> folder;) folders.push_back(folder);
    if (!folders.empty()) lines.push_back(folders);
  }
  std::map<std::string, int> layers;
  for (std::size_t i = 0; i < lines.size(); ++i)
    for (const std::string& folder : lines[i]) layers[folder] = int(lines.size() - 1 - i);
  return layers;
}

// The listed folder a path lies in: the longest listed prefix.
std::string FolderOf(const std::string& path, const std::map<std::string, int>& layers) {
  std::string best;
  for (const auto& [folder, layer] : layers)
    if ((path == folder || path.rfind(folder + "/", 0) == 0) && folder.size() > best.size())
      best = folder;
  return best;
}

// Folders whose code may use Qt: the dialogs, the message boxes, the shell,
// the installer's program and the window-system services they stand on.
bool MayUseQt(const std::string& path) {
  for (const char* folder :
       {"kvx32/shell/", "kvx32/dialogs/", "kvx32/messages/", "install/program/", "platform/ui/",
        "platform/help/", "resources/menus/"})
    if (path.rfind(folder, 0) == 0) return true;
  return false;
}

TEST(IncludeLayers, EveryIncludePointsDown) {
  const std::map<std::string, int> layers = ReadLayers();
  ASSERT_GE(layers.size(), 10u) << "README.md has no layer list under \"## Architecture\"";
  const std::regex include(R"(^#include ([<"])([^">]+)[">])");
  int files = 0;
  for (const auto& [folder, layer] : layers) {
    ASSERT_TRUE(fs::is_directory(kSource / folder)) << folder;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSource / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h" && ext != ".inc") continue;
      const std::string path = fs::relative(entry.path(), kSource).generic_string();
      if (FolderOf(path, layers) != folder) continue;  // a listed subfolder checks its own
      ++files;
      std::ifstream in(entry.path());
      std::string line;
      while (std::getline(in, line)) {
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const std::string target = m[2];
        if (m[1] == "<") {
          if (target[0] == 'Q' || target.rfind("qt", 0) == 0) {
            EXPECT_TRUE(MayUseQt(path)) << path << ": " << line;
          }
          continue;
        }
        const std::string to = FolderOf(target, layers);
        if (to.empty() || to == folder) continue;
        EXPECT_LT(layers.at(to), layer)
            << path << " includes a folder at or above its layer: " << line;
      }
    }
  }
  EXPECT_GT(files, 300);
}

}  // namespace
