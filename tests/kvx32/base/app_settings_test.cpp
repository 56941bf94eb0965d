/*
 * Loads settings from profile files, writes some back and compares both sides. The fixture resets
 * the shared Settings() object before each test and writes its input under the profile directory
 * of a ConfigHome. Tests then call LoadAppSettings and look at the fields, or call the saving
 * routines and read the keys back through Key. Two further tests cover the file associations in
 * WIN.INI and the help files beside the program.
 */
#include "kvx32/base/app_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kvx32/base/file_associations.h"
#include "kvx32/base/help_path.h"
#include "platform/profile/private_profile.h"
#include "tests/support/config_home.h"
#include "tests/support/file_helpers.h"

namespace fs = std::filesystem;

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { Settings() = AppSettings(); }
  void Ini(const std::string& name, const std::string& text) {
    WriteFile(home_.ProfileDir() / name, text);
  }
  std::string Key(const char* key) {
    return GetPrivateProfileString("KVX32", key, "<none>", 4096, "KVX32.INI");
  }

  // Must stay ahead of root_ and start_, which are initialized from it in order of declaration.
  ConfigHome home_;
  const fs::path root_ = home_.root();
  const fs::path start_ = home_.start();
};

TEST_F(SettingsTest, NoSettingsFileGivesTheBuiltInDefaults) {
  // Wrong values go in first, so the checks pass only if loading puts the defaults back.
  Settings().DEA = 0;
  Settings().DAE = "X";
  LoadAppSettings();
  const AppSettings& s = Settings();
  EXPECT_EQ(s.L, 0);
  EXPECT_EQ(s.T, 0);
  EXPECT_EQ(s.DEA, 3);
  EXPECT_TRUE(s.SFX);
  EXPECT_EQ(s.DAE, "KX3");
  EXPECT_EQ(s.DAN, "ARCHIV");
  EXPECT_EQ(s.DFM, "*");
  EXPECT_EQ(s.DFA, 39);
  EXPECT_EQ(s.FOT, 0);
  EXPECT_EQ(s.FNT, 99999);
  EXPECT_EQ(s.FGT, 0);
  EXPECT_EQ(s.FST, 99999);
  EXPECT_TRUE(s.PBW && s.PBO && s.RED && s.CDR && s.HVE && s.IMR && s.HPW && s.FAF);
  EXPECT_FALSE(s.DNW || s.NDW || s.NDC || s.WAC || s.SWD || s.EFA);
  EXPECT_EQ(s.dateOrder, 0);
  // Loading must not create the file as a side effect.
  EXPECT_FALSE(fs::exists(root_ / "kryvox" / "KVX32.INI"));
}

TEST_F(SettingsTest, AnUnreadableSettingsFileGivesTheBuiltInDefaults) {
  // A directory under the file's name exists but cannot be read as a file.
  fs::create_directories(root_ / "kryvox" / "KVX32.INI");  // no file to read
  Settings().DEA = 0;
  Settings().SFX = false;
  LoadAppSettings();
  EXPECT_EQ(Settings().DEA, 3);
  EXPECT_TRUE(Settings().SFX);
  EXPECT_EQ(Settings().DAN, "ARCHIV");
  // Nor is it replaced by a file holding only the position.
  SaveWindowPosition(1, 2);
  EXPECT_TRUE(fs::is_directory(root_ / "kryvox" / "KVX32.INI"));
}

// Values are cut to a fixed length before use: FNT=123456 keeps five characters and gives 12345,
// DFM keeps 12 of its 14, DAE three and DAN six. Numbers end at the first character that is no
// digit, so 12x4 gives 12 and abc gives 0. Leading zeros do not mean octal: 00042 is 42.
TEST_F(SettingsTest, KeysAreReadWithTheCutsOfTheirBuffers) {
  Ini("KVX32.INI",
      "[kvx32]\nFNT=123456\nFOT=12x4\nFGT=abc\nFST=00042\nDFM=*.VERYLONGEXT1\n"
      "DAE=ABCD\nDAN=ARCHIVXY\nDEA=1\nDFA=7\nL=-20\nT=300\n"
      "PBW=0\nWAC=7\nSFX=0\nSWD=2\nEFA=-1\n");
  // The date order comes from WIN.INI, not from the program's own settings file.
  Ini("WIN.INI", "[intl]\niDate=2\n");
  LoadAppSettings();
  const AppSettings& s = Settings();
  EXPECT_EQ(s.FNT, 12345);
  EXPECT_EQ(s.FOT, 12);
  EXPECT_EQ(s.FGT, 0);
  EXPECT_EQ(s.FST, 42);
  EXPECT_EQ(s.DFM, "*.VERYLONGEX");
  EXPECT_EQ(s.DAE, "ABC");
  EXPECT_EQ(s.DAN, "ARCHIV");
  EXPECT_EQ(s.DEA, 1);
  EXPECT_EQ(s.DFA, 7);
  EXPECT_EQ(s.L, -20);
  EXPECT_EQ(s.T, 300);
  // Flags: any non-zero value counts as set.
  EXPECT_FALSE(s.PBW);
  EXPECT_TRUE(s.WAC);
  EXPECT_FALSE(s.SFX);
  EXPECT_TRUE(s.SWD);
  EXPECT_TRUE(s.EFA);
  EXPECT_EQ(s.dateOrder, 2);
}

TEST_F(SettingsTest, ClosingWritesThePositionAndWithSwdTheDirectory) {
  Ini("KVX32.INI", "[KVX32]\nDEA=2\n");
  LoadAppSettings();
  SaveWindowPosition(120, 45);
  SaveLastWorkingDirectory();
  EXPECT_EQ(Key("L"), "120");
  EXPECT_EQ(Key("T"), "45");
  EXPECT_EQ(Key("LWD"), "<none>");  // SWD clear
  // A key that was there before must survive the writing of the others.
  EXPECT_EQ(Key("DEA"), "2");

  // A directory deeper than any DOS buffer is stored and entered whole.
  fs::path deep = root_;
  for (int i = 0; i < 12; ++i) deep /= "a-rather-long-directory-name-" + std::to_string(i);
  fs::create_directories(deep);
  // Twelve names of 30 or 31 characters plus separators come to 374, on top of the root. The check
  // keeps the test meaningful if the names are ever shortened.
  ASSERT_GT(deep.native().size(), 300u);
  Settings().SWD = true;
  fs::current_path(deep);
  SaveLastWorkingDirectory();
  EXPECT_EQ(Key("LWD"), deep.string());

  // Leaves the deep directory, so that being there at the end proves EnterLastWorkingDirectory
  // went there.
  fs::current_path(start_);
  // The reload takes the flag from the file, so setting it in memory as above is not enough here.
  WriteSettingText("SWD", "1");
  LoadAppSettings();
  EnterLastWorkingDirectory();
  EXPECT_EQ(fs::current_path(), deep);
}

TEST_F(SettingsTest, AMissingLastDirectoryLeavesTheStartDirectory) {
  Ini("KVX32.INI", "[KVX32]\nSWD=1\nLWD=/no/such/directory\n");
  LoadAppSettings();
  EnterLastWorkingDirectory();
  EXPECT_EQ(fs::current_path(), start_);
}

TEST_F(SettingsTest, AssociationsNameTheProgramForKx3AndKx2) {
  Ini("WIN.INI", "[EXTENSIONS]\ntxt=notepad ^.txt\n");
  // A different default extension shows that the associations do not follow DAE.
  Settings().DAE = "ABC";
  ASSERT_TRUE(WriteFileAssociations("/opt/kryvox/bin/kvx32"));
  auto value = [](const char* key) { return GetProfileString("EXTENSIONS", key, "", 4096); };
  EXPECT_EQ(value("KX3"), "/opt/kryvox/bin/kvx32 ^.KX3");
  EXPECT_EQ(value("KX2"), "/opt/kryvox/bin/kvx32 ^.KX2");
  EXPECT_EQ(value("ABC"), "");
  EXPECT_EQ(value("txt"), "notepad ^.txt");
}

TEST(HelpPathTest, TheHelpFileLiesBesideTheRunningProgram) {
  const fs::path program = ProgramFilePath();
  ASSERT_TRUE(fs::exists(program));
  // This is the name of the test binary, so renaming the build target means changing it here.
  EXPECT_EQ(program.filename(), "kvx32_app_settings_test");
  EXPECT_EQ(HelpFilePath(), program.parent_path() / "KVX32G.HLP");
  EXPECT_EQ(WinHelpFilePath(), program.parent_path() / "WinHelp.hlp");
}

}  // namespace
