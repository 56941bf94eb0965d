#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/fs/dos_names.h"
#include "platform/fs/temp_file.h"
#include "tests/support/scratch_dir.h"

namespace {

// One full stop at the end of the last component goes, so "a.b." becomes "a.b". Names ending in
// two stops, "." itself and stops in earlier components stay.
TEST(DosNames, TrailingFullStopIsDropped) {
  struct Case {
    const char* path;
    const char* disk;
  } cases[] = {
      {"README.", "README"},
      {"dir/README.", "dir/README"},
      {"a.b.", "a.b"},
      {"README", "README"},
      {".", "."},
      {"..", ".."},
      {"dir/..", "dir/.."},
      {"x..", "x.."},
      {"dir./file", "dir./file"},
  };
  for (const Case& c : cases) {
    char buffer[64];
    ASSERT_NE(DiskName(c.path, buffer, sizeof buffer), nullptr);
    EXPECT_STREQ(buffer, c.disk) << c.path;
  }
  // "README" needs seven bytes with its terminator; a buffer that is too small gives null, not a
  // cut name.
  char tiny[4];
  EXPECT_EQ(DiskName("README.", tiny, sizeof tiny), nullptr);
}

TEST(DosNames, UnsafeMemberNames) {
  struct Case {
    std::string name;
    bool unsafe;
  } cases[] = {
      {"a.txt", false},
      {"sub\\a.txt", false},
      {"sub/a.txt", false},
      {"..a\\b..", false},
      {".\\a", false},
      {"a\\...\\b", false},
      {"", true},
      {"\\a", true},
      {"/a", true},
      {"C:a", true},
      {"c:\\a", true},
      {"..", true},
      {"..\\a", true},
      {"a\\..", true},
      {"a\\.", true},
      {"a/.", true},
      {".", true},
      {"a\\.\\b", false},
      {"a/../b", true},
      {"a\\..\\..\\b", true},
      {std::string("a\0b", 3), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsUnsafeMemberName(c.name.data(), c.name.size()), c.unsafe) << c.name;
  }
}

TEST(DosNames, Separators) {
  char path[] = "a\\b/c\\d";
  // Both conversions work in place. The round trip does not bring back a mixture: the original "/"
  // ends up as a backslash.
  BackslashesToSlashes(path);
  EXPECT_STREQ(path, "a/b/c/d");
  SlashesToBackslashes(path);
  EXPECT_STREQ(path, "a\\b\\c\\d");
}

class InDirectory : public testing::Test {
 protected:
  ScratchDir dir_;
  const std::string root_ = dir_.path();
};

TEST_F(InDirectory, FilesUnderDosNames) {
  // Each call below is given the dotted name, while the disk holds NOTE and later OTHER.
  const std::string dotted = root_ + "/NOTE.";
  const int fd = OpenDos(dotted.c_str(), O_CREAT | O_WRONLY | O_EXCL, 0644);
  ASSERT_GE(fd, 0);
  close(fd);
  EXPECT_TRUE(std::filesystem::exists(root_ + "/NOTE"));
  EXPECT_TRUE(DosExists(dotted.c_str()));
  EXPECT_FALSE(DosIsDirectory(dotted.c_str()));
  EXPECT_EQ(DosRename(dotted.c_str(), (root_ + "/OTHER.").c_str()), 0);
  EXPECT_TRUE(std::filesystem::exists(root_ + "/OTHER"));
  EXPECT_EQ(DosUnlink((root_ + "/OTHER.").c_str()), 0);
  EXPECT_FALSE(DosExists((root_ + "/OTHER").c_str()));
  EXPECT_TRUE(DosIsDirectory(root_.c_str()));
}

TEST_F(InDirectory, TemporaryFilesAreNewAndExclusive) {
  // A fixed umask makes the modes predictable: 0666 becomes 0644, and 0400 is unchanged. It is
  // process-wide, so it is restored before an ASSERT can leave the test.
  const mode_t old = umask(022);
  char first[256], second[256];
  const int a = CreateTempFile(root_.c_str(), "KX", 0400, first, sizeof first);
  const int b = CreateTempFile(root_.c_str(), "KX", 0666, second, sizeof second);
  umask(old);
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  EXPECT_STRNE(first, second);
  // rfind with position 0 tests for a prefix.
  EXPECT_EQ(std::string(first).rfind(root_ + "/KX", 0), 0u);
  struct stat st;
  fstat(a, &st);
  EXPECT_EQ(st.st_mode & 0777, 0400u);
  EXPECT_EQ(st.st_size, 0);
  fstat(b, &st);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  // Writing goes through the handle even when the file is read-only.
  EXPECT_EQ(write(a, "x", 1), 1);
  close(a);
  close(b);

  char none[256];
  EXPECT_LT(CreateTempFile((root_ + "/missing").c_str(), "KX", 0600, none, sizeof none), 0);
  // Eight bytes cannot hold the directory, prefix and unique part, so creation must fail.
  char small[8];
  EXPECT_LT(CreateTempFile(root_.c_str(), "KX", 0600, small, sizeof small), 0);
}

}  // namespace
