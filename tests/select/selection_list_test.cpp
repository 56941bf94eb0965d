/*
 * Tests the list of chosen files that is built from display lines and can be turned back into
 * them. Build takes each path from its line and the size either from the line or from the file on
 * disk, which decides whether missing files count.
 */
#include "select/selection_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "select/display_line.h"
#include "tests/support/file_helpers.h"
#include "tests/support/scratch_dir.h"

namespace {

TEST(SelectionList, BuildsInLineOrderWithSizesFromLineOrFile) {
  ScratchDir dir;
  WriteFile(dir / "A.TXT", "1234567");
  WriteFile(dir / "B.TXT", "12");
  const std::vector<std::string> lines = {
      DisplayLine("B.TXT", 100, dir / "B.TXT"),
      DisplayLine("gone.txt", 5, dir / "gone.txt"),
      DisplayLine("A.TXT", 200, dir / "A.TXT"),
  };
  SelectionList list;
  // Sizes are taken as written, 100 + 5 + 200 = 305, although the real files hold 2 and 7 bytes
  // and one does not exist.
  EXPECT_EQ(list.Build(lines, SelectionList::SizeSource::kLine), 3);
  EXPECT_EQ(list.TotalSize(), 305);
  EXPECT_EQ(list.Entries()[2].path, dir / "A.TXT");

  // A second Build replaces the entries instead of adding to them: B.TXT with 2 bytes and A.TXT
  // with 7 give 9.
  EXPECT_EQ(list.Build(lines, SelectionList::SizeSource::kFile), 2)
      << "the missing file is left out";
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Entries()[0].path, dir / "B.TXT");
  EXPECT_EQ(list.Entries()[0].size, 2);
  EXPECT_EQ(list.TotalSize(), 9);

  EXPECT_EQ(list.Build({}, SelectionList::SizeSource::kFile), 0);
  EXPECT_EQ(list.Count(), 2) << "no lines leave the list as it was";
}

TEST(SelectionList, CountsAndTotalsBeyond32Bits) {
  std::vector<std::string> lines;
  // One size already exceeds a signed 32-bit number, and 40000 of them make 128,849,018,880,000
  // bytes.
  const std::int64_t threeGiB = std::int64_t{3} << 30;
  for (int i = 0; i < 40000; ++i) {
    lines.push_back(DisplayLine("F" + std::to_string(i), threeGiB, "/d/F" + std::to_string(i)));
  }
  SelectionList list;
  EXPECT_EQ(list.Build(lines, SelectionList::SizeSource::kLine), 40000);
  EXPECT_EQ(list.TotalSize(), threeGiB * 40000);
}

TEST(SelectionList, DisplayLinesRelativeOrFull) {
  SelectionList list;
  list.BuildOne("/data/SUB/A.TXT", 42);
  // Only the shown name changes with the flag; the path behind the tab stays full in both forms.
  EXPECT_EQ(list.DisplayLines(true, "/data/"),
            std::vector<std::string>{DisplayLine("SUB/A.TXT", 42, "/data/SUB/A.TXT")});
  EXPECT_EQ(list.DisplayLines(false, "/data/"),
            std::vector<std::string>{DisplayLine("/data/SUB/A.TXT", 42, "/data/SUB/A.TXT")});
}

}  // namespace
