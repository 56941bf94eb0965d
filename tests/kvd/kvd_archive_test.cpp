// Round trips through kvd e and kvd d, the listing, member selection and the
// overwrite questions.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <utime.h>

#include <regex>

#include "core/sfx_layout.h"
#include "tests/kvd/archive_fixture.h"
#include "tests/kvd/kvd_runner.h"
#include "tests/support/file_helpers.h"
#include "tests/support/scratch_dir.h"

namespace {

std::string Pattern(size_t size, unsigned seed) {
  std::string data(size, '\0');
  for (size_t i = 0; i < size; ++i)
    data[i] = static_cast<char>((i * 131 + seed * 7 + i / 251) & 0xFF);
  return data;
}

void SetTime(const std::string& path, time_t when) {
  struct utimbuf times = {when, when};
  utime(path.c_str(), &times);
}

time_t ModTime(const std::string& path) {
  struct stat st;
  stat(path.c_str(), &st);
  return st.st_mtime;
}

class KvdArchive : public testing::Test {
 protected:
  void SetUp() override { setenv("TZ", "UTC", 1); }
};

TEST_F(KvdArchive, RoundTripEveryMethodAndSize) {
  // Up to a member that spans two of the transform's large buffers and is
  // shared among threads.
  const size_t sizes[] = {0,   1,     7,     8,     9,      127,    128,
                          129, 16377, 16384, 16385, 100000, 300001, (4u << 20) + 5003};
  for (int method = 0; method <= 3; ++method) {
    ScratchDir src, dst;
    // One progress dot per 16384 bytes read (kDesReadSize): the file for
    // encryption, the stored data for decryption.
    size_t encryptDots = 0, decryptDots = 0;
    for (size_t size : sizes) {
      const std::string name = "f" + std::to_string(size) + ".bin";
      WriteFile(src / name, Pattern(size, size + method));
      SetTime(src / name, 900000000 + static_cast<time_t>(size));
      encryptDots += (size + 16383) / 16384;
      decryptDots += (8 * ((size + 7) / 8) + 1 + 16383) / 16384;
    }
    const std::string m = "-m" + std::to_string(method);
    // Without a terminal the DES progress dots go to the error stream;
    // S-Rotor writes none.
    RunResult run = RunKvd({"e", m, "-k", "Key-" + m, "arch", "*.BIN"}, src.path());
    ASSERT_EQ(run.status(), 0) << run.err;
    EXPECT_EQ(run.err, std::string(method == 0 ? 0 : encryptDots, '.'));
    run = RunKvd({"d", "-k", "Key-" + m, src / "arch"}, dst.path());
    ASSERT_EQ(run.status(), 0) << run.err;
    EXPECT_EQ(run.err, std::string(method == 0 ? 0 : decryptDots, '.'));
    for (size_t size : sizes) {
      const std::string name = "f" + std::to_string(size) + ".bin";
      EXPECT_EQ(ReadFile(dst / name), Pattern(size, size + method)) << name << " " << m;
      EXPECT_EQ(ModTime(dst / name), 900000000 + static_cast<time_t>(size)) << name;
      EXPECT_NE(run.out.find("\nDecrypting " + name + "  "), std::string::npos);
    }
    EXPECT_EQ(ListDir(dst.path()).size(), std::size(sizes));
  }
}

TEST_F(KvdArchive, ListingFormat) {
  ScratchDir dir;
  WriteFile(dir / "a.txt", "hello");
  WriteFile(dir / "README", "");
  SetTime(dir / "a.txt", 794293567);    // 1995-03-04 05:06:07
  SetTime(dir / "README", 1009843199);  // 2001-12-31 23:59:59
  RunResult run = RunKvd({"e", "-q", "-m0", "-k", "k", "arch", "a.txt", "readme."}, dir.path());
  ASSERT_EQ(run.status(), 0) << run.err;
  EXPECT_EQ(run.out, "");
  run = RunKvd({"v", "arch"}, dir.path());
  EXPECT_EQ(run.status(), 0);
  const std::regex expected(
      "\nListing: arch\n"
      "      Size Method   Date     Time    CRC Name\n"
      "       132  -SRT- 03/04/95 05:06:07 [0-9A-F]{4} a\\.txt\n"
      "         4  -SRT- 12/31/101 23:59:59 0000 README\\.\n");
  EXPECT_TRUE(std::regex_match(run.out, expected)) << run.out;

  // Masks select by the whole name, in upper case; no match prints nothing.
  run = RunKvd({"v", "arch", "*.TX?"}, dir.path());
  EXPECT_NE(run.out.find(" a.txt\n"), std::string::npos);
  EXPECT_EQ(run.out.find("README"), std::string::npos);
  run = RunKvd({"v", "arch", "*.c"}, dir.path());
  EXPECT_EQ(run.status(), 0);
  EXPECT_EQ(run.out, "");
}

// fileTime counts seconds since 1970 UTC; listings show it in local time,
// here Central European time with its summer time, and kvd d gives each file
// its time back unchanged.
TEST_F(KvdArchive, ListingInLocalTimeWithSummerTime) {
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  ScratchDir dir, out;
  const struct {
    const char* name;
    time_t when;
  } files[] = {
      {"winter", 790171200},  // 1995-01-15 12:00:00 UTC
      {"summer", 805809600},  // 1995-07-15 12:00:00 UTC
      {"before", 985481999},  // 2001-03-25 00:59:59 UTC, the last second of winter time
      {"after", 985482000},   // 2001-03-25 01:00:00 UTC, the first of summer time
  };
  for (const auto& f : files) {
    WriteFile(dir / f.name, "x");
    SetTime(dir / f.name, f.when);
  }
  RunResult run = RunKvd(
      {"e", "-q", "-m0", "-k", "k", "arch", "winter.", "summer.", "before.", "after."}, dir.path());
  ASSERT_EQ(run.status(), 0) << run.err;
  run = RunKvd({"v", "arch"}, dir.path());
  const std::regex expected(
      "\nListing: arch\n"
      "      Size Method   Date     Time    CRC Name\n"
      "       132  -SRT- 01/15/95 13:00:00 [0-9A-F]{4} winter\\.\n"
      "       132  -SRT- 07/15/95 14:00:00 [0-9A-F]{4} summer\\.\n"
      "       132  -SRT- 03/25/101 01:59:59 [0-9A-F]{4} before\\.\n"
      "       132  -SRT- 03/25/101 03:00:00 [0-9A-F]{4} after\\.\n");
  EXPECT_TRUE(std::regex_match(run.out, expected)) << run.out;

  run = RunKvd({"d", "-q", "-k", "k", dir / "arch"}, out.path());
  ASSERT_EQ(run.status(), 0) << run.err;
  for (const auto& f : files) EXPECT_EQ(ModTime(out / f.name), f.when) << f.name;
}

TEST_F(KvdArchive, MasksRecursionAndNames) {
  ScratchDir dir, out;
  WriteFile(dir / "top.c", "top");
  WriteFile(dir / "NOEXT", "plain");
  mkdir((dir / "sub").c_str(), 0755);
  WriteFile(dir / "sub/deep.c", "deep");
  WriteFile(dir / "sub/other.h", "other");

  // Without -r no subdirectory is entered; "*.*" takes a file without extension.
  RunResult run = RunKvd({"e", "-q", "-k", "k", "flat", "*.*"}, dir.path());
  ASSERT_EQ(run.status(), 0) << run.err;
  run = RunKvd({"v", "flat"}, dir.path());
  EXPECT_NE(run.out.find(" NOEXT.\n"), std::string::npos);
  EXPECT_NE(run.out.find(" top.c\n"), std::string::npos);
  EXPECT_EQ(run.out.find("deep"), std::string::npos);

  // With -r, files come before the subdirectory's, under "\"-separated names;
  // a directory part may use either separator; a file found twice is stored twice.
  run = RunKvd({"e", "-r", "-k", "k", "deep", "*.C", "sub\\*.c"}, dir.path());
  ASSERT_EQ(run.status(), 0) << run.err;
  EXPECT_EQ(run.out, "\nEncrypting top.c \nEncrypting sub\\deep.c \nEncrypting sub\\deep.c ");
  // Member masks separate directories with "/", or with an escaped "\".
  run = RunKvd({"v", dir / "deep", "SUB\\\\*"}, out.path());
  EXPECT_NE(run.out.find(" sub\\deep.c\n"), std::string::npos) << run.out;
  run = RunKvd({"d", "-q", "-k", "k", dir / "deep", "sub/*"}, out.path());
  ASSERT_EQ(run.status(), 0) << run.err;
  EXPECT_EQ(ReadFile(out / "sub/deep.c"), "deep");
  EXPECT_FALSE(FileExists(out / "top.c"));

  // The file without extension comes back under its own name.
  run = RunKvd({"d", "-q", "-k", "k", dir / "flat", "noext."}, out.path());
  EXPECT_EQ(ReadFile(out / "NOEXT"), "plain");
  EXPECT_FALSE(FileExists(out / "NOEXT."));
}

// The archive operand, like a mask operand, may use "\" between directories.
TEST_F(KvdArchive, ArchivePathWithBackslash) {
  ScratchDir dir;
  WriteFile(dir / "a.txt", "alpha");
  mkdir((dir / "sub").c_str(), 0755);
  RunResult run = RunKvd({"e", "-q", "-k", "k", "sub\\arch", "a.txt"}, dir.path());
  ASSERT_EQ(run.status(), 0) << run.err;
  EXPECT_TRUE(FileExists(dir / "sub/arch"));
  run = RunKvd({"e", "-q", "-k", "k", "sub\\arch", "a.txt"}, dir.path());
  EXPECT_EQ(run.err, "\nOutput file already exist sub\\arch\n\n");
  run = RunKvd({"v", "sub\\arch"}, dir.path());
  EXPECT_EQ(run.out.rfind("\nListing: sub\\arch\n", 0), 0u) << run.out;
}

TEST_F(KvdArchive, OverwriteQuestions) {
  ScratchDir dir;
  WriteFile(dir / "arch", EncryptedMember("a", "new a", "k", CipherMethod::kDes1) +
                              EncryptedMember("b", "new b", "k", CipherMethod::kDes1) +
                              EncryptedMember("c", "new c", "k", CipherMethod::kDes1) +
                              EndMarker());
  auto reset = [&] {
    for (const char* n : {"a", "b", "c"}) WriteFile(dir / n, std::string("old ") + n);
  };
  reset();
  RunResult run = RunKvd({"d", "-q", "-k", "k", "arch"}, dir.path(), "nyx");
  EXPECT_EQ(run.status(), 0);
  EXPECT_EQ(run.out,
            "\nKVD: Warning! a already exists.  Overwrite (Yes/No/All)? n"
            "\nKVD: Warning! b already exists.  Overwrite (Yes/No/All)? y"
            "\nKVD: Warning! c already exists.  Overwrite (Yes/No/All)? x");
  EXPECT_EQ(ReadFile(dir / "a"), "old a");
  EXPECT_EQ(ReadFile(dir / "b"), "new b");
  EXPECT_EQ(ReadFile(dir / "c"), "old c");

  // "All" answers every later question; the answers may come line by line.
  reset();
  run = RunKvd({"d", "-q", "-k", "k", "arch"}, dir.path(), "n\nA\n");
  EXPECT_EQ(run.out.find("c already"), std::string::npos);
  EXPECT_EQ(ReadFile(dir / "a"), "old a");
  EXPECT_EQ(ReadFile(dir / "c"), "new c");

  reset();
  run = RunKvd({"d", "-f", "-q", "-k", "k", "arch"}, dir.path());
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(ReadFile(dir / "a"), "new a");
  EXPECT_EQ(ListDir(dir.path()), (std::vector<std::string>{"a", "arch", "b", "c"}));
}

TEST_F(KvdArchive, WrongKeyGivesWrongContentsSilently) {
  ScratchDir dir;
  WriteFile(dir / "arch",
            EncryptedMember("a", "the contents", "right", CipherMethod::kDes2) + EndMarker());
  const RunResult run = RunKvd({"d", "-q", "-k", "wrong", "arch"}, dir.path());
  EXPECT_EQ(run.status(), 0);
  EXPECT_EQ(run.err, "");
  EXPECT_NE(ReadFile(dir / "a"), "the contents");
}

// Members two levels deep come back under their whole path, every missing
// directory made, from kvd d and from a self-decrypting program alike.
TEST_F(KvdArchive, DeepMembersMakeEveryDirectoryOfTheirPath) {
  ScratchDir dir, out;
  WriteFile(dir / "A/B/C.TXT", "c");
  ASSERT_EQ(RunKvd({"e", "-r", "-q", "-k", "k", "arch", "A\\*.*"}, dir.path()).status(), 0);
  const std::vector<std::string> tree = {"A", "A/B", "A/B/C.TXT"};
  EXPECT_EQ(RunKvd({"d", "-q", "-k", "k", dir / "arch"}, out.path()).status(), 0);
  EXPECT_EQ(ListTree(out.path()), tree);
  EXPECT_EQ(ReadFile(out / "A/B/C.TXT"), "c");
#if KVD_HAS_STUB_IMAGE
  ScratchDir sfxOut;
  ASSERT_EQ(RunKvd({"e", "-s", "-r", "-q", "-k", "k", "prog", "A\\*.*"}, dir.path()).status(), 0);
  const RunResult run = RunProgram(dir / "prog", {"prog", "d", "-q", "-k", "k"}, sfxOut.path());
  EXPECT_EQ(ListTree(sfxOut.path()), tree) << run.out;
  EXPECT_EQ(ReadFile(sfxOut / "A/B/C.TXT"), "c");
#endif
}

TEST_F(KvdArchive, SelfDecryptingOutput) {
#if KVD_HAS_STUB_IMAGE
  ScratchDir dir;
  WriteFile(dir / "a.txt", "alpha");
  umask(022);
  RunResult run = RunKvd({"e", "-s", "-q", "-k", "k", "prog", "a.txt"}, dir.path());
  ASSERT_EQ(run.status(), 0) << run.err;
  struct stat st;
  ASSERT_EQ(stat((dir / "prog").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0755u);
  const std::string image = ReadFile(dir / "prog");
  ASSERT_GT(image.size(), kSfxArchiveOffset);
  // kvd's own reader does not take it; the archive behind the stub is whole.
  run = RunKvd({"v", "prog"}, dir.path());
  EXPECT_EQ(run.status(), 1);
  EXPECT_EQ(run.err, "\nHeader sum error\n");
  WriteFile(dir / "tail", image.substr(kSfxArchiveOffset));
  run = RunKvd({"v", "tail"}, dir.path());
  EXPECT_NE(run.out.find(" a.txt\n"), std::string::npos);
#else
  GTEST_SKIP() << "built without the stub image";
#endif
}

}  // namespace
