#include <gtest/gtest.h>

#include <string>

#include "base/ascii_case.h"
#include "base/dotted_name.h"

namespace {

TEST(AsciiCase, UpperCasesTheLettersAToZOnly) {
  EXPECT_EQ(UpperCaseAscii(std::string_view("readme.txt")), "README.TXT");
  // Bytes outside a to z, those of the DOS character set above 0x7F
  // included, stay as they are.
  EXPECT_EQ(UpperCaseAscii(std::string_view("\x84[{@`z~")), "\x84[{@`Z~");
  char text[] = "a1b\xe4";
  UpperCaseAscii(text);
  EXPECT_STREQ(text, "A1B\xe4");
  EXPECT_TRUE(SameTextIgnoringCase("Disketten", "DISKETTEN"));
  EXPECT_FALSE(SameTextIgnoringCase("Disk", "Disks"));
  EXPECT_FALSE(SameTextIgnoringCase("\xe4", "\xc4"));
}

struct DottedCase {
  const char* mask;
  const char* name;
  bool plainOrDotted;  // MatchMaskOrDotted
};

constexpr DottedCase kDottedCases[] = {
    {"*.*", "README", true},  // only as "README."
    {"*.*", "README.TXT", true}, {"*", "README", true},
    {"README", "README", true},  // as it is
    {"README.", "README", true}, {"*.", "README.TXT", false},
    {"*.", "A.B.", true},        {"*E", "README", true},
    {"*E", "README.TXE", true},  {"*.TXT", "README", false},
};

TEST(DottedName, NameWithoutFullStopAlsoMatchesWithOneAppended) {
  EXPECT_EQ(DottedName("README"), "README.");
  EXPECT_EQ(DottedName("README.TXT"), "README.TXT");
  EXPECT_EQ(DottedName("A.B."), "A.B.");
  EXPECT_EQ(DottedName(""), ".");
  for (const DottedCase& c : kDottedCases) {
    EXPECT_EQ(MatchMaskOrDotted(c.mask, c.name), c.plainOrDotted) << c.mask << " " << c.name;
  }
}

}  // namespace
