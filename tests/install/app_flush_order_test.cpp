// The order in which the installer's writers bring files to the disk, as a
// tracer records their system calls: each file is flushed before it takes
// its name and its directory after, so that a crash after the installer
// reports success leaves no empty or missing file.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>

#include "install/engine/copy_file.h"
#include "platform/profile/private_profile.h"
#include "platform/progman/program_manager.h"
#include "tests/support/call_trace.h"
#include "tests/support/file_helpers.h"
#include "tests/support/refused_calls.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(InstallerFlushOrder, EveryWriterFlushesTheFileBeforeItsNameAndTheDirectoryAfter) {
  ScratchDir dir;
  const std::string home = fs::canonical(dir.path()) / "home";
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
  const std::string disk = dir / "disk";
  const std::string destination = home + "/kryvox";
  const auto progman = [](const char* commands) {
    return [commands] { return CurrentProgramManager().Execute(commands); };
  };
  struct Writer {
    const char* what;
    std::function<bool()> write;
    std::string committed;
    bool existing = false;  // a file of that name is there already
  };
  const std::vector<Writer> writers = {
      {"the installer's copy", [&] { return InstallFile(disk + "/KVX32.HLP", destination) == 0; },
       destination + "/KVX32.HLP"},
      {"the installer's copy over a file",
       [&] { return InstallFile(disk + "/KVX32.HLP", destination) == 0; },
       destination + "/KVX32.HLP", true},
      {"a group's directory file", progman("[CreateGroup(Kryvox)]"),
       home + "/data/desktop-directories/progman-kryvox.directory"},
      {"a group's menu file", progman("[CreateGroup(Kryvox)]"),
       home + "/config/menus/applications-merged/progman-kryvox.menu"},
      {"an item's desktop entry", progman("[CreateGroup(Kryvox)][AddItem(/opt/kvx32,Kryvox)]"),
       home + "/data/applications/progman-kryvox-kryvox.desktop"},
      {"the menu file an item is added to",
       progman("[CreateGroup(Kryvox)][AddItem(/opt/kvx32,Kryvox)]"),
       home + "/config/menus/applications-merged/progman-kryvox.menu"},
      {"a settings file",
       [] { return WritePrivateProfileString("Settings", "Window", "1 2 3", "progman.ini"); },
       home + "/config/kryvox/progman.ini"},
      {"a settings file over a file",
       [] { return WritePrivateProfileString("Settings", "Window", "1 2 3", "progman.ini"); },
       home + "/config/kryvox/progman.ini", true},
  };
  for (const Writer& writer : writers) {
    // With unnamed temporaries and, as on file systems without them, named ones.
    for (const bool named : {false, true}) {
      SCOPED_TRACE(testing::Message() << writer.what << (named ? ", named temporaries" : ""));
      fs::remove_all(home);
      fs::create_directories(destination);
      fs::create_directories(disk);
      WriteFile(disk + "/KVX32.HLP", std::string(70000, 'h'));
      if (writer.existing) {
        fs::create_directories(fs::path(writer.committed).parent_path());
        WriteFile(writer.committed, "[Settings]\nold=1\n");
      }
      CallTrace calls;
      const int result = TraceInChild(
          [&] {
            if (named && !RefuseCalls({RefusedCall::kUnnamedFiles})) return 99;
            return writer.write() ? 0 : 1;
          },
          &calls);
      ASSERT_EQ(result, 0);
      EXPECT_EQ(CommitOrderFault(calls, writer.committed), "");
      for (const std::string& name : ListDir(fs::path(writer.committed).parent_path()))
        EXPECT_NE(name[0], '.') << "a temporary left: " << name;
    }
  }
}

}  // namespace
