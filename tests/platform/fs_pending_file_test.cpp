// PendingFile: a file that takes its name only when complete, unnamed where
// the file system allows and under a recorded temporary name elsewhere.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <regex>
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

// Made and named relative to a directory's descriptor: the names it is
// given are taken in that directory, whatever its path leads to meanwhile.
TEST_P(PendingFileTest, NamedRelativeToTheDirectoryItWasMadeIn) {
  const bool unnamed = GetParam();
  ScratchDir dir;
  if (unnamed && !UnnamedFilesSupported(dir.path())) GTEST_SKIP() << "no O_TMPFILE here";
  ASSERT_EQ(mkdir((dir / "sub").c_str(), 0755), 0);
  WriteFile(dir / "sub/taken", "old");
  const int directory = open((dir / "sub").c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(directory, 0);
  ASSERT_EQ(rename((dir / "sub").c_str(), (dir / "moved").c_str()), 0);
  ASSERT_EQ(mkdir((dir / "sub").c_str(), 0755), 0);
  for (const char* name : {"taken", "fresh"}) {
    PendingFile pending;
    const int fd = pending.CreateAt(directory, "sub", "KVD", 0600, unnamed);
    ASSERT_GE(fd, 0);
    if (!unnamed) {
      EXPECT_TRUE(std::regex_match(pending.name(), std::regex("KVD~[0-9]+~[0-9a-f]{6}")))
          << pending.name();
    }
    Put(fd, name);
    EXPECT_EQ(pending.CommitReplacing(fd, name), 0) << name;
    close(fd);
    EXPECT_EQ(ReadFile(dir / ("moved/" + std::string(name))), name);
  }
  close(directory);
  EXPECT_EQ(ListDir(dir / "moved"), (Names{"fresh", "taken"}));
  EXPECT_EQ(ListDir(dir / "sub"), Names{});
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

// A process id that was in use and is gone.
pid_t GoneProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

// What a run killed by SIGKILL left under a marked name goes when a later
// run makes a temporary beside it; anything else stays: the files of a
// process that still runs, other prefixes, names that only look alike,
// links.
TEST(PendingFiles, MarkedFilesOfGoneProcessesAreRemovedOnceADirectory) {
  ScratchDir dir;
  const std::string gone = std::to_string(GoneProcess());
  const std::string running = std::to_string(getppid());
  const Names kept = {"KSFX~" + gone + "~0a1b2c",    "KVD~" + gone + "~0A1B2C",
                      "KVD~" + gone + "~0a1b2c.txt", "KVD~" + running + "~0a1b2c",
                      "KVD~" + gone + "~123456x",    "KVD~~0a1b2c"};
  for (const std::string& name : kept) WriteFile(dir / name, "keep");
  ASSERT_EQ(symlink("x", (dir / ("KVD~" + gone + "~fedcba")).c_str()), 0);
  WriteFile(dir / ("KVD~" + gone + "~09f3a2"), "left by a killed run");
  RemoveStalePendingFiles(AT_FDCWD, dir.path().c_str(), "KVD");
  Names expected = kept;
  expected.push_back("KVD~" + gone + "~fedcba");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(ListDir(dir.path()), expected);
  // Looked through once: a file left later waits for the next run.
  WriteFile(dir / ("KVD~" + gone + "~000001"), "later");
  RemoveStalePendingFiles(AT_FDCWD, dir.path().c_str(), "KVD");
  EXPECT_TRUE(FileExists(dir / ("KVD~" + gone + "~000001")));
}

}  // namespace
