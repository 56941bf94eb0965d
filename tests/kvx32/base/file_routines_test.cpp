/*
 * Checks the size, copy, move and delete routines, and then the creation of output files, on real
 * files in a scratch tree. The fixture maps C: and D: to two directories of that tree, which makes
 * the drive logic visible without a second disk. OutputFileTest builds on the same fixture and
 * adds overwrite rules with a scripted prompt. The drive table and the transfer allocator are
 * shared by the whole process, so whatever replaces them has to put them back.
 */
#include "kvx32/base/file_routines.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/transfer_buffer.h"
#include "kvx32/base/output_file.h"
#include "platform/drives/drive_table.h"
#include "resources/strings/string_ids.h"
#include "tests/support/config_home.h"
#include "tests/support/file_helpers.h"

namespace fs = std::filesystem;

namespace {

class FileRoutinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_ / "c");
    fs::create_directories(root_ / "d");
    fs::current_path(root_ / "c");
    // Two drives on one file system: a "move" between them must copy.
    InstallDriveTable(std::make_unique<FakeDriveTable>(std::vector<FakeDriveTable::Entry>{
        {{'C', root_ / "c", kDriveFixed}, 1 << 20}, {{'D', root_ / "d", kDriveFixed}, 1 << 20}}));
  }
  void TearDown() override { InstallDriveTable(nullptr); }
  // Turns a name relative to the scratch root into an absolute path, which stays valid when a test
  // changes directory.
  std::string P(const std::string& rel) const { return (root_ / rel).string(); }
  void Write(const std::string& rel, const std::string& text) { WriteFile(P(rel), text); }
  std::string Read(const std::string& rel) { return ReadFile(P(rel)); }
  // Tells a rename from a copy: a renamed file keeps its inode number. If stat fails the result is
  // 0, because st starts out zeroed.
  static ino_t Inode(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_ino;
  }

  ConfigHome home_;
  const fs::path root_ = home_.root();
};

TEST_F(FileRoutinesTest, FileSizeOfReportsEntriesAndMissingOnes) {
  Write("c/FILE.DAT", std::string(70000, 'k'));
  EXPECT_EQ(FileSizeOf(P("c/FILE.DAT")), 70000);
  // Relative names are found because SetUp made c the current directory.
  EXPECT_EQ(FileSizeOf("FILE.DAT"), 70000);
  EXPECT_EQ(FileSizeOf("FILE.DAT."), 70000);  // DOS's trailing full stop
  EXPECT_EQ(FileSizeOf(P("d")), 0);
  EXPECT_EQ(FileSizeOf("NONE.DAT"), -1);
}

TEST_F(FileRoutinesTest, CopyKeepsBytesAndTime) {
  std::string big;
  // With the 61440-byte buffer asked for first, 200000 bytes take three full passes and a fourth
  // of 15680, so the loop and its short last read are both covered.
  for (int i = 0; i < 200000; ++i) big += static_cast<char>(i * 7);
  Write("c/BIG.DAT", big);
  Write("c/EMPTY.DAT", "");
  // About 400 days back, so the time of the copying itself cannot be mistaken for the kept one.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
  fs::last_write_time(root_ / "c/EMPTY.DAT", old);
  fs::last_write_time(root_ / "c/BIG.DAT", old);

  EXPECT_EQ(CopyFileKeepTime(P("c/BIG.DAT"), P("d/BIG.DAT")), 0);
  EXPECT_EQ(Read("d/BIG.DAT"), big);
  EXPECT_EQ(fs::last_write_time(root_ / "d/BIG.DAT"), old);

  // With no data to transfer, the target must still be created and given the old time.
  EXPECT_EQ(CopyFileKeepTime(P("c/EMPTY.DAT"), P("d/EMPTY.DAT")), 0);
  EXPECT_EQ(fs::file_size(root_ / "d/EMPTY.DAT"), 0u);
  EXPECT_EQ(fs::last_write_time(root_ / "d/EMPTY.DAT"), old);

  // An existing target is truncated.
  Write("d/SHORT.DAT", std::string(100, 'x'));
  EXPECT_EQ(CopyFileKeepTime(P("c/EMPTY.DAT"), P("d/SHORT.DAT")), 0);
  EXPECT_EQ(Read("d/SHORT.DAT"), "");
}

TEST_F(FileRoutinesTest, CopyFailuresReturnTheirMessageIds) {
  Write("c/A.DAT", "data");
  EXPECT_EQ(CopyFileKeepTime(P("c/NONE.DAT"), P("d/X.DAT")), string_ids::kOpenFailed);
  EXPECT_EQ(CopyFileKeepTime(P("c/A.DAT"), P("d/NO/DIR/X.DAT")), string_ids::kCreateFailed);
  // Copying a file onto itself would empty it; it is refused instead.
  EXPECT_EQ(CopyFileKeepTime(P("c/A.DAT"), "A.DAT"), string_ids::kCreateFailed);
  EXPECT_EQ(Read("c/A.DAT"), "data");

  // Not even the smallest transfer buffer: nothing is opened or created.
  const TransferAllocator none = {[](size_t) -> void* { return nullptr; }, [](void*) {}};
  // The former allocator is kept and put back below; otherwise later copies in this process would
  // fail for want of memory too.
  const TransferAllocator old = SetTransferAllocator(&none);
  EXPECT_EQ(CopyFileKeepTime(P("c/A.DAT"), P("d/X.DAT")), string_ids::kNoMemory);
  SetTransferAllocator(&old);
  EXPECT_FALSE(fs::exists(root_ / "d/X.DAT"));
}

TEST_F(FileRoutinesTest, CopyHalvesTheBufferWhenMemoryIsShort) {
  // Static because the allocator takes plain function pointers, and a lambda that captures cannot
  // become one.
  static std::vector<size_t> asked;
  // A static vector keeps its contents when the test is repeated within one process.
  asked.clear();
  const TransferAllocator small = {[](size_t size) -> void* {
                                     asked.push_back(size);
                                     // Grants nothing above 120 bytes. Halving 61440 nine times
                                     // gives exactly 120, so the tenth request is the first to
                                     // succeed.
                                     return size <= 120 ? malloc(size) : nullptr;
                                   },
                                   free};
  std::string text(1000, 'q');
  // The pattern repeats every 26 bytes, and 120 is no multiple of 26, so a lost or doubled block
  // would shift the text and show up in the comparison.
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i % 26);
  Write("c/A.DAT", text);
  const TransferAllocator old = SetTransferAllocator(&small);
  EXPECT_EQ(CopyFileKeepTime(P("c/A.DAT"), P("d/A.DAT")), 0);
  SetTransferAllocator(&old);
  EXPECT_EQ(Read("d/A.DAT"), text);
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.front(), 61440u);
  EXPECT_EQ(asked.back(), 120u);
}

TEST_F(FileRoutinesTest, MoveRenamesOnOneDriveAndCopiesAcrossDrives) {
  Write("c/A.TMP", "payload");
  const ino_t inode = Inode(P("c/A.TMP"));
  EXPECT_EQ(MoveFile(P("c/A.TMP"), P("c/B.DAT")), 0);
  EXPECT_EQ(Inode(P("c/B.DAT")), inode);  // renamed, not copied
  EXPECT_FALSE(fs::exists(root_ / "c/A.TMP"));

  // Across drives a read-only source is copied, then deleted.
  fs::permissions(root_ / "c/B.DAT", fs::perms(0444));
  EXPECT_EQ(MoveFile(P("c/B.DAT"), P("d/A.DAT")), 0);
  EXPECT_EQ(Read("d/A.DAT"), "payload");
  EXPECT_NE(Inode(P("d/A.DAT")), inode);
  EXPECT_FALSE(fs::exists(root_ / "c/B.DAT"));

  // A failed copy keeps the source.
  EXPECT_EQ(MoveFile(P("d/A.DAT"), P("c/NO/DIR/A.DAT")), string_ids::kCreateFailed);
  EXPECT_TRUE(fs::exists(root_ / "d/A.DAT"));
  // Both names are on C:, and here a missing source gives -1, not one of the message ids.
  EXPECT_EQ(MoveFile(P("c/NONE"), P("c/OTHER")), -1);
}

TEST_F(FileRoutinesTest, MoveWithinADriveCopiesBetweenTwoFileSystems) {
  // One drive for the whole tree, while /dev/shm is a file system of its own.
  struct stat shm {
  }, tmp{};
  // The test needs two different devices; where /dev/shm is absent or shares the device of the
  // scratch tree, it is skipped.
  if (stat("/dev/shm", &shm) != 0 || stat(root_.c_str(), &tmp) != 0 || shm.st_dev == tmp.st_dev) {
    GTEST_SKIP() << "no second file system at /dev/shm";
  }
  // A single drive rooted at "/" covers both paths, so by drive letter this is a move within one
  // drive. A rename cannot cross file systems, so the move must fall back to copying.
  InstallDriveTable(std::make_unique<FakeDriveTable>(
      std::vector<FakeDriveTable::Entry>{{{'C', "/", kDriveFixed}, 1 << 20}}));
  // A writable array, since mkstemp puts the chosen name in place of the X's.
  char pattern[] = "/dev/shm/file_routines_move_XXXXXX";
  const int fd = mkstemp(pattern);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, "moved", 5), 5);
  close(fd);
  EXPECT_EQ(MoveFile(pattern, P("c/MOVED.DAT")), 0);
  EXPECT_EQ(Read("c/MOVED.DAT"), "moved");
  EXPECT_FALSE(fs::exists(pattern));
  // Clears up after a failed move; when the file is already gone this does nothing.
  fs::remove(pattern);
}

// The result codes seen here are 0 for deleted, 1 for a missing file, 2 for a read-only file
// without leave to delete it, and 4 for a directory. The second argument gives that leave.
TEST_F(FileRoutinesTest, DeleteFileCheckedCodesAndTheDirectoryKept) {
  Write("d/RO.DAT", "x");
  fs::permissions(root_ / "d/RO.DAT", fs::perms(0444));
  Write("d/RW.DAT", "x");
  fs::create_directories(root_ / "c/sub");
  // A subdirectory, so that coming back merely to the top of C: would be noticed.
  fs::current_path(root_ / "c/sub");

  EXPECT_EQ(DeleteFileChecked(P("d/NONE.DAT"), false), 1);
  EXPECT_EQ(DeleteFileChecked(P("d/RO.DAT"), false), 2);
  EXPECT_TRUE(fs::exists(root_ / "d/RO.DAT"));
  EXPECT_EQ(DeleteFileChecked(P("d/RO.DAT"), true), 0);
  EXPECT_FALSE(fs::exists(root_ / "d/RO.DAT"));
  // A drive-prefixed path changes drive for the deletion, then comes back.
  EXPECT_EQ(DeleteFileChecked("D:\\RW.DAT", false), 0);
  EXPECT_FALSE(fs::exists(root_ / "d/RW.DAT"));
  EXPECT_EQ(fs::current_path(), root_ / "c/sub");
  EXPECT_EQ(DeleteFileChecked(P("d"), true), 4);  // a directory is no file

  // A refusal on another drive comes back to the directory too.
  Write("d/RO2.DAT", "x");
  fs::permissions(root_ / "d/RO2.DAT", fs::perms(0444));
  EXPECT_EQ(DeleteFileChecked("D:\\RO2.DAT", false), 2);
  EXPECT_EQ(fs::current_path(), root_ / "c/sub");
  EXPECT_TRUE(fs::exists(root_ / "d/RO2.DAT"));
}

// Records the questions and answers them as told.
class ScriptedPrompt : public OverwritePrompt {
 public:
  // Notes the id of the message and lets the caller carry on.
  bool ShowSkipped(int stringId) override {
    shown.push_back(stringId);
    return true;
  }
  int AskOverwrite(const std::string& name) override {
    asked.push_back(name);
    return answer;
  }
  // Stays in force until a test changes it: 0 replaces the file, 1 skips it, 2 replaces it and
  // ends the questions, and a negative value makes the creation fail.
  int answer = 0;
  std::vector<int> shown;
  std::vector<std::string> asked;
};

// Creates files below c/ under rules that each test adjusts through question_, prompt_ and rules_.
class OutputFileTest : public FileRoutinesTest {
 protected:
  // Creates the file and installs "new" in it, as a decryption does.
  int Create(const std::string& name) {
    PendingOutput output;
    // A negative result is a code such as kOutputSkipped or kOutputFailed, and then there is
    // nothing to write, install or close. The data goes in before InstallOutputFile, which needs
    // the descriptor still open.
    int fd = CreateOutputFile(P("c/"), name, rules_, output);
    if (fd >= 0) {
      EXPECT_EQ(write(fd, "new", 3), 3);
      EXPECT_EQ(InstallOutputFile(output, fd), 0);
      close(fd);
    }
    // The descriptor is closed by now, so callers may only compare the number.
    return fd;
  }
  bool question_ = true;
  ScriptedPrompt prompt_;
  // Holds pointers to question_ and prompt_, so a change on either side is seen by the other: the
  // test can turn questions off, and an "Alle" answer shows up in question_.
  OutputFileRules rules_{&question_, "/proc/self/exe", {}, &prompt_};
};

TEST_F(OutputFileTest, MissingDirectoriesAreMadeAndEscapingNamesRefused) {
  EXPECT_GE(Create("SUB1/SUB2/FILE.TXT"), 0);
  EXPECT_TRUE(fs::is_regular_file(root_ / "c/SUB1/SUB2/FILE.TXT"));
  struct Case {
    const char* name;
  } refused[] = {
      {"/SUB1/FILE.TXT"}, {"../ESCAPE.TXT"}, {"SUB1/../../ESCAPE.TXT"}, {"C:FILE.TXT"}, {""}};
  // In order: an absolute name, a climb out of the directory, a climb hidden behind SUB1 (which
  // exists by now), a drive prefix and an empty name.
  for (const Case& c : refused) EXPECT_EQ(Create(c.name), kOutputFailed) << c.name;
  EXPECT_FALSE(fs::exists(root_ / "ESCAPE.TXT"));
  // A file standing where a directory is needed, a link leading out of the
  // tree, and an entry that no file may replace.
  Write("c/PLAIN", "x");
  EXPECT_EQ(Create("PLAIN/FILE.TXT"), kOutputFailed);
  fs::create_directory_symlink(root_ / "d", root_ / "c/LINK");
  EXPECT_EQ(Create("LINK/FILE.TXT"), kOutputFailed);
  EXPECT_FALSE(fs::exists(root_ / "d/FILE.TXT"));
  // With questions off, an existing file would be replaced unasked, so the next refusals come from
  // the entries themselves: SUB1 is a directory and RO.TXT is read-only.
  question_ = false;
  EXPECT_EQ(Create("SUB1"), kOutputFailed);
  Write("c/RO.TXT", "ro");
  fs::permissions(root_ / "c/RO.TXT", fs::perms::owner_read);
  EXPECT_EQ(Create("RO.TXT"), kOutputFailed);
  EXPECT_EQ(Read("c/RO.TXT"), "ro");
  EXPECT_TRUE(prompt_.asked.empty());
}

TEST_F(OutputFileTest, AnExistingFileIsReplacedOnlyAsAnswered) {
  Write("c/A.TXT", "old");
  prompt_.answer = 1;  // "Nein"
  EXPECT_EQ(Create("A.TXT"), kOutputSkipped);
  EXPECT_EQ(Read("c/A.TXT"), "old");
  prompt_.answer = 0;  // "Ja"
  EXPECT_GE(Create("A.TXT"), 0);
  EXPECT_EQ(Read("c/A.TXT"), "new");
  EXPECT_TRUE(question_);

  // Puts the old text back, as the "Ja" round has just replaced it.
  Write("c/A.TXT", "old");
  prompt_.answer = 2;  // "Alle": no more questions
  EXPECT_GE(Create("A.TXT"), 0);
  EXPECT_FALSE(question_);
  Write("c/B.TXT", "old");
  EXPECT_GE(Create("B.TXT"), 0);
  EXPECT_EQ(Read("c/B.TXT"), "new");
  // One question for each of the three answers, with the name as it was passed in; B.TXT was
  // replaced without one.
  EXPECT_EQ(prompt_.asked, (std::vector<std::string>{"A.TXT", "A.TXT", "A.TXT"}));

  prompt_.answer = -1;  // a text that cannot be loaded
  // Questions must be on again, or the scripted answer would not be fetched at all.
  question_ = true;
  EXPECT_EQ(Create("B.TXT"), kOutputFailed);
}

TEST_F(OutputFileTest, TheProgramAndTheArchiveBeingReadAreNeverReplaced) {
  Write("c/IN.KX3", "archive");
  Write("c/KVX32", "program");
  // Both names point at files already standing in the output directory, so creating them would
  // overwrite the archive or the program.
  rules_.archivePath = root_ / "c/IN.KX3";
  rules_.programPath = root_ / "c/KVX32";
  EXPECT_EQ(Create("IN.KX3"), kOutputSkipped);
  EXPECT_EQ(Create("KVX32"), kOutputSkipped);
  question_ = false;  // not even after "Alle"
  EXPECT_EQ(Create("IN.KX3"), kOutputSkipped);
  EXPECT_EQ(Read("c/IN.KX3"), "archive");
  EXPECT_EQ(Read("c/KVX32"), "program");
  // One message for each refused creation, in the order of the three calls above.
  EXPECT_EQ(prompt_.shown,
            (std::vector<int>{string_ids::kArchiveSkipped, string_ids::kProgramSkipped,
                              string_ids::kArchiveSkipped}));
  // The protection comes before the overwrite question, so the user is not offered a choice.
  EXPECT_TRUE(prompt_.asked.empty());
}

}  // namespace
