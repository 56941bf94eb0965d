/*
 * Exercises free space, directory changes and the write test on invented drives. SetUp installs a
 * FakeDriveTable that maps C to F onto directories of a scratch tree, each with its own type and
 * free space. The routines look drives up there but change the real current directory, which many
 * checks therefore compare. Steps inside a test build on each other, since each starts where the
 * last one left the process.
 */
#include "kvx32/base/drive_routines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/drives/drive_table.h"
#include "tests/support/config_home.h"

namespace fs = std::filesystem;

namespace {

class DriveRoutinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // F: is mapped to f/gone, which is not created here: the drive is listed and has space, but
    // cannot be entered.
    for (const char* d : {"c", "d/DATEN", "e", "f"}) fs::create_directories(root_ / d);
    fs::current_path(root_ / "c");
    // Eight TiB is 2 to the power 43, too large for a 32-bit result.
    const int64_t eightTiB = int64_t{8} << 40;
    InstallDriveTable(std::make_unique<FakeDriveTable>(
        std::vector<FakeDriveTable::Entry>{{{'C', root_ / "c", kDriveFixed}, eightTiB},
                                           {{'D', root_ / "d", kDriveRemovable}, 0},
                                           {{'E', root_ / "e", kDriveRemote}, std::nullopt},
                                           {{'F', root_ / "f" / "gone", kDriveRemovable}, 1}}));
  }
  // Takes the fake table out again, so that it does not outlast its test.
  void TearDown() override { InstallDriveTable(nullptr); }
  ConfigHome home_;
  const fs::path root_ = home_.root();
};

TEST_F(DriveRoutinesTest, FreeSpaceIsSixtyFourBitAndFullMeansNoneOrUnknown) {
  EXPECT_EQ(FreeDiskSpace(3), int64_t{8} << 40);  // C: = 3 (1 = A)
  EXPECT_EQ(FreeDiskSpace(0), int64_t{8} << 40);  // the current drive
  EXPECT_EQ(FreeDiskSpace(4), 0);
  EXPECT_EQ(FreeDiskSpace(5), -1);
  EXPECT_EQ(FreeDiskSpace(1), -1);  // no A:
  EXPECT_EQ(FreeDiskSpace(27), -1);
  // One free byte on F: is enough not to be full. E: reports no figure and Q: is not in the table,
  // and both count as full.
  struct Case {
    char letter;
    bool full;
  } cases[] = {{'C', false}, {'c', false}, {'D', true}, {'E', true}, {'F', false}, {'Q', true}};
  for (const Case& c : cases) EXPECT_EQ(IsDriveFull(c.letter), c.full) << c.letter;
}

TEST_F(DriveRoutinesTest, ChangeDirectoryWithAndWithoutADrive) {
  EXPECT_EQ(ChangeDirectory("D:\\DATEN\\"), 0);
  EXPECT_EQ(fs::current_path(), root_ / "d" / "DATEN");
  EXPECT_EQ(ChangeDirectory((root_ / "c").string() + "/"), 0);
  EXPECT_EQ(fs::current_path(), root_ / "c");
  EXPECT_EQ(ChangeDirectory("d:"), 0);  // back to D:'s own directory
  EXPECT_EQ(fs::current_path(), root_ / "d" / "DATEN");

  // The drive change stays when the directory change fails.
  ASSERT_EQ(ChangeDirectory((root_ / "c").string()), 0);
  EXPECT_EQ(ChangeDirectory("E:\\MISSING"), 1);
  EXPECT_EQ(fs::current_path(), root_ / "e");
  // An unknown drive fails before anything moves, so the directory is still E:'s from the step
  // before.
  EXPECT_EQ(ChangeDirectory("Q:\\"), 1);
  EXPECT_EQ(ChangeDirectory((root_ / "nowhere").string()), 1);
  EXPECT_EQ(fs::current_path(), root_ / "e");
}

TEST_F(DriveRoutinesTest, DriveWriteTestByType) {
  // Only removable, fixed and remote drives are candidates.
  for (int type : {0, 1, 5}) EXPECT_EQ(DriveWriteTest(2, type), 0) << type;
  // Drives count from 0 here, so 3 is D:, whereas FreeDiskSpace above counts from 1 and takes 4
  // for D:.
  EXPECT_EQ(DriveWriteTest(3, kDriveRemovable), 1);
  EXPECT_EQ(fs::current_path(), root_ / "d");
  // DATEN from SetUp is the one entry, so the test left nothing behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "d"), fs::directory_iterator()), 1);

  // The scratch file leaves a user's file of that name alone and goes again.
  std::ofstream(root_ / "e" / "~~toto") << "mine";
  EXPECT_EQ(DriveWriteTest(4, kDriveRemote), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "e"), fs::directory_iterator()), 1);
  std::ifstream kept(root_ / "e" / "~~toto");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "mine");

  EXPECT_EQ(DriveWriteTest(2, kDriveFixed), 1);
  EXPECT_EQ(fs::current_path(), root_ / "c");
  // A drive that cannot be made current.
  EXPECT_EQ(DriveWriteTest(5, kDriveRemovable), 0);
  // Drive 16 is Q:, which the table does not list.
  EXPECT_EQ(DriveWriteTest(16, kDriveFixed), 0);
}

}  // namespace
