// PendingFile: a file that takes its name only when complete, unnamed where
// the file system allows and under a recorded temporary name elsewhere.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/fs/pending_file.h"
#include "tests/support/file_helpers.h"
#include "tests/support/scratch_dir.h"

namespace {

using Names = std::vector<std::string>;

void Put(int fd, const std::string& text) {
  ASSERT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

// What stands in the directory while the file is pending.
Names PendingNames(const ScratchDir& dir) {
  Names names;
  for (const std::string& name : ListDir(dir.path())) {
    if (name.rfind("KVD", 0) == 0) names.push_back(name);
  }
  return names;
}

class PendingFileTest : public testing::TestWithParam<bool> {};

TEST_P(PendingFileTest, NamedOnlyWhenComplete) {
  const bool unnamed = GetParam();
  ScratchDir dir;
  if (unnamed && !UnnamedFilesSupported(dir.path())) GTEST_SKIP() << "no O_TMPFILE here";
  WriteFile(dir / "taken", "old");
  {
    PendingFile pending;
    const int fd = pending.Create(dir.path().c_str(), "KVD", 0640, unnamed);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(pending.unnamed(), unnamed);
    EXPECT_EQ(PendingNames(dir).size(), unnamed ? 0u : 1u);
    Put(fd, "new");
    // A name that is taken is not replaced by CommitNew; the file stays pending.
    EXPECT_EQ(pending.CommitNew(fd, (dir / "taken").c_str()), EEXIST);
    EXPECT_EQ(ReadFile(dir / "taken"), "old");
    EXPECT_EQ(pending.CommitNew(fd, (dir / "fresh").c_str()), 0);
    close(fd);
    struct stat st;
    ASSERT_EQ(stat((dir / "fresh").c_str(), &st), 0);
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(st.st_mode & 0777, 0640 & ~mask);
  }
  EXPECT_EQ(ReadFile(dir / "fresh"), "new");
  {
    PendingFile pending;
    const int fd = pending.Create(dir.path().c_str(), "KVD", 0600, unnamed);
    Put(fd, "replacing");
    EXPECT_EQ(pending.CommitReplacing(fd, (dir / "taken").c_str()), 0);
    close(fd);
  }
  EXPECT_EQ(ReadFile(dir / "taken"), "replacing");
  // Gone before it was committed: nothing is left.
  {
    PendingFile pending;
    const int fd = pending.Create(dir.path().c_str(), "KVD", 0600, unnamed);
    Put(fd, "half");
    close(fd);
  }
  EXPECT_EQ(ListDir(dir.path()), (Names{"fresh", "taken"}));
}

// Made in another directory: on the same file system it takes its name
// there, replacing a file or not, and leaves nothing where it was made;
// across file systems naming fails with EXDEV and it stays pending.
TEST_P(PendingFileTest, NamedInAnotherDirectoryOfTheSameFileSystemOnly) {
  const bool unnamed = GetParam();
  ScratchDir made, target;
  if (unnamed && !UnnamedFilesSupported(made.path())) GTEST_SKIP() << "no O_TMPFILE here";
  WriteFile(target / "taken", "old");
  for (const char* name : {"taken", "fresh"}) {
    PendingFile pending;
    const int fd = pending.Create(made.path().c_str(), "KVD", 0600, unnamed);
    Put(fd, name);
    EXPECT_EQ(pending.CommitReplacing(fd, (target / name).c_str()), 0) << name;
    close(fd);
    EXPECT_EQ(ReadFile(target / name), name);
  }
  EXPECT_EQ(ListDir(made.path()), Names{});
  EXPECT_EQ(ListDir(target.path()), (Names{"fresh", "taken"}));

  struct stat here, shm;
  if (stat(made.path().c_str(), &here) != 0 || stat("/dev/shm", &shm) != 0 ||
      here.st_dev == shm.st_dev || access("/dev/shm", W_OK) != 0) {
    return;  // no second file system to name it on
  }
  const std::string other = "/dev/shm/kryvox-pending-" + std::to_string(getpid());
  const std::string elsewhere = other + "/taken";
  WriteFile(elsewhere, "old");
  {
    PendingFile pending;
    const int fd = pending.Create(made.path().c_str(), "KVD", 0600, unnamed);
    Put(fd, "new");
    EXPECT_EQ(pending.CommitReplacing(fd, elsewhere.c_str()), EXDEV);
    EXPECT_EQ(pending.CommitNew(fd, (other + "/fresh").c_str()), EXDEV);
    EXPECT_EQ(PendingNames(made).size(), unnamed ? 0u : 1u);
    close(fd);
  }
  EXPECT_EQ(ReadFile(elsewhere), "old");
  EXPECT_EQ(ListDir(other), Names{"taken"});
  EXPECT_EQ(ListDir(made.path()), Names{});
  unlink(elsewhere.c_str());
  rmdir(other.c_str());
}

INSTANTIATE_TEST_SUITE_P(UnnamedAndNamed, PendingFileTest, testing::Values(true, false));

// The interruption clean-up deletes every named temporary still pending.
TEST(PendingFiles, InterruptionCleanUpRemovesNamedTemporaries) {
  ScratchDir dir;
  PendingFile first, second;
  const int a = first.Create(dir.path().c_str(), "KVD", 0600, false);
  const int b = second.Create(dir.path().c_str(), "KVD", 0600, false);
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  EXPECT_EQ(PendingNames(dir).size(), 2u);
  EXPECT_EQ(std::string(first.name()).rfind(dir.path() + "/KVD", 0), 0u);
  RemovePendingFiles();
  EXPECT_EQ(ListDir(dir.path()), Names{});
  close(a);
  close(b);
}

// A directory where nothing can be created: the name that was tried.
TEST(PendingFiles, FailureNamesTheTemporaryTried) {
  PendingFile pending;
  EXPECT_LT(pending.Create("/proc", "KVD", 0600), 0);
  EXPECT_EQ(std::string(pending.name()).rfind("/proc/KVD", 0), 0u);
}

}  // namespace
