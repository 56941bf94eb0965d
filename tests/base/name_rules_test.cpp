#include <gtest/gtest.h>

#include <string>

#include "base/ascii_case.h"
#include "base/dotted_name.h"
#include "base/visible_name.h"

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

struct VisibleCase {
  std::string_view name;
  const char* shown;
};

// Whatever a terminal or a list would act on shows as text; UTF-8
// characters, bytes of other sets and the bytes of broken sequences stay.
constexpr VisibleCase kVisibleCases[] = {
    {"a\x1b[1mb\r\x7f", "a^[[1mb^M^?"},
    {std::string_view("n\0l", 3), "n^@l"},
    {"\x9b"
     "31m\x85\x9f",
     "<9B>31m<85><9F>"},  // raw C1 bytes
    {"\xc2\x9b"
     "2J\xc2\x80",
     "<C2><9B>2J<C2><80>"},                                // C1 in UTF-8
    {"gpj\xe2\x80\xaetxt.exe", "gpj<E2><80><AE>txt.exe"},  // right-to-left override
    {"\xe2\x80\xaa\xe2\x81\xa6\xe2\x81\xa9", "<E2><80><AA><E2><81><A6><E2><81><A9>"},
    {"\xc3\xa4\xe2\x82\xac\xc4\x80\xe2\x80\xaf", "\xc3\xa4\xe2\x82\xac\xc4\x80\xe2\x80\xaf"},
    {"\xa0\xe4rger\xff\xc2", "\xa0\xe4rger\xff\xc2"},
    {"\x9b\xc3\x9b\xe2\x80", "<9B>\xc3\x9b\xe2\x80"},  // continuation bytes stay
};

TEST(VisibleName, ControlsAndDirectionOverridesShowAsText) {
  for (const VisibleCase& c : kVisibleCases) {
    EXPECT_EQ(VisibleName(c.name), c.shown) << c.shown;
    EXPECT_EQ(ShowsAsItIs(c.name), c.name == c.shown) << c.shown;
  }
  // A name cut to fit ends before a whole form, never inside one.
  char out[6];
  EXPECT_STREQ(VisibleName("ab\x9b", out, sizeof out), "ab");
  EXPECT_STREQ(VisibleName("ab\x1b", out, sizeof out), "ab^[");
}

}  // namespace
