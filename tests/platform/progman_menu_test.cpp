#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "base/text_translation.h"
#include "platform/progman/dde_commands.h"
#include "platform/progman/menu_files.h"
#include "platform/progman/program_manager.h"
#include "tests/support/file_helpers.h"
#include "tests/support/program_runner.h"
#include "tests/support/scratch_dir.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Installed under another name and later compared byte for byte, so the manager has to copy it
// unchanged. The type and the *.tst pattern are also looked for in the MIME data built from it.
constexpr std::string_view kPackage =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
    "  <mime-type type=\"application/x-test-archive\">\n"
    "    <comment>Test archive</comment>\n"
    "    <glob pattern=\"*.tst\"/>\n"
    "  </mime-type>\n"
    "</mime-info>\n";

TEST(ProgmanCommandsTest, ParsesQuotedArgumentsAndRefusesMalformedStrings) {
  const auto commands =
      ParseDdeCommands("[CreateGroup(Kryvox)][additem( /a b/kvx32 ,\"Kryvox, 32\",\"/x,y\",0)]");
  // Malformed input gives an empty result, so this has to hold before the commands are read.
  ASSERT_TRUE(commands);
  ASSERT_EQ(commands->size(), 2u);
  EXPECT_EQ((*commands)[0].name, "CREATEGROUP");
  // Blanks around an unquoted argument are dropped but the one inside "/a b/kvx32" stays, and the
  // comma within quotes does not split "Kryvox, 32". Command names come back in upper case.
  EXPECT_THAT((*commands)[1].arguments, ElementsAre("/a b/kvx32", "Kryvox, 32", "/x,y", "0"));
  // In turn: a parenthesis left open, no brackets, a quote left open, and a missing closing
  // bracket.
  for (std::string_view bad : {"[additem(a", "creategroup(a)", "[a(\"b)]", "[a(b)"})
    EXPECT_FALSE(ParseDdeCommands(bad)) << bad;
}

class ProgmanMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    WriteFile(dir / "kvx/viewer", "");
    // Files beside a program and named after it describe it: viewer has a MIME package, tool a
    // desktop entry of its own. The two items therefore take different paths through the manager.
    WriteFile(dir / "kvx/viewer.mime.xml", std::string(kPackage));
    WriteFile(dir / "kvx/tool", "");
    WriteFile(dir / "kvx/tool.desktop", "[Desktop Entry]\nTerminal=true\nExec={program} \"?\"\n");
  }
  void TearDown() override {
    // The environment belongs to the whole process, so later tests would otherwise still point at
    // this scratch directory.
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
  }

  ScratchDir dir;
};

TEST_F(ProgmanMenuTest, GroupsItemsAndFileTypesComeAndGo) {
  auto manager = MakeMenuProgramManager();
  const std::string group = "Kryvox für Windows 3.2";
  // Deleting a group that does not exist is reported as a failure.
  EXPECT_FALSE(manager->Execute("[deletegroup(" + group + ")]"));
  EXPECT_TRUE(manager->Execute("[creategroup(" + group + ")]"));
  EXPECT_TRUE(manager->Execute("[additem(" + (dir / "kvx/viewer") + ",\"Viewer\"," +
                               (dir / "kvx/viewer.png") + ",0)]"));
  // The icon argument is left empty, which is allowed.
  EXPECT_TRUE(manager->Execute("[additem(" + (dir / "kvx/tool") + ",\"Tool\",,0)]"));
  EXPECT_TRUE(manager->Execute("[showgroup(" + group + ",2)][exitprogman(1)]"));

  // The file name made from the group name: lower case, "ü" written as "ue", and blanks and the
  // dot turned into hyphens, so "Windows 3.2" ends as "windows-3-2". The visible Name keeps the
  // original spelling.
  const std::string id = "progman-kryvox-fuer-windows-3-2";
  const std::string apps = dir / "data/applications/";
  EXPECT_THAT(ReadFile(dir / ("data/desktop-directories/" + id + ".directory")),
              HasSubstr("Name=Kryvox für Windows 3.2\n"));
  const std::string menu = ReadFile(dir / ("config/menus/applications-merged/" + id + ".menu"));
  EXPECT_THAT(menu, HasSubstr("<Filename>" + id + "-viewer.desktop</Filename>"));
  EXPECT_THAT(menu, HasSubstr("<Filename>" + id + "-tool.desktop</Filename>"));

  const std::string viewer = ReadFile(apps + id + "-viewer.desktop");
  // The viewer has no entry of its own, so its command is the quoted path followed by %f, which
  // stands for the file being opened.
  EXPECT_THAT(viewer, HasSubstr("Exec=\"" + (dir / "kvx/viewer") + "\" %f\n"));
  EXPECT_THAT(viewer, HasSubstr("Icon=" + (dir / "kvx/viewer.png") + "\n"));
  EXPECT_THAT(viewer, HasSubstr("MimeType=application/x-test-archive;\n"));
  const std::string tool = ReadFile(apps + id + "-tool.desktop");
  EXPECT_THAT(tool, HasSubstr("Terminal=true\n"));
  // The {program} mark in tool.desktop has become the quoted path, and the rest of that line is
  // kept.
  EXPECT_THAT(tool, HasSubstr("Exec=\"" + (dir / "kvx/tool") + "\" \"?\"\n"));
  for (const std::string& entry : {apps + id + "-viewer.desktop", apps + id + "-tool.desktop"}) {
    const RunResult valid =
        RunProgram("/usr/bin/desktop-file-validate", {"desktop-file-validate", entry}, dir.path());
    // Needs desktop-file-validate installed at this path; its messages are printed when an entry
    // is refused.
    EXPECT_EQ(valid.exitCode, 0) << valid.out << valid.err;
  }
  EXPECT_EQ(ReadFile(dir / ("data/mime/packages/" + id + "-viewer.xml")), kPackage);
  EXPECT_THAT(
      ReadFile(dir / "config/mimeapps.list"),
      HasSubstr("[Default Applications]\napplication/x-test-archive=" + id + "-viewer.desktop\n"));
  // globs2 belongs to the compiled MIME database and not to the package, so the database must have
  // been rebuilt after the package was put in place.
  EXPECT_THAT(ReadFile(dir / "data/mime/globs2"), HasSubstr("application/x-test-archive:*.tst"));

  // Adding the same item again replaces it.
  EXPECT_TRUE(
      manager->Execute("[creategroup(" + group + ")][additem(" + (dir / "kvx/tool") + ",Tool)]"));
  // Two entries, viewer and tool. FileExists adds 1 when the desktop database tool has left its
  // cache file in the same directory.
  EXPECT_EQ(ListDir(apps).size(), 2u + FileExists(apps + "mimeinfo.cache"));

  EXPECT_TRUE(manager->Execute("[deletegroup(" + group + ")]"));
  for (const char* gone : {"data/applications", "data/desktop-directories",
                           "config/menus/applications-merged", "data/mime/packages"}) {
    // Names with the progman- prefix are the ones that must be gone; other files may stay in these
    // directories.
    for (const std::string& name : ListDir(dir / gone))
      EXPECT_FALSE(name.starts_with("progman-")) << gone << "/" << name;
  }
  EXPECT_THAT(ReadFile(dir / "config/mimeapps.list"), ::testing::Not(HasSubstr(id)));
  EXPECT_THAT(ReadFile(dir / "data/mime/globs2"), ::testing::Not(HasSubstr("*.tst")));
}

TEST_F(ProgmanMenuTest, ItemsNeedAGroupAndNamesStayInTheMenuFolders) {
  auto manager = MakeMenuProgramManager();
  // This manager has no group yet, so the item has nowhere to go.
  EXPECT_FALSE(manager->Execute("[additem(/bin/true,True)]"));
  EXPECT_TRUE(manager->Execute("[creategroup(../../escape)][additem(/bin/true,\"../../x\")]"));
  // The "../" parts are dropped from both names: "../../escape" and "../../x" give
  // progman-escape-x.
  EXPECT_THAT(ListDir(dir / "data/applications"), ::testing::Contains("progman-escape-x.desktop"));
  // Nothing new has appeared at the top of the scratch directory, as it would if a name had
  // climbed out of the menu folders.
  EXPECT_THAT(ListDir(dir.path()), ElementsAre("config", "data", "kvx"));
  EXPECT_FALSE(manager->Execute("[nosuchcommand(x)]"));
}

// Names are given in German and name the files; the entries show them in
// English where the menu's translations have it, the German as Name[de].
TEST_F(ProgmanMenuTest, EntriesShowTheEnglishNameWithTheGermanBesideIt) {
  SetTextTranslator([](std::string_view language, std::string_view context,
                       std::string_view german) -> std::string_view {
    if (language != "en" || context != kMenuNameContext) return german;
    if (german == "Kryvox für Windows 3.2") return "Kryvox for Windows 3.2";
    if (german == "Werkzeug") return "Tool";
    return german;
  });
  // The program's own keys cannot name it otherwise.
  WriteFile(dir / "kvx/tool.desktop", "[Desktop Entry]\nName[de]=Anders\nName=Other\n");
  auto manager = MakeMenuProgramManager();
  const std::string group = "Kryvox für Windows 3.2";
  EXPECT_TRUE(manager->Execute("[creategroup(" + group + ")][additem(" + (dir / "kvx/tool") +
                               ",Werkzeug)][additem(" + (dir / "kvx/viewer") + ",Viewer)]"));
  SetTextTranslator(nullptr);

  const std::string id = "progman-kryvox-fuer-windows-3-2";
  EXPECT_THAT(ReadFile(dir / ("data/desktop-directories/" + id + ".directory")),
              HasSubstr("Name=Kryvox for Windows 3.2\nName[de]=Kryvox für Windows 3.2\n"));
  EXPECT_THAT(ReadFile(dir / ("config/menus/applications-merged/" + id + ".menu")),
              HasSubstr("<Name>Kryvox für Windows 3.2</Name>"));
  const std::string tool = ReadFile(dir / ("data/applications/" + id + "-werkzeug.desktop"));
  EXPECT_THAT(tool, HasSubstr("\nName=Tool\nName[de]=Werkzeug\n"));
  EXPECT_THAT(tool, ::testing::Not(HasSubstr("Other")));
  EXPECT_THAT(tool, ::testing::Not(HasSubstr("Anders")));
  // A name without a translation is the entry's one name.
  const std::string viewer = ReadFile(dir / ("data/applications/" + id + "-viewer.desktop"));
  EXPECT_THAT(viewer, HasSubstr("\nName=Viewer\n"));
  EXPECT_THAT(viewer, ::testing::Not(HasSubstr("Name[")));
  const RunResult valid =
      RunProgram("/usr/bin/desktop-file-validate",
                 {"desktop-file-validate", dir / ("data/desktop-directories/" + id + ".directory")},
                 dir.path());
  EXPECT_EQ(valid.exitCode, 0) << valid.out << valid.err;
}

}  // namespace
