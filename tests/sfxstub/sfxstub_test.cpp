// Black-box tests of self-decrypting files: written by kvd -s, run as a user
// runs them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/file_helpers.h"
#include "tests/support/program_runner.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/swapping_link.h"

namespace {

constexpr size_t kStubSize = 31460;
const std::string kBanner = "KRYVOX SFX Modul.\t\t\t\t\t Version 1.1  07/31/95\n";
// Both banner lines, as every run that gets past the switches writes them.
const std::string kFullBanner = kBanner + "(c) 1995 The Kryvox developers. All rights reserved.\n";

// Source files and a self-decrypting file made of them, plus an empty
// directory to run it in.
class SfxFile : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(src_ / "README.TXT", "read me first\n");
    WriteFile(src_ / "DATA.BIN", std::string("\0\1\2\3\xff binary\r\n", 14));
    WriteFile(src_ / "SUB/NOTE.TXT", "a note in a directory\n");
    std::filesystem::create_directories(run_.path());
  }

  // kvd e [-s] -m method -k key archive files; returns kvd's result.
  RunResult Kvd(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {"kvd"};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunProgram(KVD_PROGRAM, argv, src_.path());
  }

  // Writes src/OUT.EXE with the given method and moves it into run/ as name.
  std::string MakeSfx(int method = 1, const std::string& name = "OUT.EXE",
                      const std::string& key = "secret") {
    const RunResult r = Kvd({"e", "-s", "-q", "-m" + std::to_string(method), "-k", key, "OUT.EXE",
                             "README.TXT", "DATA.BIN", "SUB/NOTE.TXT"});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    const std::string target = run_ / name;
    std::filesystem::rename(src_ / "OUT.EXE", target);
    return target;
  }

  // Runs the self-decrypting file at path, started as argv0, in run/.
  RunResult Run(const std::string& path, const std::string& argv0,
                const std::vector<std::string>& args, const std::string& input = "") {
    std::vector<std::string> argv = {argv0};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunProgram(path, argv, run_.path(), input);
  }
  RunResult Run(const std::vector<std::string>& args, const std::string& input = "") {
    return Run(run_ / "OUT.EXE", "./OUT.EXE", args, input);
  }
  // Starts run/OUT.EXE with the given options, for FinishProgram to collect.
  RunningProgram Start(const std::vector<std::string>& args, const RunOptions& options) {
    std::vector<std::string> argv = {"./OUT.EXE"};
    argv.insert(argv.end(), args.begin(), args.end());
    return StartProgram(run_ / "OUT.EXE", argv, run_.path(), options);
  }

  void ExpectDecrypted(const std::vector<std::string>& names) {
    for (const std::string& n : names) EXPECT_EQ(ReadFile(run_ / n), ReadFile(src_ / n)) << n;
  }

  ScratchDir src_;
  ScratchDir run_;
};

class SfxEveryMethod : public SfxFile, public ::testing::WithParamInterface<int> {};

TEST_P(SfxEveryMethod, StubThenArchiveAndDecryptsItself) {
  const int method = GetParam();
  const RunResult plain = Kvd({"e", "-q", "-m" + std::to_string(method), "-k", "secret",
                               "PLAIN.KX3", "README.TXT", "DATA.BIN", "SUB/NOTE.TXT"});
  ASSERT_EQ(plain.exitCode, 0) << plain.out << plain.err;
  const std::string sfxPath = MakeSfx(method);

  const std::string sfx = ReadFile(sfxPath);
  const std::string archive = ReadFile(src_ / "PLAIN.KX3");
  EXPECT_EQ(sfx.size(), archive.size() + kStubSize);
  EXPECT_TRUE(sfx.substr(0, kStubSize) == ReadFile(SFXSTUB_PROGRAM)) << "the stub comes first";
  struct stat st;
  ASSERT_EQ(stat(sfxPath.c_str(), &st), 0);
  EXPECT_EQ(
      st.st_mode & 0777, 0777 & ~[] {
        const mode_t m = umask(0);
        umask(m);
        return m;
      }());

  // What follows the stub is the archive: kvd lists it as it lists the plain
  // one, but for the CRCs (pad bytes are random).
  WriteFile(src_ / "TAIL.KX3", sfx.substr(kStubSize));
  const auto listing = [this](const std::string& archiveName) {
    const RunResult list = Kvd({"v", archiveName});
    EXPECT_EQ(list.exitCode, 0) << list.err;
    const std::string lines = list.out.substr(list.out.find('\n', 1) + 1);
    return std::regex_replace(lines, std::regex(" [0-9A-F]{4} "), " CRC ");
  };
  const std::string tail = listing("TAIL.KX3");
  EXPECT_EQ(tail, listing("PLAIN.KX3"));
  EXPECT_NE(tail.find(" SUB\\NOTE.TXT\n"), std::string::npos) << tail;

  const RunResult r = Run({"d", "-k", "secret"});
  EXPECT_EQ(r.exitCode, 4) << r.out << r.err;  // index of the first argument behind the switches
  EXPECT_EQ(r.out.rfind(kBanner, 0), 0u) << r.out;
  EXPECT_NE(r.out.find("\nDecrypting README.TXT  "), std::string::npos) << r.out;
  // Progress dots go to the screen (here the error stream), one per DES buffer.
  EXPECT_EQ(r.err, method == 0 ? "" : "...") << r.err;
  ExpectDecrypted({"README.TXT", "DATA.BIN", "SUB/NOTE.TXT"});
  EXPECT_EQ(ListTree(run_.path()),
            (std::vector<std::string>{"DATA.BIN", "OUT.EXE", "README.TXT", "SUB", "SUB/NOTE.TXT"}));
}

// Members large enough for the stub's bitsliced kernel, its threads and more
// than one of its transfer buffers, none a multiple of a batch.
TEST_P(SfxEveryMethod, LargeMembersDecryptThroughTheWidePath) {
  const int method = GetParam();
  const size_t sizes[] = {8 * 300 + 3, 300001, (4u << 20) + 5003};
  std::vector<std::string> args = {"e",  "-s",   "-q",     "-m" + std::to_string(method),
                                   "-k", "wide", "OUT.EXE"};
  for (size_t size : sizes) {
    const std::string name = "W" + std::to_string(size) + ".BIN";
    const Bytes bytes = RandomBytes(size, static_cast<std::uint32_t>(size + method));
    WriteFile(src_ / name, bytes);
    args.push_back(name);
  }
  ASSERT_EQ(Kvd(args).exitCode, 0);
  std::filesystem::rename(src_ / "OUT.EXE", run_ / "OUT.EXE");
  const RunResult r = Run({"d", "-q", "-k", "wide"});
  EXPECT_EQ(r.exitCode, 5) << r.out << r.err;  // index of the first argument behind the switches
  for (size_t size : sizes) {
    const std::string name = "W" + std::to_string(size) + ".BIN";
    EXPECT_TRUE(ReadFileBytes(run_ / name) == ReadFileBytes(src_ / name)) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Methods, SfxEveryMethod, ::testing::Values(0, 1, 2, 3));

TEST_F(SfxFile, ListsMembersUnderAHeaderNamingItself) {
  MakeSfx(3);
  RunResult r = Run({"v"});
  EXPECT_EQ(r.exitCode, 3) << r.out << r.err;
  const std::string header =
      kFullBanner + "\nListing: ./OUT.EXE\n      Size Method   Date     Time    CRC Name\n";
  EXPECT_EQ(r.out.substr(0, header.size()), header);
  EXPECT_NE(r.out.find(" -DE3- "), std::string::npos);
  EXPECT_NE(r.out.find(" SUB\\NOTE.TXT\n"), std::string::npos);

  // One mask, in lower case: only that member is listed.
  r = Run({"v", "sub?note.*"});
  EXPECT_EQ(r.exitCode, 1) << r.out;
  EXPECT_NE(r.out.find(" SUB\\NOTE.TXT\n"), std::string::npos);
  EXPECT_EQ(r.out.find("README"), std::string::npos);

  // No member matches: not even the listing header.
  r = Run({"v", "*.DOC"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out.find("Listing"), std::string::npos) << r.out;
}

// The listing's local times are kvd's in every kind of zone: zone files
// (with the rule at their end for later years), POSIX rules, UTC.
TEST_F(SfxFile, ListsTheLocalTimesKvdLists) {
  // Winter and summer, the hours around the European and American changes,
  // southern summer, and a year after the zone files' last listed change.
  const time_t times[] = {1705320000, 1721044800, 1711846800, 1711850400,
                          941347800,  941351400,  1700000000, 3487075200};
  std::vector<std::string> names;
  for (size_t i = 0; i < std::size(times); ++i) {
    names.push_back("T" + std::to_string(i) + ".TXT");
    WriteFile(src_ / names.back(), "time\n");
    const struct timespec both[2] = {{times[i], 0}, {times[i], 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (src_ / names.back()).c_str(), both, 0), 0);
  }
  std::vector<std::string> args = {"e", "-s", "-q", "-m0", "-k", "key", "OUT.EXE"};
  args.insert(args.end(), names.begin(), names.end());
  ASSERT_EQ(Kvd(args).exitCode, 0);
  args[1] = "-q";
  args[6] = "PLAIN.KX0";
  ASSERT_EQ(Kvd(args).exitCode, 0);
  std::filesystem::rename(src_ / "OUT.EXE", run_ / "OUT.EXE");

  const char* const saved = getenv("TZ");
  const std::string before = saved ? saved : "";
  const std::vector<const char*> zones = {nullptr,
                                          "",
                                          "Europe/Berlin",
                                          ":America/New_York",
                                          "Australia/Sydney",
                                          "Asia/Tehran",
                                          "EST5EDT,M3.2.0,M11.1.0",
                                          "CET-1CEST,M3.5.0,M10.5.0/3",
                                          "<+0330>-3:30",
                                          "JST-9",
                                          "AEST-10AEDT,M10.1.0,M4.1.0/3",
                                          "NZST-12NZDT,J60/2:30,300",
                                          "UTC0",
                                          "No/Such_Zone"};
  for (const char* zone : zones) {
    SCOPED_TRACE(zone ? zone : "(unset)");
    if (zone && std::strchr(zone, '/') && zone[0] != ':' &&
        !FileExists(std::string("/usr/share/zoneinfo/") + zone) &&
        std::string(zone) != "No/Such_Zone") {
      continue;  // no zone files here
    }
    if (zone) {
      setenv("TZ", zone, 1);
    } else {
      unsetenv("TZ");
    }
    const RunResult stub = Run({"v"});
    const RunResult kvd = Kvd({"v", "PLAIN.KX0"});
    // Each archive has keys of its own, and so stored CRCs of its own.
    const auto lines = [](const std::string& out) {
      return std::regex_replace(out.substr(out.find("      Size")), std::regex(" [0-9A-F]{4} T"),
                                " T");
    };
    EXPECT_EQ(lines(stub.out), lines(kvd.out));
  }
  if (saved) {
    setenv("TZ", before.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
}

TEST_F(SfxFile, DecryptsOnlyMembersMatchingAMaskInEitherCase) {
  MakeSfx(1);
  for (const char* mask : {"readme.txt", "README.TXT", "r*.t?t"}) {
    std::filesystem::remove(run_ / "README.TXT");
    const RunResult r = Run({"d", "-q", "-k", "secret", mask});
    EXPECT_EQ(r.exitCode, 5) << mask << r.out << r.err;
    EXPECT_EQ(r.out.find("Decrypting"), std::string::npos) << "quiet";
    EXPECT_EQ(r.err, "") << "quiet: no progress dots either";
    ExpectDecrypted({"README.TXT"});
    EXPECT_FALSE(FileExists(run_ / "DATA.BIN")) << mask;
    EXPECT_FALSE(FileExists(run_ / "SUB")) << mask;
  }
}

TEST_F(SfxFile, AsksBeforeOverwritingUnlessForced) {
  MakeSfx(0);
  WriteFile(run_ / "README.TXT", "keep me");
  RunResult r = Run({"d", "-k", "secret", "README.TXT"}, "n");
  EXPECT_NE(r.out.find("\nKSFX: Warning! README.TXT already exists.  Overwrite (Yes/No/All)? n"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(ReadFile(run_ / "README.TXT"), "keep me");

  r = Run({"d", "-k", "secret", "README.TXT"}, "y");
  EXPECT_NE(r.out.find("Overwrite (Yes/No/All)? y"), std::string::npos) << r.out;
  ExpectDecrypted({"README.TXT"});

  // "All" answers every later question too.
  WriteFile(run_ / "README.TXT", "old");
  WriteFile(run_ / "DATA.BIN", "old");
  r = Run({"d", "-k", "secret"}, "a");
  EXPECT_EQ(r.out.find("Warning! DATA.BIN"), std::string::npos) << r.out;
  ExpectDecrypted({"README.TXT", "DATA.BIN"});

  WriteFile(run_ / "README.TXT", "old");
  r = Run({"d", "-f", "-k", "secret"});
  EXPECT_EQ(r.out.find("Warning!"), std::string::npos) << r.out;
  ExpectDecrypted({"README.TXT", "DATA.BIN", "SUB/NOTE.TXT"});
}

TEST_F(SfxFile, WithoutArgumentsAsksTheKeyTwiceAndDecryptsEverything) {
  MakeSfx(2, "OUT.EXE", "pass word");
  const RunResult r =
      RunOnTerminal(run_ / "OUT.EXE", {"./OUT.EXE"}, run_.path(), "pass word\rpass word\r");
  EXPECT_EQ(r.exitCode, 1) << r.out;
  EXPECT_NE(r.out.find("Enter key: *********"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Enter key again: *********"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("pass word"), std::string::npos) << "the key is never echoed";
  EXPECT_TRUE(r.terminalRestored);
  ExpectDecrypted({"README.TXT", "DATA.BIN", "SUB/NOTE.TXT"});
}

// Ctrl+C typed while the stub waits for a key ends the run and gives the
// terminal its echo back.
TEST_F(SfxFile, CtrlCAtAPromptEndsTheRunAndRestoresTheTerminal) {
  MakeSfx(1);
  WriteFile(run_ / "README.TXT", "keep me");
  for (const auto& [args, prompt] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"./OUT.EXE"}, "Enter key: "},
           {{"./OUT.EXE", "d", "-k", "secret", "README.TXT"}, "Overwrite (Yes/No/All)?"}}) {
    const RunResult r = RunOnTerminal(run_ / "OUT.EXE", args, run_.path(), "\x03");
    EXPECT_EQ(r.signal, SIGINT) << r.out;
    EXPECT_NE(r.out.find(prompt), std::string::npos) << r.out;
    EXPECT_TRUE(r.terminalRestored) << prompt;
    EXPECT_EQ(ReadFile(run_ / "README.TXT"), "keep me");
    EXPECT_EQ(ListTree(run_.path()), (std::vector<std::string>{"OUT.EXE", "README.TXT"}));
  }
}

// The key of -p: the first line of a file, or of standard input with "-".
TEST_F(SfxFile, KeyFromAFile) {
  MakeSfx(1);
  WriteFile(run_ / "KEY", "secret\n");
  RunResult r = Run({"d", "-q", "-p", "KEY"});
  EXPECT_EQ(r.exitCode, 5) << r.out;  // the index of the first operand
  ExpectDecrypted({"README.TXT", "DATA.BIN", "SUB/NOTE.TXT"});
  r = Run({"d", "-q", "-f", "-p", "-"}, "secret\n");
  EXPECT_EQ(r.exitCode, 6) << r.out;
  ExpectDecrypted({"README.TXT", "DATA.BIN", "SUB/NOTE.TXT"});
  r = Run({"d", "-p", "NOKEY"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.out.find("Can't open NOKEY\n"), std::string::npos) << r.out;
}

TEST_F(SfxFile, KeyFromStandardInputWithoutATerminal) {
  MakeSfx(1);
  const RunResult r = Run({}, "wrong\nagain\nsecret\nsecret\n");
  EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
  EXPECT_NE(r.out.find("Key mistyped, try again\n"), std::string::npos) << r.out;
  ExpectDecrypted({"README.TXT", "DATA.BIN", "SUB/NOTE.TXT"});

  // Input that ends before the key is complete is no key at all: nothing is
  // decrypted with an empty one.
  ScratchDir other;
  for (const char* input : {"", "secret\n"}) {
    const RunResult ended = RunProgram(run_ / "OUT.EXE", {"./OUT.EXE"}, other.path(), input);
    EXPECT_EQ(ended.exitCode, 1) << ended.out;
    EXPECT_EQ(ended.out, kFullBanner + "No key: the input ended before a key was entered\n");
    EXPECT_TRUE(ListTree(other.path()).empty());
  }
}

TEST_F(SfxFile, HexadecimalKeys) {
  MakeSfx(3);
  // "secret" as hexadecimal digits, upper and lower case alike.
  RunResult r = Run({"d", "-q", "-h", "-k", "736563726574", "README.TXT"});
  EXPECT_EQ(r.exitCode, 6) << r.out << r.err;
  ExpectDecrypted({"README.TXT"});
  std::filesystem::remove(run_ / "README.TXT");
  r = Run({"d", "-qhk7365637265", "DATA.BIN"});
  EXPECT_EQ(r.exitCode, 3) << r.out;
  EXPECT_NE(ReadFile(run_ / "DATA.BIN"), ReadFile(src_ / "DATA.BIN")) << "a wrong key";

  for (const auto& [key, message] : std::vector<std::pair<std::string, std::string>>{
           {"7365637", "Invalid hex key\n"}, {"73656G", "Non-hex character in key\n"}}) {
    const RunResult bad = Run({"d", "-h", "-k", key, "README.TXT"});
    EXPECT_EQ(bad.exitCode, 1) << key;
    EXPECT_EQ(bad.out, kFullBanner + message);
    EXPECT_EQ(bad.err, "");
    EXPECT_FALSE(FileExists(run_ / "README.TXT"));
  }
}

// The stub is held at its first flush of standard output, the first
// "Decrypting" line, when both temporary files of README.TXT exist.
RunOptions HeldAtDecrypting() {
  RunOptions options;
  options.holdOutput = true;
  return options;
}

// Also killed outright, where the temporary can be unnamed.
TEST_F(SfxFile, InterruptLeavesNoTemporaryAndNoPartialFile) {
  MakeSfx(3);
  std::vector<int> signals = {SIGINT, SIGTERM, SIGHUP};
  if (UnnamedFilesSupported(run_.path())) signals.push_back(SIGKILL);
  for (const int signal : signals) {
    const RunningProgram child = Start({"d", "-k", "secret"}, HeldAtDecrypting());
    EXPECT_TRUE(WaitUntil([&] { return HasTemporaryOpenIn(child.pid, run_.path(), "KSFX"); }))
        << signal;
    kill(child.pid, signal);
    const RunResult r = FinishProgram(child);
    EXPECT_EQ(r.signal, signal) << r.out << r.err;
    EXPECT_EQ(ListTree(run_.path()), std::vector<std::string>{"OUT.EXE"});
  }
}

// When the decrypted file cannot take the member's name, the stub says so and
// goes on with the next member, leaving no temporary file behind.
TEST_F(SfxFile, FailedRenameIsReportedAndTheRunGoesOn) {
  MakeSfx(3);
  const RunningProgram child = Start({"d", "-k", "secret"}, HeldAtDecrypting());
  EXPECT_TRUE(WaitUntil([&] { return HasTemporaryOpenIn(child.pid, run_.path(), "KSFX"); }));
  // A directory takes the name while the member is being decrypted.
  WriteFile(run_ / "README.TXT/KEEP", "k");
  const RunResult r = FinishProgram(child);
  EXPECT_EQ(r.exitCode, 4) << r.out << r.err;
  EXPECT_NE(r.out.find("\nDecrypting README.TXT  Can't rename !\n\nDecrypting DATA.BIN  "),
            std::string::npos)
      << r.out;
  ExpectDecrypted({"DATA.BIN", "SUB/NOTE.TXT"});
  EXPECT_EQ(ListTree(run_.path()),
            (std::vector<std::string>{"DATA.BIN", "OUT.EXE", "README.TXT", "README.TXT/KEEP", "SUB",
                                      "SUB/NOTE.TXT"}));
}

// The stored data that cannot be deleted, and a time that cannot be set, are
// reported, and the run goes on with every member.
TEST_F(SfxFile, RemoveAndFileTimeFailuresAreReportedAndTheRunGoesOn) {
  MakeSfx(1);
  RunOptions options;
  // Decryption keeps no copy of the stored data to remove afterwards, so a
  // refused removal changes nothing where temporaries can be unnamed.
  options.refused = {RefusedCall::kRemoveFile};
  RunResult r = FinishProgram(Start({"d", "-q", "-k", "secret"}, options));
  EXPECT_EQ(r.exitCode, 5) << r.out << r.err;
  if (UnnamedFilesSupported(run_.path())) {
    EXPECT_EQ(r.out, kFullBanner);
  }
  ExpectDecrypted({"README.TXT", "DATA.BIN", "SUB/NOTE.TXT"});

  for (const char* name : {"README.TXT", "DATA.BIN", "SUB/NOTE.TXT"})
    std::filesystem::remove(run_ / name);
  options.refused = {RefusedCall::kSetFileTime};
  r = FinishProgram(Start({"d", "-q", "-k", "secret"}, options));
  EXPECT_EQ(r.exitCode, 5) << r.out << r.err;
  EXPECT_EQ(r.out, kFullBanner + "Can't set filetime\nCan't set filetime\nCan't set filetime\n");
  ExpectDecrypted({"README.TXT", "DATA.BIN", "SUB/NOTE.TXT"});
}

// Under ulimit -f a write beyond the limit is reported, and nothing of the
// member stays.
TEST_F(SfxFile, FileSizeLimitIsReportedAsAFailedWrite) {
  WriteFile(src_ / "BIG.BIN", std::string(40000, 'b'));
  ASSERT_EQ(Kvd({"e", "-s", "-q", "-k", "secret", "OUT.EXE", "BIG.BIN"}).exitCode, 0);
  std::filesystem::rename(src_ / "OUT.EXE", run_ / "OUT.EXE");
  RunOptions options;
  options.fileSizeLimit = 20000;
  const RunResult r = FinishProgram(Start({"d", "-q", "-k", "secret"}, options));
  EXPECT_EQ(r.status(), 1) << r.out << r.err;
  EXPECT_EQ(r.out, kFullBanner + "des1 failed\nFile too large\n");
  EXPECT_EQ(ListTree(run_.path()), std::vector<std::string>{"OUT.EXE"});
}

// A member with the program's own name never replaces the program, forced
// or not; the run goes on with the next member.
TEST_F(SfxFile, ProgramIsNeverReplacedByItsOwnMember) {
  WriteFile(src_ / "SELF.EXE", "a member");
  ASSERT_EQ(Kvd({"e", "-s", "-q", "-k", "secret", "OUT.EXE", "SELF.EXE", "README.TXT"}).exitCode,
            0);
  std::filesystem::rename(src_ / "OUT.EXE", run_ / "SELF.EXE");
  const std::string program = ReadFile(run_ / "SELF.EXE");
  const RunResult r = Run(run_ / "SELF.EXE", "./SELF.EXE", {"d", "-f", "-q", "-k", "secret"});
  EXPECT_EQ(r.out, kFullBanner + "\nCan't create SELF.EXE . Not decrypted ...");
  EXPECT_EQ(ReadFile(run_ / "SELF.EXE"), program);
  ExpectDecrypted({"README.TXT"});
}

// A directory of the output tree swapped for a link outside, again and
// again while the program decrypts itself, leads nothing out.
TEST_F(SfxFile, DirectorySwappedForALinkMeanwhileLeadsNothingOut) {
  for (int i = 0; i < 300; ++i) WriteFile(src_ / ("SUB/F" + std::to_string(i)), "x");
  ASSERT_EQ(Kvd({"e", "-s", "-q", "-r", "-m0", "-k", "secret", "OUT.EXE", "SUB/*"}).exitCode, 0);
  std::filesystem::rename(src_ / "OUT.EXE", run_ / "OUT.EXE");
  ScratchDir outside;
  WriteFile(outside / "F0", "keep");
  std::filesystem::create_directories(run_ / "SUB");
  {
    SwappingLink swapping(run_ / "SUB", outside.path());
    Run({"d", "-f", "-q", "-k", "secret"});
    EXPECT_GT(swapping.exchanges(), 10);
  }
  EXPECT_EQ(ListTree(outside.path()), std::vector<std::string>{"F0"});
  EXPECT_EQ(ReadFile(outside / "F0"), "keep");
}

// A temporary that a killed run left under its marked name goes with the
// next run in that directory, once its process is gone.
TEST_F(SfxFile, MarkedTemporaryOfAGoneProcessGoesWithTheNextRun) {
  MakeSfx(1);
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  const std::string left = "KSFX~" + std::to_string(gone) + "~0a1b2c";
  WriteFile(run_ / left, "left by a killed run");
  WriteFile(run_ / "KSFX~1~0a1b2c", "of a process that runs");
  EXPECT_EQ(Run({"d", "-q", "-k", "secret"}).exitCode, 5);
  EXPECT_FALSE(std::filesystem::exists(run_ / left));
  EXPECT_TRUE(std::filesystem::exists(run_ / "KSFX~1~0a1b2c"));
  ExpectDecrypted({"README.TXT", "DATA.BIN", "SUB/NOTE.TXT"});
}

TEST_F(SfxFile, CommandLineErrors) {
  MakeSfx(1);
  // An invalid switch ends the run after the parser's own message.
  RunResult r = Run({"d", "-x", "-k", "secret"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "Invalid switch: ?\n");
  EXPECT_EQ(r.err, "./OUT.EXE: illegal option -- x\n");
  // kvd's other switches are not the stub's.
  for (const char letter : {'m', 'r', 'i', 's'}) {
    r = Run({"v", std::string("-") + letter + "1"});
    EXPECT_EQ(r.exitCode, 1) << letter;
    EXPECT_EQ(r.out, "Invalid switch: ?\n");
    EXPECT_EQ(r.err, std::string("./OUT.EXE: illegal option -- ") + letter + "\n");
  }

  r = Run({"v", "-k"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "Invalid switch: ?\n");
  EXPECT_EQ(r.err, "./OUT.EXE: option requires an argument -- k\n");

  // A file name in place of the command: the message, the banner, nothing
  // else; the exit code is the index of the first operand.
  for (const auto& [args, letter, code] :
       std::vector<std::tuple<std::vector<std::string>, char, int>>{
           {{"README.TXT"}, 'R', 2}, {{"x", "-f", "A"}, 'x', 3}, {{"-k", "secret"}, '-', 2}}) {
    r = Run(args);
    EXPECT_EQ(r.exitCode, code) << args[0];
    EXPECT_EQ(r.out, std::string("\nInvalid command: ") + letter + "\n" + kFullBanner);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(ListTree(run_.path()), std::vector<std::string>{"OUT.EXE"});
  }

  // Help: the banner and the usage page on standard output, then the notice.
  r = Run({"?", "-x"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "") << "help comes before the switches are read";
  const std::string usage =
      kFullBanner +
      "Usage: sfx_file [<cmd>] [-<sw> [-<sw>...]] [-k <key>] [<file_names>...]\n"
      "\n"
      "<Commands>\n"
      "  d: Decrypt files from sfx_file      v: Verbosely list files in sfx_file\n"
      "<Switches>\n"
      "  f: Force operation                  q: Quite mode \n"
      "  k: Key for encrypting/decrypting    h: key is interpreted as Hex chars\n"
      "\n";
  EXPECT_EQ(r.out.substr(0, usage.size()), usage);
  EXPECT_GT(r.out.size(), usage.size());
}

TEST_F(SfxFile, OwnFileThatCannotBeReadEndsTheRun) {
  MakeSfx(1);
  // Execute permission only: the program starts but cannot open itself.
  ASSERT_EQ(chmod(run_.path().c_str(), 0755), 0);
  ASSERT_EQ(chmod((run_ / "OUT.EXE").c_str(), 0111), 0);
  for (const auto& [command, before] : std::vector<std::pair<std::string, std::string>>{
           {"v", ""}, {"Xyz", "\nInvalid command: X\n"}}) {
    const RunResult r = RunUnprivileged(run_ / "OUT.EXE", {"./OUT.EXE", command}, run_.path());
    if (r.exitCode == 125 || r.exitCode == 126) GTEST_SKIP() << "no unprivileged user here";
    EXPECT_EQ(r.exitCode, 1) << command;
    EXPECT_EQ(r.out, before + kFullBanner + "Can't open ./OUT.EXE\n");
    EXPECT_EQ(r.err, "");
  }
}

TEST_F(SfxFile, FindsItselfAfterBeingRenamedAndMoved) {
  const std::string first = MakeSfx(1);
  const std::string moved = run_ / "deep/er/My Archive";
  std::filesystem::create_directories(run_ / "deep/er");
  std::filesystem::rename(first, moved);
  const RunResult r = Run(moved, "deep/er/My Archive", {"v"});
  EXPECT_EQ(r.exitCode, 3) << r.out << r.err;
  EXPECT_NE(r.out.find("\nListing: deep/er/My Archive\n"), std::string::npos) << r.out;

  const RunResult d = Run(moved, "deep/er/My Archive", {"d", "-k", "secret"});
  EXPECT_EQ(d.exitCode, 4) << d.out;
  ExpectDecrypted({"README.TXT", "DATA.BIN", "SUB/NOTE.TXT"});

  // Started by a bare name, as through the search path: the name given is
  // no path to the file, yet the file is found and that name shown.
  const RunResult bare = Run(moved, "My Archive", {"v", "readme.*"});
  EXPECT_EQ(bare.exitCode, 1) << bare.out << bare.err;
  EXPECT_NE(bare.out.find("\nListing: My Archive\n"), std::string::npos) << bare.out;
}

TEST_F(SfxFile, DamagedMemberLeavesTheExistingFileAndNoTemporary) {
  const std::string path = MakeSfx(1);
  // The byte before the end marker belongs to the last member, SUB\NOTE.TXT.
  std::string sfx = ReadFile(path);
  sfx[sfx.size() - 2] ^= 0x55;
  WriteFile(path, sfx);
  WriteFile(run_ / "SUB/NOTE.TXT", "keep");

  const RunResult r = Run({"d", "-f", "-q", "-k", "secret"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out.substr(r.out.size() - 10), "CRC error\n") << r.out;
  EXPECT_EQ(r.err, "");
  ExpectDecrypted({"README.TXT", "DATA.BIN"});
  EXPECT_EQ(ReadFile(run_ / "SUB/NOTE.TXT"), "keep");
  EXPECT_EQ(ListTree(run_.path()),
            (std::vector<std::string>{"DATA.BIN", "OUT.EXE", "README.TXT", "SUB", "SUB/NOTE.TXT"}));
}

TEST_F(SfxFile, StubWithoutArchiveReportsAMissingEndMarker) {
  std::filesystem::copy_file(SFXSTUB_PROGRAM, run_ / "BARE.EXE");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"v"}, std::vector<std::string>{"d", "-k", "secret"}}) {
    const RunResult r = Run(run_ / "BARE.EXE", "BARE.EXE", args);
    EXPECT_EQ(r.exitCode, 1) << args[0];
    EXPECT_EQ(r.out, kFullBanner + "Header sum error\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(ListTree(run_.path()), std::vector<std::string>{"BARE.EXE"});
  }
}

}  // namespace
