/*
 * Checks how mount points become lettered drives, and how paths and the working directory relate
 * to them. The first tests parse mount text and look at the host's own table. The FakeDrivesTest
 * cases install a table of nested drives instead, so the free functions for drive types, free
 * space and path resolution give known answers. Both that table and the working directory are
 * process-wide state, so the fixture sets them up before each case and puts the directory back
 * afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/drives/drive_paths.h"
#include "platform/drives/drive_table.h"
#include "platform/drives/mount_table.h"
#include "tests/support/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

// Ten mounts give six drives: proc, /run/user/1000 and cgroup2 get no letter, and the two mounts
// on /home share one. Letters follow the order of the lines, so a skipped line leaves no gap. The
// tmpfs on /tmp does count, so the file system type alone does not decide.
TEST(MountInfoTest, UserFileSystemsBecomeDrivesInMountOrder) {
  const std::string info =
      "22 28 0:21 / /proc rw - proc proc rw\n"
      "28 1 254:0 / / rw,relatime - ext4 /dev/vda rw\n"
      "30 28 8:17 / /mnt/usb\\040stick rw shared:5 - vfat /dev/sdb1 rw\n"
      "31 28 0:40 / /run/user/1000 rw - tmpfs tmpfs rw\n"
      "32 28 0:41 / /tmp rw - tmpfs tmpfs rw\n"
      "33 28 0:42 / /srv/share rw - nfs4 host:/share rw\n"
      "34 28 8:33 / /media/cd rw - ext4 /dev/sdc1 rw\n"
      "35 28 8:2 / /home rw - xfs /dev/sda2 rw\n"
      "36 28 8:3 / /home rw - btrfs /dev/sda3 rw\n"
      "37 28 0:43 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n";
  // Receives the major:minor field and says yes for the USB stick alone. /media/cd (8:33) gets a
  // no here and is still expected to be removable.
  auto removable = [](const std::string& device) { return device == "8:17"; };
  auto drives = DrivesFromMountInfo(info, removable);

  // The \040 in the mount text is an octal escape for a space, hence "/mnt/usb stick".
  struct Expected {
    char letter;
    const char* mount;
    int type;
  } expected[] = {{'C', "/", kDriveFixed},
                  {'D', "/mnt/usb stick", kDriveRemovable},
                  {'E', "/tmp", kDriveFixed},
                  {'F', "/srv/share", kDriveRemote},
                  {'G', "/media/cd", kDriveRemovable},
                  {'H', "/home", kDriveFixed}};
  // Must be an ASSERT: with more drives than expected rows, the loop would read past the array.
  ASSERT_EQ(drives.size(), std::size(expected));
  for (size_t i = 0; i < drives.size(); ++i) {
    EXPECT_EQ(drives[i].letter, expected[i].letter);
    EXPECT_EQ(drives[i].mountPoint, fs::path(expected[i].mount));
    EXPECT_EQ(drives[i].type, expected[i].type) << drives[i].letter;
  }
}

TEST(MountInfoTest, TheSystemTableStartsWithTheRootAsC) {
  auto drives = MakeSystemDriveTable()->Drives();
  ASSERT_FALSE(drives.empty());
  EXPECT_EQ(drives[0].letter, 'C');
  EXPECT_EQ(drives[0].mountPoint, fs::path("/"));
  // Letters run on without gaps, so index 1 is D and index 2 is E.
  for (size_t i = 1; i < drives.size(); ++i) EXPECT_EQ(drives[i].letter, 'C' + i);
  // The figure itself is the host's; a full disk has 0 bytes free.
  EXPECT_GE(MakeSystemDriveTable()->FreeBytes(drives[0]).value_or(-1), 0);
  ScratchDir dir;
  EXPECT_EQ(MakeSystemDriveTable()->FreeBytes({'Z', dir / "none", kDriveFixed}), std::nullopt);
}

// A fake table of three nested drives inside a temporary directory.
class FakeDrivesTest : public ::testing::Test {
 protected:
  // The mount points must exist on disk because the tests really change into them.
  void SetUp() override {
    fs::create_directories(root_ / "d" / "e" / "sub");
    fs::create_directories(root_ / "d" / "work");
    start_ = fs::current_path();
    // Widened before the shift, since 5 << 40 does not fit in an int.
    const int64_t fiveTiB = int64_t{5} << 40;
    InstallDriveTable(std::make_unique<FakeDriveTable>(std::vector<FakeDriveTable::Entry>{
        {{'C', "/", kDriveFixed}, 1000},
        {{'D', root_ / "d", kDriveRemovable}, fiveTiB},
        {{'E', root_ / "d" / "e", kDriveRemote}, std::nullopt}}));
  }
  void TearDown() override {
    // Runs before the members are destroyed, so the process has left the scratch directory by the
    // time dir_ goes.
    InstallDriveTable(nullptr);
    fs::current_path(start_);
  }
  ScratchDir dir_;
  // Canonical, so that mount points compare equal to paths whose symlinks have been resolved. It
  // reads dir_ and so must be declared after it.
  const fs::path root_ = fs::canonical(dir_.path());
  fs::path start_;
};

// Every path here lies under C's "/", and those in d/e under D as well, so the longest match has
// to win. The ".." case climbs from e/sub to d and ends in d/work, hence D. A file that does not
// exist yet still has a drive.
TEST_F(FakeDrivesTest, TheDriveOfAPathIsTheLongestMountPrefix) {
  struct Case {
    fs::path path;
    char letter;
  } cases[] = {
      {"/usr/bin", 'C'},
      {root_ / "d", 'D'},
      {root_ / "d" / "work" / "not-yet.txt", 'D'},
      {root_ / "d" / "e", 'E'},
      {root_ / "d" / "e" / "sub" / ".." / ".." / "work", 'D'},
      {root_ / "dx", 'C'},  // a name that merely starts like a mount point
  };
  for (const Case& c : cases) {
    auto drive = DriveOfPath(c.path);
    ASSERT_TRUE(drive) << c.path;
    EXPECT_EQ(drive->letter, c.letter) << c.path;
  }
  // As plain text root_/link lies on C; E comes out only if the symlink is followed.
  fs::create_directory_symlink(root_ / "d" / "e", root_ / "link");
  EXPECT_EQ(DriveOfPath(root_ / "link" / "sub")->letter, 'E');
}

TEST_F(FakeDrivesTest, TypesAndSixtyFourBitFreeSpace) {
  // Drives are counted from A = 0, so 2 is C and 26 is one past Z.
  EXPECT_EQ(GetDriveType(0), kDriveUnknown);  // no diskette drive A:
  EXPECT_EQ(GetDriveType(2), kDriveFixed);
  EXPECT_EQ(GetDriveType(3), kDriveRemovable);
  EXPECT_EQ(GetDriveType(4), kDriveRemote);
  EXPECT_EQ(GetDriveType(26), kDriveUnknown);
  EXPECT_EQ(FreeBytesOnDrive('d'), int64_t{5} << 40);
  // -1 stands both for a drive whose free space is unknown (E) and for a letter with no drive (Q).
  EXPECT_EQ(FreeBytesOnDrive('E'), -1);
  EXPECT_EQ(FreeBytesOnDrive('Q'), -1);
}

TEST_F(FakeDrivesTest, ADriveChangeReturnsToTheDirectoryLastUsedOnIt) {
  ASSERT_TRUE(SetCurrentDrive('D'));
  EXPECT_EQ(fs::current_path(), root_ / "d");
  EXPECT_EQ(CurrentDriveLetter(), 'D');
  // This makes d/work the directory remembered for D, which the later change back to 'd' must
  // find.
  ASSERT_TRUE(ChangeCurrentDirectory(root_ / "d" / "work"));
  ASSERT_TRUE(SetCurrentDrive('C'));
  EXPECT_EQ(CurrentDriveLetter(), 'C');
  ASSERT_TRUE(SetCurrentDrive('d'));
  EXPECT_EQ(fs::current_path(), root_ / "d" / "work");

  // A remembered directory that has gone sends the change to the mount point.
  ASSERT_TRUE(SetCurrentDrive('C'));
  fs::remove(root_ / "d" / "work");
  ASSERT_TRUE(SetCurrentDrive('D'));
  EXPECT_EQ(fs::current_path(), root_ / "d");
  EXPECT_FALSE(SetCurrentDrive('Q'));
  EXPECT_FALSE(ChangeCurrentDirectory(root_ / "missing"));
}

TEST_F(FakeDrivesTest, DrivePrefixedPathsResolveOnTheirDrive) {
  // Visiting e/sub and then leaving for root_, which is on C, leaves e/sub remembered for E. "E:"
  // and "e:x.txt" resolve against it, although E is not the current drive.
  ASSERT_TRUE(ChangeCurrentDirectory(root_ / "d" / "e" / "sub"));
  ASSERT_TRUE(ChangeCurrentDirectory(root_));
  EXPECT_EQ(*ResolveDrivePath("E:"), root_ / "d" / "e" / "sub");
  EXPECT_EQ(*ResolveDrivePath("e:x.txt"), root_ / "d" / "e" / "sub" / "x.txt");
  // A separator after the colon starts at the mount point, not at the remembered directory.
  EXPECT_EQ(*ResolveDrivePath("D:\\work\\a.kx3"), root_ / "d" / "work" / "a.kx3");
  EXPECT_EQ(*ResolveDrivePath("D:/"), root_ / "d");
  EXPECT_EQ(*ResolveDrivePath("plain/name"), fs::path("plain/name"));
  EXPECT_FALSE(ResolveDrivePath("Q:\\x"));
  EXPECT_EQ(DrivePrefix("d:x"), 'D');
  EXPECT_FALSE(DrivePrefix("1:x"));
}

}  // namespace
