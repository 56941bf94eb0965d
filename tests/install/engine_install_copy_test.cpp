#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <string>
#include <vector>

#include "install/engine/copy_file.h"
#include "install/engine/inf_file.h"
#include "install/engine/install_copy.h"
#include "tests/install/gzip_fixture.h"
#include "tests/support/file_helpers.h"
#include "tests/support/scratch_dir.h"

namespace {

using ::testing::ElementsAre;

// A CopyStatus that records every call as "code arg text" and answers from
// a script per code (1 when the script has nothing); answers to code 3 may
// carry a typed path.
struct ScriptedStatus {
  // The typed path is used only when the code is 3 and the value is 2; otherwise it is ignored.
  struct Answer {
    int value;
    std::string typed;
  };
  std::vector<std::string> calls;
  std::map<int, std::deque<Answer>> script;

  // The returned function holds a pointer to this object, which must stay in place for as long as
  // the copy runs.
  CopyStatus Callback() {
    return [this](int code, int argument, std::string& text) {
      std::string shown = text;
      // The disk arrives as a character, so '2' is logged as 2.
      if (code == kStatusMissing) argument -= '0';
      calls.push_back(std::to_string(code) + " " + std::to_string(argument) + " " + shown);
      // Selection never consults the script: a name starting with an asterisk is skipped and any
      // other is copied.
      if (code == kStatusSelect) return FileNamePart(SpecRest(text)).starts_with('*') ? 0 : 1;
      auto& answers = script[code];
      if (answers.empty()) return 1;
      const Answer answer = answers.front();
      answers.pop_front();
      if (code == kStatusMissing && answer.value == 2) text = answer.typed;
      return answer.value;
    };
  }
};

class InstallCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    disk1 = dir / "dist/DISK1";
    disk2 = dir / "dist/DISK2";
    // The destination is only named here, not created, so tests can tell whether the copy made it.
    dest = dir / "dest";
    WriteFile(disk1 + "/a", "A");
    WriteFile(disk1 + "/c", "C");
    WriteFile(disk2 + "/b", "B");
  }

  InfFile Inf(const std::string& more = "") {
    return InfFile::FromBytes("[Disketten]\n1=.,\"Diskette 1\"\n2=../DISK2,\"Diskette 2\"\n" +
                              more);
  }

  ScratchDir dir;
  std::string disk1, disk2, dest;
  ScriptedStatus status;
};

TEST_F(InstallCopyTest, ResolveSourceFollowsTheDiskRules) {
  const InfFile inf = InfFile::FromBytes(
      "[Disketten]\n1=.,One\n2=/media/cd,Two\n3=.\\DISK1,Three\n4=,Four\n5=.\\SUB,Five\n"
      "6=/media/CD:,Six\n");
  // Disk 0 stands for the destination, here /home/u/kvx, and the numbered disks are resolved
  // against /src/DISK1.
  InstallContext context{inf, "/src/DISK1", "/home/u/kvx"};
  struct Case {
    std::string_view spec;
    std::string path;
  } cases[] = {
      {"1:kvx32", "/src/DISK1/kvx32"},
      {"1:./kvx32", "/src/DISK1/kvx32"},
      {"1:.", "/src/DISK1"},
      {"2:kvx32", "/media/cd/kvx32"},
      // Already part of the source directory: not appended twice.
      {"3:kvx32", "/src/DISK1/kvx32"},
      {"4:kvx32", "/src/DISK1/kvx32"},
      {"5:kvx32", "/src/DISK1/SUB/kvx32"},
      // A colon ends a directory's name like any other character.
      {"6:kvx32", "/media/CD:/kvx32"},
      {"0:", "/home/u/kvx"},
      {"0:lib", "/home/u/kvx/lib"},
      {"0:lib\\x", "/home/u/kvx/lib/x"},
      // A disk that is not described leaves the entry as it is.
      {"7:kvx32", "7:kvx32"},
      {"kvx32", "kvx32"},
  };
  for (const Case& c : cases) EXPECT_EQ(ResolveSource(c.spec, context), c.path) << c.spec;
}

// A directory of the INF's destination that is a link inside the chosen
// directory ("lib -> ../outside") is not followed: nothing is copied where
// it leads, and the destination is reported as one that cannot be made.
// The chosen directory itself may be reached through a link.
TEST_F(InstallCopyTest, LinkBelowTheChosenDirectoryIsNotFollowed) {
  const InfFile inf = Inf("[Dateien]\n1:a\n");
  std::filesystem::create_directories(dir / "outside");
  std::filesystem::create_directories(dir / "real");
  ASSERT_EQ(symlink("real", dest.c_str()), 0);
  ASSERT_EQ(symlink("../outside", (dir / "real/lib").c_str()), 0);
  InstallContext context{inf, disk1, dest};
  EXPECT_EQ(InstallCopy("#Dateien", "0:lib", status.Callback(), context), 3);
  EXPECT_THAT(status.calls, ElementsAre("7 3 " + dest + "/lib", "6 3 "));
  EXPECT_THAT(ListDir(dir / "outside"), ElementsAre());
  status.calls.clear();
  EXPECT_EQ(InstallCopy("#Dateien", "0:", status.Callback(), context), 0);
  EXPECT_EQ(ReadFile(dir / "real/a"), "A");
}

TEST_F(InstallCopyTest, DiskPassesInOrderWithEveryStatusCall) {
  // Disk 2 listed first is copied in pass 2; "*" names are skipped without
  // progress.
  const InfFile inf = Inf("[Dateien]\n2:b,Bee\n1:a,Aa\nc\n1:*LIESMICH\n");
  InstallContext context{inf, disk1, dest};
  EXPECT_EQ(InstallCopy("#Dateien", "0:", status.Callback(), context), 0);
  // The argument of code 4 is the entry's index in the section, so 2:b has index 0 although it
  // comes last. Codes 5 and 6 frame the run, and each copied file gets code 2 with 0 before and
  // 100 after. The entry c names no disk and is taken in the first pass.
  EXPECT_THAT(status.calls, ElementsAre("5 0 ", "4 1 1:a,Aa", "2 0 1:a,Aa", "2 100 1:a,Aa", "4 2 c",
                                        "2 0 c", "2 100 c", "4 3 1:*LIESMICH", "4 0 2:b,Bee",
                                        "2 0 2:b,Bee", "2 100 2:b,Bee", "6 0 "));
  EXPECT_THAT(ListDir(dest), ElementsAre("a", "b", "c"));
  EXPECT_EQ(ReadFile(dest + "/b"), "B");
}

TEST_F(InstallCopyTest, MissingFileRetriedFromTheTypedPath) {
  WriteFile(dir / "elsewhere/b", "B2");
  const InfFile inf = Inf();
  InstallContext context{inf, disk1, dest};
  std::filesystem::remove(disk2 + "/b");
  status.script[kStatusMissing] = {{2, dir / "elsewhere"}};
  EXPECT_EQ(InstallCopy("2:b", "0:", status.Callback(), context), 0);
  // Start, selection and progress come first, so the prompt is call 3. It is given the directory
  // with ../DISK2 already resolved.
  EXPECT_EQ(status.calls[3], "3 2 " + disk2);
  EXPECT_EQ(ReadFile(dest + "/b"), "B2");
}

TEST_F(InstallCopyTest, MissingFileIgnoredOrAborted) {
  const InfFile inf = Inf("[Dateien]\n1:x\n1:a\n");
  InstallContext context{inf, disk1, dest};
  // Cancel at the disk prompt, then ignore in the error dialog: the next
  // file is still copied.
  status.script[kStatusMissing] = {{1, ""}};
  status.script[kStatusError] = {{1, ""}};
  EXPECT_EQ(InstallCopy("#Dateien", "0:", status.Callback(), context), 0);
  EXPECT_THAT(status.calls, ::testing::Contains("1 2 " + disk1 + "/x"));
  EXPECT_EQ(ReadFile(dest + "/a"), "A");

  // The second run differs only in its answer to the error: 0 instead of 1. The result 2 is the
  // error code itself, and the closing call reports it too.
  ScriptedStatus abort;
  abort.script[kStatusMissing] = {{1, ""}};
  abort.script[kStatusError] = {{0, ""}};
  // The first run left this file behind; without removing it, its absence after the abort would
  // prove nothing.
  std::filesystem::remove(dest + "/a");
  EXPECT_EQ(InstallCopy("#Dateien", "0:", abort.Callback(), context), 2);
  EXPECT_EQ(abort.calls.back(), "6 2 ");
  EXPECT_FALSE(FileExists(dest + "/a"));
}

TEST_F(InstallCopyTest, RetryAfterACopyErrorCopiesOnceTheFileIsThere) {
  const InfFile inf = Inf();
  InstallContext context{inf, disk1, dest};
  std::filesystem::remove(disk1 + "/a");
  // Cancel at the disk prompt, put the file in place, then retry.
  status.script[kStatusMissing] = {{1, ""}};
  CopyStatus scripted = status.Callback();
  const std::string source = disk1 + "/a";
  // The error call is answered here and not by the script, because the file must appear between
  // the failure and the retry. Other calls go to the script.
  CopyStatus retry = [&](int code, int argument, std::string& text) {
    if (code == kStatusError) WriteFile(source, "A again");
    return code == kStatusError ? 2 : scripted(code, argument, text);
  };
  EXPECT_EQ(InstallCopy("1:a", "0:", retry, context), 0);
  EXPECT_EQ(ReadFile(dest + "/a"), "A again");
}

TEST_F(InstallCopyTest, StopAnswersEndTheCopy) {
  const InfFile inf = Inf("[Dateien]\n1:a\n1:c\n");
  InstallContext context{inf, disk1, dest};
  // The first answer is for the call before a, the second for the call after it. Stopping after a
  // file returns 1, stopping before one returns 18.
  status.script[kStatusProgress] = {{1, ""}, {0, ""}};
  EXPECT_EQ(InstallCopy("#Dateien", "0:", status.Callback(), context), 1);
  EXPECT_FALSE(FileExists(dest + "/c"));
  ScriptedStatus before;
  before.script[kStatusProgress] = {{0, ""}};
  EXPECT_EQ(InstallCopy("#Dateien", "0:", before.Callback(), context), 18);
}

TEST_F(InstallCopyTest, NothingToDoCountsAsSuccess) {
  const InfFile inf = Inf();
  InstallContext context{inf, disk1, dest};
  // An empty destination and a section that does not exist both end before the first status call,
  // and no directory is created.
  EXPECT_EQ(InstallCopy("1:a", "", status.Callback(), context), 0);
  EXPECT_EQ(InstallCopy("#Fehlt", "0:", status.Callback(), context), 0);
  EXPECT_TRUE(status.calls.empty());
  EXPECT_FALSE(FileExists(dest));
}

TEST_F(InstallCopyTest, DestinationIsMadeWithItsParentsUnlessAFileStandsInTheWay) {
  const InfFile inf = Inf();
  InstallContext context{inf, disk1, dir / "no/such"};
  EXPECT_EQ(InstallCopy("1:a", "0:sub/deeper", status.Callback(), context), 0);
  EXPECT_EQ(ReadFile(dir / "no/such/sub/deeper/a"), "A");

  WriteFile(dir / "no/file", "F");
  ScriptedStatus refused;
  context.destinationDirectory = dir / "no/file/x";
  EXPECT_EQ(InstallCopy("1:a", "0:y", refused.Callback(), context), 3);
  EXPECT_THAT(refused.calls, ElementsAre("7 3 " + (dir / "no/file"), "6 3 "));
}

TEST_F(InstallCopyTest, NamesThatWouldLeaveTheirPlaceAreRefused) {
  WriteFile(dir / "dist/secret", "S");
  const InfFile inf = Inf();
  InstallContext context{inf, disk1, dest};
  for (std::string_view destination : {"0:..", "0:../x", "/tmp", "1:"}) {
    ScriptedStatus refused;
    EXPECT_EQ(InstallCopy("1:a", destination, refused.Callback(), context), 5) << destination;
    EXPECT_EQ(refused.calls.front().substr(0, 4), "7 5 ") << destination;
  }
  for (std::string_view spec : {"1:../secret", "../secret", "1:sub/../../secret"}) {
    ScriptedStatus refused;
    refused.script[kStatusError] = {{1, ""}};
    EXPECT_EQ(InstallCopy(spec, "0:", refused.Callback(), context), 0) << spec;
    EXPECT_EQ(refused.calls[3].substr(0, 4), "1 5 ") << spec;
  }
  EXPECT_THAT(ListDir(dest), ::testing::IsEmpty());
}

// ".." after the first component of a destination is refused as well, also
// below a directory that an earlier line made: nothing appears beside the
// destination.
TEST_F(InstallCopyTest, DestinationsThatClimbOutLaterAreRefused) {
  const InfFile inf = Inf();
  InstallContext context{inf, disk1, dest};
  ASSERT_EQ(InstallCopy("1:a", "0:", status.Callback(), context), 0);
  ASSERT_EQ(InstallCopy("1:a", "0:SUB", status.Callback(), context), 0);
  for (std::string_view destination : {"0:./../X", "0:.\\..\\X", "0:SUB/../../X",
                                       "0:SUB\\..\\..\\X", "0:SUB/./../../X", "0:/SUB/../../X"}) {
    ScriptedStatus refused;
    EXPECT_EQ(InstallCopy("1:c", destination, refused.Callback(), context), 5) << destination;
  }
  EXPECT_THAT(ListDir(dir.path()), ElementsAre("dest", "dist"));
  EXPECT_THAT(ListDir(dir / "dist"), ElementsAre("DISK1", "DISK2"));
  EXPECT_THAT(ListTree(dest), ElementsAre("SUB", "SUB/a", "a"));
}

TEST_F(InstallCopyTest, GzipFilesTakeTheNameTheyRecord) {
  const std::string data(100000, 'k');
  struct Case {
    std::string file;
    std::string bytes;
    std::string installedAs;
    std::string content;
  } cases[] = {
      {"kvx32.gz", Gzip(data, "kvx32"), "kvx32", data},
      {"KVX32G.HL_", Gzip("help", "KVX32G.HLP"), "KVX32G.HLP", "help"},
      {"plain.gz", Gzip("p", ""), "plain", "p"},
      {"evil.gz", Gzip("e", "../evil"), "evil", "e"},
      {"raw.txt", "not compressed", "raw.txt", "not compressed"},
  };
  std::filesystem::create_directory(dest);
  for (const Case& c : cases) {
    WriteFile(disk1 + "/" + c.file, c.bytes);
    EXPECT_EQ(ExpandedName(disk1 + "/" + c.file), c.installedAs) << c.file;
    EXPECT_EQ(InstallFile(disk1 + "/" + c.file, dest), 0) << c.file;
    EXPECT_EQ(ReadFile(dest + "/" + c.installedAs), c.content) << c.file;
  }
  EXPECT_FALSE(FileExists(dir / "evil"));
}

TEST_F(InstallCopyTest, FailedCopyLeavesTheOldFileAndNoPart) {
  std::filesystem::create_directory(dest);
  WriteFile(dest + "/kvx32", "old");
  std::string broken = Gzip(std::string(200000, 'n'), "kvx32");
  // With half of the stream cut off, the header and its name can still be read and the failure
  // comes while unpacking.
  broken.resize(broken.size() / 2);
  WriteFile(disk1 + "/kvx32.gz", broken);
  EXPECT_EQ(InstallFile(disk1 + "/kvx32.gz", dest), 31);
  // The listing shows that no partly written file stays beside the old one.
  EXPECT_THAT(ListDir(dest), ElementsAre("kvx32"));
  EXPECT_EQ(ReadFile(dest + "/kvx32"), "old");
  // Hidden files and directories are not found.
  WriteFile(disk1 + "/.hidden", "h");
  EXPECT_EQ(InstallFile(disk1 + "/.hidden", dest), 2);
  EXPECT_EQ(InstallFile(disk1, dest), 2);
}

TEST_F(InstallCopyTest, ReplacementKeepsTheProgramExecutable) {
  std::filesystem::create_directory(dest);
  WriteFile(dest + "/kvd", "old");
  WriteFile(disk1 + "/kvd", "#!/bin/sh\n");
  // The executable bit is set on the source, as the replacement takes it from there.
  chmod((disk1 + "/kvd").c_str(), 0755);
  EXPECT_EQ(InstallFile(disk1 + "/kvd", dest), 0);
  EXPECT_EQ(ReadFile(dest + "/kvd"), "#!/bin/sh\n");
  EXPECT_EQ(access((dest + "/kvd").c_str(), X_OK), 0);
}

}  // namespace
