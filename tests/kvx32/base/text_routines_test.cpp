#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "kvx32/base/hex_routines.h"
#include "kvx32/base/name_routines.h"
#include "tests/support/file_helpers.h"
#include "tests/support/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

TEST(NameRoutinesTest, ProposedNamesReplaceTheLastExtensionAndAreAlwaysAccepted) {
  const std::string longBase = std::string(250, 'x') + "\xC3\xA4" + "yy";
  struct Case {
    std::string name;
    std::string extension;
    std::string expected;
  } cases[] = {
      {"Bericht 2024.txt", "EXE", "Bericht 2024.EXE"},
      {"REPORT.1995.TXT", "KX3", "REPORT.1995.KX3"},
      {"LETTER", "EXE", "LETTER.EXE"},
      {".profile", "KX3", ".profile.KX3"},
      {"*.*", "EXE", "*.EXE"},
      {"A.B", "", "A."},
      {"sub/dir/x.txt", "KX3", "x.KX3"},
      // Cut to 255 bytes, never inside a character.
      {longBase + ".txt", "KX3", std::string(250, 'x') + ".KX3"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const std::string proposed = ReplaceExtension(c.name, c.extension);
    EXPECT_EQ(proposed, c.expected) << c.name;
    if (!proposed.empty()) {
      EXPECT_EQ(CheckOutputName(proposed), OutputNameFault::kNone) << c.name;
    }
  }
}

TEST(NameRoutinesTest, OutputNamesAreLinuxFileNames) {
  using F = OutputNameFault;
  struct Case {
    std::string name;
    F fault;
  } names[] = {
      {"Bericht 2024.EXE", F::kNone},
      {"VERYLONGNAME.ABCDEF", F::kNone},
      {std::string(255, 'a'), F::kNone},
      {std::string(256, 'a'), F::kTooLong},
      {"", F::kEmpty},
      {"a/b", F::kSlash},
      {std::string("a\0b", 3), F::kNul},
      {".", F::kDots},
      {"..", F::kDots},
      {"...", F::kNone},
      {"\xFF\x01 ?*", F::kNone},
  };
  for (const Case& c : names) EXPECT_EQ(CheckOutputName(c.name), c.fault) << c.name;

  EXPECT_TRUE(IsValidExtension(""));
  EXPECT_TRUE(IsValidExtension("7"));
  EXPECT_TRUE(IsValidExtension("kX3"));
  EXPECT_FALSE(IsValidExtension("KX-"));
  EXPECT_FALSE(IsValidExtension("K 3"));
  EXPECT_FALSE(IsValidExtension("\xc4X"));
}

class ArchiveNameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    start_ = fs::current_path();
    fs::current_path(root_);
  }
  // Leaves the scratch directory before dir_ is destroyed, as TearDown runs ahead of the members'
  // destructors.
  void TearDown() override { fs::current_path(start_); }
  void Touch(const std::string& name) { WriteFile(root_ / name, "x"); }
  ScratchDir dir_;
  // Initialized from dir_, so it must stay declared after it.
  const fs::path root_ = dir_.path();
  fs::path start_;
};

TEST_F(ArchiveNameTest, NextFreeArchiveNameCountsInLowerCaseHex) {
  EXPECT_EQ(NextFreeArchiveName("ARCHIV", "KX3"), "ARCHIV00.KX3");
  // Takes the numbers 00 to 09, so the next one shows that counting goes on in hex with a
  // lower-case digit. Another extension has its own count and still starts at 00.
  for (int i = 0; i <= 9; ++i) Touch("ARCHIV0" + std::to_string(i) + ".KX3");
  EXPECT_EQ(NextFreeArchiveName("ARCHIV", "KX3"), "ARCHIV0a.KX3");
  EXPECT_EQ(NextFreeArchiveName("ARCHIV", "EXE"), "ARCHIV00.EXE");
  // Names compare as DOS compared them, without regard to case.
  Touch("archiv0A.kx3");
  EXPECT_EQ(NextFreeArchiveName("ARCHIV", "KX3"), "ARCHIV0b.KX3");
}

TEST_F(ArchiveNameTest, EveryNameTakenGivesTheLastOne) {
  char name[16];
  // All 256 numbers are taken, so the name returned is one in use: a caller cannot conclude from
  // the result that the name is free.
  for (int i = 0; i <= 255; ++i) {
    snprintf(name, sizeof name, "A%02X.K", i);
    Touch(name);
  }
  EXPECT_EQ(NextFreeArchiveName("A", "K"), "Aff.K");
}

TEST(HexRoutinesTest, BytesToHexWritesTwoLowerCaseDigitsPerByte) {
  const uint8_t bytes[] = {0, 15, 16, 255};
  EXPECT_EQ(BytesToHex(bytes, 4), "000f10ff");
  char text[9];
  // Without this fill a missing terminator could go unnoticed; eight digits leave text[8] for the
  // zero.
  memset(text, 'x', sizeof text);
  BytesToHex(bytes, text, 4);
  EXPECT_STREQ(text, "000f10ff");
  EXPECT_EQ(BytesToHex(bytes, 0), "");
}

TEST(HexRoutinesTest, HexToBytesStopsEachPairAtItsFirstNonDigit) {
  struct Case {
    const char* text;
    std::vector<uint8_t> expected;
  } cases[] = {
      {"000f10ff", {0, 15, 16, 255}},
      {"0F10FFa0", {15, 16, 255, 160}},
      {"7z", {7}},
      {"zz", {0}},
      {"1", {1}},    // the text ends inside the pair
      {"", {0, 0}},  // nothing is read past the end
      {"g12", {0}},
  };
  for (const Case& c : cases) {
    // One byte more than is asked for, preset to 0xAA: HexToBytes writes a zero behind the bytes,
    // so its callers must provide room for count + 1.
    std::vector<uint8_t> out(c.expected.size() + 1, 0xAA);
    HexToBytes(c.text, out.data(), c.expected.size());
    EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.end() - 1), c.expected) << c.text;
    EXPECT_EQ(out.back(), 0) << c.text;
  }
}

}  // namespace
