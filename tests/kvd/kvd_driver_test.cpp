// The command line, usage and help screens, and key entry of kvd.
#include <gtest/gtest.h>

#include "tests/kvd/archive_fixture.h"
#include "tests/kvd/kvd_runner.h"
#include "tests/support/file_helpers.h"
#include "tests/support/scratch_dir.h"

namespace {

const std::string kProgram = KVD_PROGRAM;

TEST(KvdDriver, UsageWithoutArguments) {
  ScratchDir dir;
  const RunResult run = RunKvd({}, dir.path());
  EXPECT_EQ(run.status(), 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.rfind("\nKVD - KRYVOX compatible encryption/decryption utility. Version 1.1  "
                          "06/31/95\n",
                          0),
            0u);
  EXPECT_NE(run.err.find("\n\nList of frequently used commands and switches. Type KVD ? for more "
                         "help.\n\nUsage: KVD <cmd0>"),
            std::string::npos);
  EXPECT_NE(run.err.find("  s: encrypt to a Self decrypting SFX file\n"), std::string::npos);
}

TEST(KvdDriver, CommandLineErrors) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"xyz"}, "\n\nInvalid command: x\n\n"},
      {{"-e", "arch"}, "\n\nInvalid command: -\n\n"},
      {{"v", "-z", "arch"}, kProgram + ": illegal option -- z\nInvalid switch: ?\n"},
      {{"e", "-r", "-m"}, kProgram + ": option requires an argument -- m\nInvalid switch: ?\n"},
      {{"v"}, "\nParameter is required\n"},
      {{"d", "-f"}, "\nParameter is required\n"},
      {{"e", "-k", "x"}, "\nParameter is required\n"},
      {{"w", "-r"}, "\nParameter is required\n"},
      {{"v", "missing"}, "\nCan't open missing\n"},
      {{"d", "-k", "k", "/"}, "\nCan't open /\n"},
  };
  ScratchDir dir;
  for (const Case& c : cases) {
    const RunResult run = RunKvd(c.args, dir.path());
    EXPECT_EQ(run.status(), 1) << c.args[0];
    EXPECT_EQ(run.err, c.err) << c.args[0];
  }
  EXPECT_TRUE(ListDir(dir.path()).empty());
}

TEST(KvdDriver, HelpScreensWaitForKeys) {
  ScratchDir dir;
  const RunResult run = RunKvd({"?"}, dir.path(), "ab");
  EXPECT_EQ(run.status(), 1);
  const std::string& err = run.err;
  const size_t banner = err.find("\nKVD - KRYVOX");
  const size_t screen1 = err.find("\n\nExample KVD commands:\n");
  const size_t screen2 =
      err.find("\n\n Decrypt only the file README from archive and ask for a hexadecimal key:\n");
  const size_t screen2End = err.find(
      "   KVD l -r [abc][def][!x]22???.?\n\n\n\n\n\n\n\n\n"
      " Press any key to continue ...\n");
  ASSERT_NE(banner, std::string::npos);
  ASSERT_NE(screen1, std::string::npos);
  ASSERT_NE(screen2, std::string::npos);
  EXPECT_NE(screen2End, std::string::npos);
  EXPECT_LT(banner, screen1);
  EXPECT_LT(screen1, screen2);
}

TEST(KvdDriver, OnlyFirstLetterOfCommandCounts) {
  ScratchDir dir;
  WriteFile(dir / "a.txt", "alpha");
  const RunResult run = RunKvd({"encrypt", "-q", "-k", "key", "arch", "*.TXT"}, dir.path());
  EXPECT_EQ(run.status(), 0) << run.err;
  EXPECT_TRUE(FileExists(dir / "arch"));
}

// A minus-sign operand after the archive is a mask, upper-cased.
TEST(KvdDriver, SwitchAfterArchiveIsMask) {
  ScratchDir dir;
  WriteFile(dir / "arch", EncryptedMember("-Q", "x", "k", CipherMethod::kDes1) +
                              EncryptedMember("B", "y", "k", CipherMethod::kDes1) + EndMarker());
  const RunResult run = RunKvd({"v", "arch", "-q"}, dir.path());
  EXPECT_EQ(run.status(), 0);
  EXPECT_NE(run.out.find(" -Q\n"), std::string::npos);
  EXPECT_EQ(run.out.find(" B\n"), std::string::npos);
}

// Decrypts a one-member archive made with textKey, with the kvd arguments
// given; returns the decrypted text ("" when no file came out).
std::string DecryptWith(const std::string& textKey, const std::vector<std::string>& keyArgs,
                        const std::string& input, RunResult* run = nullptr) {
  ScratchDir dir;
  WriteFile(dir / "arch",
            EncryptedMember("F.TXT", "secret text", textKey, CipherMethod::kDes3) + EndMarker());
  std::vector<std::string> args = {"d", "-q"};
  args.insert(args.end(), keyArgs.begin(), keyArgs.end());
  args.push_back("arch");
  const RunResult result = RunKvd(args, dir.path(), input);
  if (run) *run = result;
  return FileExists(dir / "F.TXT") ? ReadFile(dir / "F.TXT") : "";
}

TEST(KvdDriver, HexKeys) {
  EXPECT_EQ(DecryptWith("JK", {"-h", "-k", "4a4B"}, ""), "secret text");
  // A 00 byte ends the key.
  EXPECT_EQ(DecryptWith("JK", {"-h", "-k", "4A4B004C"}, ""), "secret text");
  // A typed key is hexadecimal too with -h.
  EXPECT_EQ(DecryptWith("JK", {"-h"}, "4a4B\n4a4B\n"), "secret text");

  struct Bad {
    std::string key, err;
  } bad[] = {{"4A4", "Invalid hex key\n"},
             {std::string(50, 'A'), "Invalid hex key\n"},
             {"4G", "Non-hex character in key\n"}};
  for (const Bad& b : bad) {
    RunResult run;
    EXPECT_EQ(DecryptWith("JK", {"-h", "-k", b.key}, "", &run), "");
    EXPECT_EQ(run.status(), 1) << b.key;
    EXPECT_EQ(run.err, b.err) << b.key;
  }
  // 48 digits is the longest hexadecimal key.
  RunResult run;
  DecryptWith("JK", {"-h", "-k", "4A4B" + std::string(44, '1')}, "", &run);
  EXPECT_EQ(run.status(), 0);
  EXPECT_EQ(run.err, "");
}

TEST(KvdDriver, TypedKeys) {
  RunResult run;
  EXPECT_EQ(DecryptWith("pass", {}, "pass\npass\n", &run), "secret text");
  EXPECT_EQ(run.err, "Enter key: ****\r\nEnter key again: ****\r\n");

  EXPECT_EQ(DecryptWith("pass", {}, "pass\npasz\npass\npass\n", &run), "secret text");
  EXPECT_EQ(run.err,
            "Enter key: ****\r\nEnter key again: ****\r\nKey mistyped, try again\n"
            "Enter key: ****\r\nEnter key again: ****\r\n");

  // 49 characters end a line without Enter.
  const std::string long49(49, 'z');
  EXPECT_EQ(DecryptWith(long49, {}, long49 + long49, &run), "secret text");
  EXPECT_EQ(run.err, "Enter key: " + std::string(49, '*') +
                         "\r\nEnter key again: " + std::string(49, '*') + "\r\n");

  // An empty line typed twice is a key; DES takes it as all zeros.
  EXPECT_EQ(DecryptWith("", {}, "\n\n"), "secret text");

  // Lines may end in "\r\n", and the last one at the end of the input.
  EXPECT_EQ(DecryptWith("pass", {}, "pass\r\npass\r\n"), "secret text");
  EXPECT_EQ(DecryptWith("pass", {}, "pass\npass"), "secret text");
}

// Input that ends where a key line is expected never passes for an empty key.
TEST(KvdDriver, KeyInputThatEnds) {
  for (const std::string input : {"", "pass\n", "pass\npasz\n"}) {
    RunResult run;
    EXPECT_EQ(DecryptWith("", {}, input, &run), "") << input;
    EXPECT_EQ(run.status(), 1) << input;
    EXPECT_EQ(run.err.substr(run.err.rfind("\r\n") + 2),
              "\nNo key: the input ended before a key was entered\n")
        << input;
  }
}

}  // namespace
