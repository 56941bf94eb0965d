// The temporary drive: the scan's early stop, the best and previous best
// drive, and which of them takes a temporary copy for an output.
#include "kvx32/base/temp_drive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/drives/drive_table.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
constexpr std::int64_t kMiB = std::int64_t{1} << 20;

class TempDriveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"c", "d"}) fs::create_directories(scratch_ / name);
    fs::current_path(scratch_.path());
  }
  void TearDown() override { InstallDriveTable(nullptr); }

  // Installs two fixed drives whose free space is given in bytes and whose roots are directories
  // in the scratch area. The results number them by letter: C is 3 and D is 4.
  void Drives(std::int64_t c, std::int64_t d) {
    std::vector<FakeDriveTable::Entry> entries = {{{'C', scratch_ / "c", kDriveFixed}, c},
                                                  {{'D', scratch_ / "d", kDriveFixed}, d}};
    InstallDriveTable(std::make_unique<FakeDriveTable>(entries));
  }

  ScratchDir scratch_;
};

TEST_F(TempDriveTest, TheScanStopsAtTheFirstDriveWithThreeTimesTheWork) {
  // Three times the work is 30 MiB, which C already offers, so the larger D is never considered
  // and no previous best is recorded.
  Drives(100 * kMiB, 300 * kMiB);
  TempDriveInfo info;
  ChooseTempDrive(info, 10 * kMiB);
  EXPECT_EQ(info.bestDrive, 3);
  EXPECT_EQ(info.bestFree, 100 * kMiB);
  EXPECT_EQ(info.previousFree, 0);
  EXPECT_EQ(fs::current_path(), fs::path(scratch_.path())) << "the current directory is kept";
}

TEST_F(TempDriveTest, WithoutSuchADriveTheMostFreeWinsAndTheOutputDecides) {
  // Neither drive has 3 * 60 = 180 MiB, so the scan goes on to the end: C leads with 80 until D
  // with 100 displaces it and C becomes the previous best.
  Drives(80 * kMiB, 100 * kMiB);
  TempDriveInfo info;
  ChooseTempDrive(info, 60 * kMiB);
  EXPECT_EQ(info.bestDrive, 4);
  EXPECT_EQ(info.previousBestDrive, 3);
  EXPECT_EQ(info.previousFree, 80 * kMiB);
  // On D: the best drive would need twice the size: C: takes the copy.
  EXPECT_EQ(CheckTempSpace(60 * kMiB, scratch_ / "d/OUT.KX3", info), 1);
  // With the output on C, D has to hold only the copy, 60 of its 100 MiB, so the result is 0 for
  // the best drive.
  EXPECT_EQ(CheckTempSpace(60 * kMiB, scratch_ / "c/OUT.KX3", info), 0);
  // D would need 180 MiB for copy and output, and C with 80 cannot hold 90, so neither will do.
  EXPECT_EQ(CheckTempSpace(90 * kMiB, scratch_ / "d/OUT.KX3", info), -1);
  EXPECT_EQ(CheckTempSpace(101 * kMiB, scratch_ / "c/OUT.KX3", info), -1);
  EXPECT_EQ(TempDirectoryOnDrive(info.bestDrive), (scratch_ / "d"));
}

TEST_F(TempDriveTest, SizesBeyondThirtyTwoBitsAreCompared) {
  // All sizes are multiples of 2^40, so their low 32 bits are zero and a comparison cut to 32 bits
  // would find them all equal. D wins because 20 exceeds 3 * 4 while 5 does not.
  const std::int64_t tera = std::int64_t{1} << 40;
  Drives(5 * tera, 20 * tera);
  TempDriveInfo info;
  ChooseTempDrive(info, 4 * tera);
  EXPECT_EQ(info.bestDrive, 4);
  EXPECT_EQ(CheckTempSpace(4 * tera, scratch_ / "c/OUT.KX3", info), 0);
}

}  // namespace
