#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/profile/private_profile.h"
#include "platform/profile/profile_file.h"
#include "tests/support/config_home.h"
#include "tests/support/file_helpers.h"

namespace fs = std::filesystem;

namespace {

class ProfileTest : public ::testing::Test {
 protected:
  fs::path Dir() const { return home_.ProfileDir(); }

  void Put(const std::string& name, const std::string& text) { WriteFile(Dir() / name, text); }
  std::string Contents(const std::string& name) { return ReadFile(Dir() / name); }

  ConfigHome home_;
  // Initialised from home_, so it must stay declared after it: members are built in the order of
  // declaration.
  const fs::path root_ = home_.root();
};

TEST_F(ProfileTest, WindowsDirectoryFollowsXdgConfigHome) {
  EXPECT_EQ(WindowsDirectory(), Dir());
  EXPECT_EQ(ProfilePath("KVX32.INI"), Dir() / "KVX32.INI");
  // An absolute path is taken as it is and not moved under the settings directory.
  EXPECT_EQ(ProfilePath("/etc/x.ini"), fs::path("/etc/x.ini"));

  // A relative XDG_CONFIG_HOME is not a base directory; HOME's .config is.
  setenv("XDG_CONFIG_HOME", "relative", 1);
  const char* home = getenv("HOME");
  // Building an fs::path from a null pointer is undefined, so the test stops here when HOME is
  // unset.
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(WindowsDirectory(), fs::path(home) / ".config" / "kryvox");
}

TEST_F(ProfileTest, MissingFileReadsAsDefaultsAndFirstWriteCreatesIt) {
  EXPECT_EQ(GetPrivateProfileString("KVX32", "DAN", "ARCHIV", 7, "KVX32.INI"), "ARCHIV");
  // The size counts a terminating character as in the Windows call: 7 leaves room for 6, so
  // "ARCHIVXYZ" comes back as "ARCHIV". Defaults are cut like stored values.
  EXPECT_EQ(GetPrivateProfileString("KVX32", "DAN", "ARCHIVXYZ", 7, "KVX32.INI"), "ARCHIV");
  EXPECT_EQ(GetPrivateProfileInt("KVX32", "L", 17, "KVX32.INI"), 17);
  // Reading must not create anything, not even the directory; the write below has to make both.
  EXPECT_FALSE(fs::exists(Dir()));

  ASSERT_TRUE(WritePrivateProfileString("KVX32", "L", "12", "KVX32.INI"));
  EXPECT_EQ(Contents("KVX32.INI"), "[KVX32]\nL=12\n");
  EXPECT_EQ(GetPrivateProfileInt("kvx32", "l", 0, "KVX32.INI"), 12);
}

// The settings hold stored passwords: the directory made for them and the
// file are the user's alone, also a file that was readable before.
TEST_F(ProfileTest, SettingsAreReadableByTheUserAlone) {
  const auto mode = [](const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
  };
  ASSERT_TRUE(WritePrivateProfileString("KVX32", "DUK", "x", "KVX32.INI"));
  EXPECT_EQ(mode(Dir()), 0700u);
  EXPECT_EQ(mode(Dir() / "KVX32.INI"), 0600u);
  ASSERT_EQ(chmod((Dir() / "KVX32.INI").c_str(), 0644), 0);
  ASSERT_TRUE(WritePrivateProfileString("KVX32", "DU2", "y", "KVX32.INI"));
  EXPECT_EQ(mode(Dir() / "KVX32.INI"), 0600u);
}

TEST_F(ProfileTest, SectionsAndKeysIgnoreCaseAndTextsAreCutToTheBuffer) {
  Put("A.INI", "[other]\nFNT=1\n[kvx32]\n  fnt = 123456  \nDFM=\"*.TXT\"\nE=\n");
  // Size 6 holds 5 characters and the terminator, so "123456" gives "12345". The blanks around the
  // key and the value in the file do not count.
  EXPECT_EQ(GetPrivateProfileString("KVX32", "FNT", "", 6, "A.INI"), "12345");
  EXPECT_EQ(GetPrivateProfileString("Kvx32", "Fnt", "", 100, "A.INI"), "123456");
  // One pair of surrounding quotes is taken off on reading.
  EXPECT_EQ(GetPrivateProfileString("KVX32", "DFM", "", 13, "A.INI"), "*.TXT");
  // A key that is present but empty is not the default.
  EXPECT_EQ(GetPrivateProfileString("KVX32", "E", "dflt", 10, "A.INI"), "");
  // Size 1 has room for the terminator alone, so the result is empty although the key has a value.
  EXPECT_EQ(GetPrivateProfileString("KVX32", "FNT", "", 1, "A.INI"), "");
}

TEST_F(ProfileTest, IntegersTakeTheLeadingDecimalDigits) {
  Put("A.INI", "[S]\na=12abc\nb=abc\nc=-40\nd= 7\ne=\nf=99999999999999999999999\n");
  struct Case {
    const char* key;
    long expected;
  } cases[] = {{"a", 12}, {"b", 0}, {"c", -40}, {"d", 7}, {"e", 0}, {"missing", 5}};
  // The default 5 comes back for the missing key alone. A key that is present but has no leading
  // digits, such as "abc" or an empty value, gives 0.
  for (const Case& c : cases) {
    EXPECT_EQ(GetPrivateProfileInt("S", c.key, 5, "A.INI"), c.expected) << c.key;
  }
  // The number is too large for a long. Just the sign is checked: the result must not wrap to a
  // negative value or fall to 0.
  EXPECT_GT(GetPrivateProfileInt("S", "f", 5, "A.INI"), 0);
}

TEST_F(ProfileTest, WritingAKeyKeepsTheRestOfTheFile) {
  // Windows line ends, a comment, blank lines and a last line without a line end: a write has to
  // carry these through unchanged.
  const std::string before =
      "; settings\r\n[Intl]\r\niDate=1\r\n\r\n[KVX32]\r\nsfx=1\r\nDAE=KX3\r\n\r\n[Last]\r\nx=y";
  Put("A.INI", before);

  ASSERT_TRUE(WritePrivateProfileString("kvx32", "SFX", "0", "A.INI"));
  std::string expected = before;
  // The caller passes "kvx32" and "SFX", yet the file keeps its own spelling; the value is the one
  // thing that changes.
  expected.replace(expected.find("sfx=1"), 5, "sfx=0");
  EXPECT_EQ(Contents("A.INI"), expected);

  // A new key goes behind the section's last entry, before its blank line.
  ASSERT_TRUE(WritePrivateProfileString("KVX32", "L", "3", "A.INI"));
  // The inserted line ends in CR LF like its neighbours.
  expected.replace(expected.find("DAE=KX3\r\n"), 9, "DAE=KX3\r\nL=3\r\n");
  EXPECT_EQ(Contents("A.INI"), expected);

  // A new section goes at the end.
  ASSERT_TRUE(WritePrivateProfileString("EXTENSIONS", "KX3", "/bin/kvx32 ^.KX3", "A.INI"));
  // "x=y" had no line end, so the first newline closes it and the second makes a blank line before
  // the new section. Without the first, the header would become part of the value of x.
  EXPECT_EQ(Contents("A.INI"), expected + "\n\n[EXTENSIONS]\nKX3=/bin/kvx32 ^.KX3\n");
  EXPECT_EQ(GetPrivateProfileString("Last", "x", "", 10, "A.INI"), "y");
}

TEST_F(ProfileTest, ValuesReadBackAsWrittenAndCannotAddEntries) {
  // Plain reading strips outer blanks and quotes, so the writer has to store such values in a form
  // that survives it. The empty value comes last and is what the check at the end of this test
  // finds.
  for (const char* value : {" /home/u/dir ", "\"quoted\"", "a=b;c", ""}) {
    ASSERT_TRUE(WritePrivateProfileString("KVX32", "LWD", value, "A.INI"));
    EXPECT_EQ(GetPrivateProfileString("KVX32", "LWD", "-", 4096, "A.INI"), value);
  }
  // A directory name with a line break must not plant a key of its own.
  EXPECT_FALSE(WritePrivateProfileString("KVX32", "LWD", "/tmp/x\nDUK=0011", "A.INI"));
  EXPECT_FALSE(WritePrivateProfileString("KVX32", "LWD", "/tmp/x\r", "A.INI"));
  EXPECT_EQ(GetPrivateProfileString("KVX32", "DUK", "-", 100, "A.INI"), "-");
  // Still the empty value from the loop: the two refused writes changed nothing.
  EXPECT_EQ(GetPrivateProfileString("KVX32", "LWD", "-", 100, "A.INI"), "");
}

TEST_F(ProfileTest, WritesReplaceTheFileAtomicallyAndLeaveNoTemporaries) {
  Put("A.INI", "[S]\nk=1\n");
  fs::permissions(Dir() / "A.INI", fs::perms(0640));
  struct stat before {};
  ASSERT_EQ(stat((Dir() / "A.INI").c_str(), &before), 0);

  ASSERT_TRUE(WritePrivateProfileString("S", "k", "2", "A.INI"));
  struct stat after {};
  ASSERT_EQ(stat((Dir() / "A.INI").c_str(), &after), 0);
  // Renamed into place: a new inode, for the user alone.
  EXPECT_NE(before.st_ino, after.st_ino);
  EXPECT_EQ(after.st_mode & 0777, 0600u);
  EXPECT_EQ(std::distance(fs::directory_iterator(Dir()), fs::directory_iterator()), 1);
}

TEST_F(ProfileTest, AWriteGoesThroughALinkedSettingsFile) {
  fs::create_directories(root_ / "dotfiles");
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before the profile code reads it.
  std::ofstream(root_ / "dotfiles" / "KVX32.INI") << "[KVX32]\nDEA=1\n";
  fs::create_directories(Dir());
  fs::create_symlink(root_ / "dotfiles" / "KVX32.INI", Dir() / "KVX32.INI");
  ASSERT_TRUE(WritePrivateProfileString("KVX32", "L", "5", "KVX32.INI"));
  // Renaming over the link would put a plain file in its place and leave the target with its old
  // text.
  EXPECT_TRUE(fs::is_symlink(Dir() / "KVX32.INI"));
  std::ifstream in(root_ / "dotfiles" / "KVX32.INI");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[KVX32]\nDEA=1\nL=5\n");
}

TEST_F(ProfileTest, AFailedWriteLeavesTheFileAsItWas) {
  // A directory where the file should be cannot be replaced by a rename.
  fs::create_directories(Dir() / "A.INI");
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "2", "A.INI"));
  EXPECT_TRUE(fs::is_directory(Dir() / "A.INI"));
  // The directory A.INI is the single entry, so the failed attempt has cleaned up after itself.
  EXPECT_EQ(std::distance(fs::directory_iterator(Dir()), fs::directory_iterator()), 1);
}

TEST(ProfileFileTest, ALastLineEndingInACarriageReturnAloneKeepsIt) {
  const ProfileFile file = ProfileFile::Parse("[A]\r\nx=1\r");
  // The lone CR is kept in the text but is not part of the value read below.
  EXPECT_EQ(file.Text(), "[A]\r\nx=1\r");
  EXPECT_EQ(file.Get("A", "x"), "1");
}

TEST(ProfileFileTest, RemoveDropsOnlyThatKey) {
  ProfileFile file = ProfileFile::Parse("[A]\nx=1\ny=2\n[B]\nx=3\n");
  // Section and key match without regard to case, and the x in [B] stays.
  file.Remove("a", "X");
  EXPECT_EQ(file.Text(), "[A]\ny=2\n[B]\nx=3\n");
  // Removing from a section that does not exist changes nothing.
  file.Remove("C", "x");
  EXPECT_EQ(file.Text(), "[A]\ny=2\n[B]\nx=3\n");
}

}  // namespace
