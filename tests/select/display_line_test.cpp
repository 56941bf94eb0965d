/*
 * Checks the text lines that stand for files in a list: a shown name cut to a width, the size,
 * then a tab and the full path. Lines are built with DisplayLine and read back with LinePath and
 * LineSize, so the tests fix the layout both directions depend on. The shortening and width
 * functions are tested alone first.
 */
#include "select/display_line.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ShortenPath, ReplacesMiddleComponentsUntilShorterThanWidth) {
  // The 36 characters drop to 32 when LEVEL2 becomes "..", and to 28 when LEVEL3 does; replacement
  // goes from left to right and stops there.
  EXPECT_EQ(ShortenPath("LEVEL1/LEVEL2/LEVEL3/LEVEL4/DATA.TXT", 30),
            "LEVEL1/../../LEVEL4/DATA.TXT");
  const std::string exactly41 = "DIRECTORY1/DIRECTORY2/DIRECTORY3/FILE.TXT";
  ASSERT_EQ(exactly41.size(), 41u);
  EXPECT_EQ(ShortenPath(exactly41, 41), exactly41);
  // One character over the width: 42 characters become 34 after a single replacement.
  const std::string shortened = ShortenPath(exactly41 + "X", 41);
  EXPECT_EQ(shortened, "DIRECTORY1/../DIRECTORY3/FILE.TXTX");
  EXPECT_LT(shortened.size(), 41u);
}

TEST(ShortenPath, NeverReplacesTheFileName) {
  const std::string longName(50, 'N');
  EXPECT_EQ(ShortenPath(longName, 41), longName) << "one component";
  EXPECT_EQ(ShortenPath("A/" + longName, 41), "A/" + longName) << "nothing in the middle";
  // Every middle component replaced and still too long: the name stays whole.
  EXPECT_EQ(ShortenPath("A/BBBB/CCCC/" + longName, 41), "A/../../" + longName);
  // An absolute path keeps its root.
  EXPECT_EQ(ShortenPath("/home/someone/documents/letters/2024/offer.txt", 30),
            "/../../../../2024/offer.txt");
}

TEST(ShortenPath, CountsCharactersNotBytes) {
  // 41 characters, 45 bytes: shown in full.
  const std::string umlauts =
      "\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f"
      "DIRECTORY/DIRECTORY/DIRECTORY/FILE.TX";
  ASSERT_EQ(ShownWidth(umlauts), 41u);
  EXPECT_EQ(ShortenPath(umlauts, 41), umlauts);
  // Neither byte can begin a valid UTF-8 sequence, so each counts alone: 2 + 1 = 3.
  EXPECT_EQ(ShownWidth("\xff\xfe"
                       "A"),
            3u)
      << "a stray byte is one character";
}

TEST(DisplayLine, ShownPartSizeTabAndFullPath) {
  const std::string line = DisplayLine("SUB/A.TXT", 1234, "/data/SUB/A.TXT");
  // The nine characters of the name are padded with 32 blanks to a column of 41, ahead of the
  // right-aligned size.
  EXPECT_EQ(line,
            std::string("SUB/A.TXT") + std::string(32, ' ') + "     1234    \t/data/SUB/A.TXT");
  EXPECT_EQ(LinePath(line), "/data/SUB/A.TXT");
  std::int64_t size = 0;
  ASSERT_TRUE(LineSize(line, &size));
  EXPECT_EQ(size, 1234);
}

TEST(DisplayLine, SizesAndNamesReadBackWhateverTheyHold) {
  struct Case {
    std::string shown;
    std::int64_t size;
  } cases[] = {
      {"A.TXT", 0},
      {"with blanks 12 in it.txt", 77},
      {std::string(60, 'L'), 5},
      {"big.iso", std::int64_t{1} << 40},  // wider than eight digits, beyond 32 bits
      {"tab\there", 9},
  };
  // The last case has a raw tab in its full path too. Since the shown name carries "^I" instead,
  // the first raw tab in the line is still the separator.
  for (const Case& c : cases) {
    const std::string full = "/start/" + c.shown;
    const std::string line = DisplayLine(c.shown, c.size, full);
    std::int64_t size = -1;
    ASSERT_TRUE(LineSize(line, &size)) << c.shown;
    EXPECT_EQ(size, c.size) << c.shown;
    EXPECT_EQ(LinePath(line), full) << c.shown;
  }
  // The tab of a name shows visibly in front of the full path.
  EXPECT_EQ(DisplayLine("tab\there", 9, "/x").substr(0, 9), "tab^Ihere");
}

TEST(RelativeToStart, CutsTheStartDirectory) {
  EXPECT_EQ(RelativeToStart("/data/SUB/A.TXT", "/data/"), "SUB/A.TXT");
  // A path outside the start directory comes back unchanged.
  EXPECT_EQ(RelativeToStart("/other/A.TXT", "/data/"), "/other/A.TXT");
}

}  // namespace
