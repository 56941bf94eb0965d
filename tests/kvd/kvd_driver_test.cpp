// The command line, usage and help screens, and key entry of kvd.
#include <gtest/gtest.h>

#include "tests/kvd/archive_fixture.h"
#include "tests/kvd/kvd_runner.h"
#include "tests/support/file_helpers.h"
#include "tests/support/scratch_dir.h"

namespace {

// StartKvd passes this same path as argv[0], which is why the "illegal option" and "option
// requires an argument" messages start with it.
const std::string kProgram = KVD_PROGRAM;

// The banner, usage and help screens, word for word, each framed by line
// breaks on the error stream.
std::string Framed(const std::string& text) { return "\n" + text + "\n"; }

// Opens both the usage and the help output, so a changed character here must match kvd's own text
// or both tests fail.
const std::string kBanner =
    "KVD - KRYVOX compatible encryption/decryption utility. Version 1.1  06/31/95\n"
    "Free software for file encryption; see the README for the terms of use.";

// Without a command kvd fails with status 1 and writes to the error stream only. Two framed texts
// in a row leave one empty line between them, since the first ends in a line break and the second
// starts with one.
TEST(KvdDriver, UsageWithoutArguments) {
  ScratchDir dir;
  const RunResult run = RunKvd({}, dir.path());
  EXPECT_EQ(run.status(), 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            Framed(kBanner) +
                Framed("List of frequently used commands and switches. Type KVD ? for more help.\n"
                       "\n"
                       "Usage: KVD <cmd0> [-<sw> [-<sw>...]] [-k <key>] <archive> "
                       "[<file_names>...]\n"
                       "       KVD <cmd1> [-<sw> [-<sw>...]] <regex>\n"
                       "\n"
                       "<Commands cmd0>\n"
                       "  e: Encrypt files to archive            d: Decrypt files from archive\n"
                       "  v: Verbosely list files of archive\n"
                       "<Commands cmd1>\n"
                       "  l: Locate files according regex        w: Wipe out files according "
                       "regex\n"
                       "<Switches>\n"
                       " m0: encrypt using S-Rotor Mode          m1: encrypt using single DES "
                       "Mode\n"
                       " m2: encrypt using double DES Mode       m3: encrypt using triple DES "
                       "Mode\n"
                       "  r: Recurse subdirectories               f: Force operation\n"
                       "  i: Interactive wipe mode                q: Quite mode \n"
                       "  k: Key for encrypting/decrypting        h: ey is interpreted as Hex "
                       "chars\n"
                       "  s: encrypt to a Self decrypting SFX file"));
}

// Only the first character of the command is reported, so "xyz" gives x and "-e" gives a minus
// sign. In {"e", "-k", "x"} the x is taken as the key, which leaves no archive operand and so
// "Parameter is required".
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
  // The rows share one directory, so the single check after the loop shows that no failing command
  // line created a file, not even "arch".
  ScratchDir dir;
  for (const Case& c : cases) {
    const RunResult run = RunKvd(c.args, dir.path());
    EXPECT_EQ(run.status(), 1) << c.args[0];
    EXPECT_EQ(run.err, c.err) << c.args[0];
  }
  EXPECT_TRUE(ListDir(dir.path()).empty());
}

TEST(KvdDriver, HelpScreens) {
  ScratchDir dir;
  // The two input characters answer the two "Press any key" prompts, one each and without Enter;
  // the third screen ends without a prompt.
  const RunResult run = RunKvd({"?"}, dir.path(), "ab");
  EXPECT_EQ(run.status(), 1);
  EXPECT_EQ(run.out, "");
  const std::string screen1 =
      "Example KVD commands:\n"
      " Encrypt the files (*.*) to archive using DES and the key 40718293:\n"
      "   KVD e -k 40718293 archive *.*\n"
      " Encrypt the files (*.exe,*.com) to archive but ask the user for the key:\n"
      "   KVD e archive *.exe *.com\n"
      " Encrypt the file README to archive and interpret the key in hexadecimal:\n"
      "   KVD e -h -k 9E4C1B7A5D3F2608 archive README\n"
      " Encrypt all files of the current directory and it's subdirectories:\n"
      "   KVD e -r -k 40718293 archive *.*\n"
      " Encrypt the files (*.*) to archive using a Rotor algorithm:\n"
      "   KVD e -m0 -k Tq5mWx2r archive *.*\n"
      " Encrypt the files (*.*) to archive using the triple DES algorithm:\n"
      "   KVD e -m3 -k 62DrnjKxfdo_tl_65SszxGyt_Hov archive *.*\n"
      " Decrypt all files from archive:\n"
      "   KVD d -k 40718293 archive\n"
      " Decrypt the files with the extention (*.exe,*.com) and ask for the key:\n"
      "   KVD d archive *.exe *.com\n"
      "\n"
      " Press any key to continue ...";
  const std::string screen2 =
      " Decrypt only the file README from archive and ask for a hexadecimal key:\n"
      "   KVD d -h archive README\n"
      " Decrypt and overwrite already existing files:\n"
      "   KVD d -f archive\n"
      " View the *.H and *.C files in an archiv:\n"
      "   KVD v archive *.c *.h\n"
      " Wipe *.bak files in the current directory, including its sub directories:\n"
      "   KVD w -r *.bak\n"
      " Wipe also files marked as read only:\n"
      "   KVD w -r -f *.bak\n"
      " Wipe out *.obj files but ask before:\n"
      "   KVD w -r -i *.obj\n"
      " Locate and list the file according the regular expression:\n"
      "   KVD l -r [abc][def][!x]22???.?\n"
      "\n\n\n\n\n\n\n\n"
      " Press any key to continue ...";
  const std::string screen3 =
      "This program is provided as is, without warranty of any kind, either\n"
      "expressed or implied. The entire risk as to the quality and performance\n"
      "of the program is with you. In no event will the authors be liable for\n"
      "any damages arising out of the use of this program.\n"
      "\n"
      "Questions and reports: see the README that comes with this program."
      "\n\n\n\n\n\n\n\n";
  // Each screen is framed on its own, so a prompt is followed by a line break and an empty line
  // before the next screen starts.
  EXPECT_EQ(run.err, Framed(kBanner) + Framed(screen1) + Framed(screen2) + Framed(screen3));
}

// Without -m the members are DES I.
TEST(KvdDriver, DefaultMethodIsDesI) {
  ScratchDir dir;
  WriteFile(dir / "a.txt", "alpha");
  ASSERT_EQ(RunKvd({"e", "-q", "-k", "key", "arch", "a.txt"}, dir.path()).status(), 0);
  const std::string archive = ReadFile(dir / "arch");
  // Stops the test on a short file before substr, which throws when its offset lies past the end.
  // The tag checked fills bytes 2 to 6.
  ASSERT_GT(archive.size(), 7u);
  EXPECT_EQ(archive.substr(2, 5), "-DES-");
}

TEST(KvdDriver, OnlyFirstLetterOfCommandCounts) {
  ScratchDir dir;
  WriteFile(dir / "a.txt", "alpha");
  // The whole word "encrypt" acts as e. The mask *.TXT has to find a.txt, since kvd e fails when
  // no file matches.
  const RunResult run = RunKvd({"encrypt", "-q", "-k", "key", "arch", "*.TXT"}, dir.path());
  EXPECT_EQ(run.status(), 0) << run.err;
  EXPECT_TRUE(FileExists(dir / "arch"));
}

// A minus-sign operand after the archive is a mask, upper-cased.
TEST(KvdDriver, SwitchAfterArchiveIsMask) {
  ScratchDir dir;
  // The first member is named "-Q" so that the operand "-q" can match it once upper-cased. Were
  // "-q" read as a switch, there would be no mask and B would be listed too.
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
  // The fixture builds the archive, so kvd runs here only to decrypt.
  WriteFile(dir / "arch",
            EncryptedMember("F.TXT", "secret text", textKey, CipherMethod::kDes3) + EndMarker());
  std::vector<std::string> args = {"d", "-q"};
  args.insert(args.end(), keyArgs.begin(), keyArgs.end());
  // The archive goes last because a switch placed after it would be read as a mask.
  args.push_back("arch");
  const RunResult result = RunKvd(args, dir.path(), input);
  if (run) *run = result;
  // A missing file and an empty one both give "", so callers that expect a failure check the
  // status and messages through run as well.
  return FileExists(dir / "F.TXT") ? ReadFile(dir / "F.TXT") : "";
}

TEST(KvdDriver, HexKeys) {
  // 4A and 4B are the character codes of J and K, so these digits spell the key the archive was
  // made with; digits of either case are accepted.
  EXPECT_EQ(DecryptWith("JK", {"-h", "-k", "4a4B"}, ""), "secret text");
  // A 00 byte ends the key.
  EXPECT_EQ(DecryptWith("JK", {"-h", "-k", "4A4B004C"}, ""), "secret text");
  // A typed key is hexadecimal too with -h.
  EXPECT_EQ(DecryptWith("JK", {"-h"}, "4a4B\n4a4B\n"), "secret text");

  // 4A4 has an odd number of digits, 50 digits are two more than the limit, and G is no
  // hexadecimal digit. Each is refused with status 1 before F.TXT is written.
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
  // 4 + 44 digits make exactly 48, or 24 bytes. The decrypted text is not compared because this is
  // not the archive's key; only the acceptance of the length is tested.
  DecryptWith("JK", {"-h", "-k", "4A4B" + std::string(44, '1')}, "", &run);
  EXPECT_EQ(run.status(), 0);
  EXPECT_EQ(run.err, "");
}

TEST(KvdDriver, TypedKeys) {
  RunResult run;
  // The key is asked for twice and echoed as one asterisk per character, never as typed.
  EXPECT_EQ(DecryptWith("pass", {}, "pass\npass\n", &run), "secret text");
  EXPECT_EQ(run.err, "Enter key: ****\r\nEnter key again: ****\r\n");

  // The second entry differs in its last letter, so both prompts come again and the next two lines
  // are used. The mistyped pair does not end the run.
  EXPECT_EQ(DecryptWith("pass", {}, "pass\npasz\npass\npass\n", &run), "secret text");
  EXPECT_EQ(run.err,
            "Enter key: ****\r\nEnter key again: ****\r\nKey mistyped, try again\n"
            "Enter key: ****\r\nEnter key again: ****\r\n");

  // The buffer holds 49 characters; those beyond it are ignored until Enter,
  // in both entries.
  const std::string long49(49, 'z');
  // The tails "abc" and "xyz" differ, yet the entries agree because both are cut to the same 49
  // characters. Each prompt shows 49 asterisks, none for the ignored ones.
  EXPECT_EQ(DecryptWith(long49, {}, long49 + "abc\n" + long49 + "xyz\n", &run), "secret text");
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
  // The input ends before the first entry, before the repeated one, and before the new attempt
  // that follows a mismatch.
  for (const std::string input : {"", "pass\n", "pass\npasz\n"}) {
    RunResult run;
    // The archive is made with the empty key on purpose: if the end of input counted as an empty
    // line, the first case would decrypt and return the text.
    EXPECT_EQ(DecryptWith("", {}, input, &run), "") << input;
    EXPECT_EQ(run.status(), 1) << input;
    // Each prompt line ends in "\r\n", so the text after the last one is the final message alone,
    // whichever prompt the input ended at.
    EXPECT_EQ(run.err.substr(run.err.rfind("\r\n") + 2),
              "\nNo key: the input ended before a key was entered\n")
        << input;
  }
}

}  // namespace
