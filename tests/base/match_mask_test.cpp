#include "base/match_mask.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct MaskCase {
  const char* mask;
  const char* name;
  bool match;
};

constexpr MaskCase kCases[] = {
    {"*", "", true},
    {"*", "README", true},
    {"", "", true},
    {"", "A", false},
    {"*.*", "README", false},
    {"*.*", "README.", true},
    {"A*", "A", true},
    {"A**", "A", false},
    {"A**", "AB", true},
    {"**", "", false},
    {"A*?", "A", false},
    {"*.BA?", "X.BAK", true},
    {"*.BA?", "X.BA", false},
    {"[ABC][DEF][!X]22???.?", "AD122XYZ.C", true},
    {"[ABC][DEF][!X]22???.?", "ADX22XYZ.C", false},
    {"[ABC][DEF][!X]22???.?", "AD122XYZ.CC", false},
    {"[Z-A]", "M", true},
    {"[A-Z]", "M", true},
    {"[Z-A]", "a", false},
    {"[]A]", "A", false},
    {"[]A]", "]", false},
    {"[!]", "A", false},
    {"[^]", "A", false},
    {"[^A]", "B", true},
    {"[^A]", "A", false},
    {"[\\]A]", "]", true},
    {"[\\]A]", "A", true},
    {"[-A]", "-", true},
    {"[A!]", "!", true},
    {"[A-", "A", false},
    {"[A-]", "A", false},
    {"[AB", "A", false},
    {"[!AB", "C", false},
    {"[A-\\", "A", false},
    {"[A-\\C]", "B", true},
    {"A\\", "A", false},
    {"A\\", "A\\", false},
    {"\\*", "*", true},
    {"\\*", "A", false},
    {"\\*", "", false},
    {"A\\B", "AB", true},
    {"\\\\", "\\", true},
    {"*X*", "AXBXC", true},
    {"*.TXT", "A.TXT.TXT", true},
    {"*.TXT", "A.TXT.TX", false},
    {"*[AB]", "XXB", true},
    {"*[AB", "XXB", false},
    // Malformation after an early literal mismatch is never reached.
    {"B[", "A", false},
    {"A?C", "ABC", true},
    {"A?C", "AC", false},
    // Literals compare byte for byte; upper-casing is the callers' job.
    {"a", "A", false},
    {"A", "a", false},
    {"readme.txt", "README.TXT", false},
    {"*.txt", "X.TXT", false},
    {"\\a", "A", false},
    {"[a]", "A", false},
};

TEST(MatchMask, Table) {
  for (const MaskCase& c : kCases) {
    EXPECT_EQ(MatchMask(c.mask, c.name), c.match)
        << "mask \"" << c.mask << "\" name \"" << c.name << "\"";
  }
}

// A range from "A" to 0x9A covers 0x9A..0xFF and 0x00..0x41 in signed order.
TEST(MatchMask, SignedRange) {
  const std::string mask = std::string("[A-") + '\x9A' + "]";
  EXPECT_FALSE(MatchMask(mask.c_str(), "B"));
  EXPECT_TRUE(MatchMask(mask.c_str(), "\xFF"));
  EXPECT_TRUE(MatchMask(mask.c_str(), "0"));
  EXPECT_TRUE(MatchMask(mask.c_str(), "A"));
  EXPECT_FALSE(MatchMask(mask.c_str(), "\x99"));
}

}  // namespace
