// kvd l and kvd w on real directory trees.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/kvd/kvd_runner.h"
#include "tests/support/file_helpers.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/swapping_link.h"
#include "tests/support/terminal_session.h"

namespace {

using Names = std::vector<std::string>;

// A small tree: two files and a subdirectory with one file and an empty one.
void MakeTree(const ScratchDir& dir) {
  WriteFile(dir / "README", "read me");
  WriteFile(dir / "a.c", "int a;");
  mkdir((dir / "sub").c_str(), 0755);
  WriteFile(dir / "sub/b.c", "int b;");
  mkdir((dir / "sub/empty").c_str(), 0755);
  WriteFile(dir / ".hidden.c", "hidden");
  symlink("a.c", (dir / "link.c").c_str());
}

TEST(KvdLocate, ListsMatchesAndCountsThem) {
  ScratchDir dir;
  MakeTree(dir);
  RunResult run = RunKvd({"l"}, dir.path());
  EXPECT_EQ(run.status(), 2);
  EXPECT_TRUE(run.out == "README.\na.c\n" || run.out == "a.c\nREADME.\n") << run.out;

  // Files of a directory come before those of its subdirectories; the mask is
  // matched in upper case; hidden files and symlinks are never found.
  run = RunKvd({"l", "-r", "*.C"}, dir.path());
  EXPECT_EQ(run.status(), 2);
  EXPECT_EQ(run.out, "a.c\nsub/b.c\n");

  // Two masks that both match count twice; a directory part walks there.
  run = RunKvd({"l", "*", "sub\\[AB].?", "./a.c"}, dir.path());
  EXPECT_EQ(run.status(), 4);
  EXPECT_NE(run.out.find("sub/b.c\n"), std::string::npos);
  EXPECT_NE(run.out.find("./a.c\n"), std::string::npos);

  // No match: a trailing separator (empty mask), a drive-like mask, a missing directory.
  run = RunKvd({"l", "sub/", "C:*.*", "nowhere/*"}, dir.path());
  EXPECT_EQ(run.status(), 0);
  EXPECT_EQ(run.out, "");

  // "C:\" is the root of drive C:, which is "/"; the path is shown as a Linux path.
  std::string dos = "C:" + dir.path() + "\\*.C";
  for (char& c : dos) c = c == '/' ? '\\' : c;
  run = RunKvd({"l", dos}, "/");
  EXPECT_EQ(run.status(), 1);
  EXPECT_EQ(run.out, dir.path() + "/a.c\n");
}

// The exit status keeps the low 8 bits of the match count.
TEST(KvdLocate, CountBeyondAByteKeepsItsLow8Bits) {
  ScratchDir dir;
  WriteFile(dir / "a.c", "int a;");
  const std::vector<std::string> args(301, "a.c");
  std::vector<std::string> command = {"l"};
  command.insert(command.end(), args.begin(), args.end());
  EXPECT_EQ(RunKvd(command, dir.path()).status(), 301 & 0xFF);
}

TEST(KvdWipe, DeclinedTouchesNothing) {
  ScratchDir dir;
  MakeTree(dir);
  const RunResult run = RunKvd({"w", "*.*"}, dir.path(), "n");
  EXPECT_EQ(run.status(), 0);
  EXPECT_EQ(run.out, "Selected files will be irreversible lost. Do you want to continue (Y/N) ?:");
  EXPECT_EQ(ListDir(dir.path()), (Names{".hidden.c", "README", "a.c", "link.c", "sub"}));
}

// Only Y or y wipes: any other answer to either question, from a script, a
// terminal or an input that has ended, leaves every file as it was.
TEST(KvdWipe, OnlyYesWipes) {
  const std::string question =
      "Selected files will be irreversible lost. Do you want to continue (Y/N) ?:";
  const std::string perFile = "\nWipe f.bak (Y/N) ?: ";
  struct Answer {
    const char* keys;
    bool onTerminal;
  } answers[] = {
      {"", false},  {"\n", false}, {"\r\n", false}, {"\x1b", false}, {"x", false},
      {"j", false}, {"\r", true},  {"\x1b", true},  {"x", true},     {"\x04", true},
  };
  for (const Answer& answer : answers) {
    for (const bool perFileQuestion : {false, true}) {
      SCOPED_TRACE(testing::Message() << "keys " << testing::PrintToString(answer.keys)
                                      << (answer.onTerminal ? " on a terminal" : "")
                                      << (perFileQuestion ? " at -i's question" : ""));
      ScratchDir dir;
      WriteFile(dir / "f.bak", "data");
      std::vector<std::string> args = {"w", "*.BAK"};
      if (perFileQuestion) args.insert(args.begin() + 1, "-i");
      int status = -1;
      std::string out;
      if (answer.onTerminal) {
        std::vector<std::string> argv = {KVD_PROGRAM};
        argv.insert(argv.end(), args.begin(), args.end());
        TerminalSession session(KVD_PROGRAM, argv, dir.path());
        ASSERT_TRUE(session.WaitFor("(Y/N) ?:"));
        if (perFileQuestion) {
          session.Type("y");
          ASSERT_TRUE(session.WaitFor(perFile));
        }
        session.Type(answer.keys);
        status = session.Finish();
        out = session.output();
      } else {
        const RunResult run =
            RunKvd(args, dir.path(), (perFileQuestion ? "y" : "") + std::string(answer.keys));
        status = run.status();
        out = run.out;
        EXPECT_EQ(out, perFileQuestion ? question + perFile + " not wiped ..." : question);
      }
      // -i counts the matching file, as it does after any answer.
      EXPECT_EQ(status, perFileQuestion ? 1 : 0) << out;
      EXPECT_EQ(ReadFile(dir / "f.bak"), "data");
      EXPECT_EQ(ListDir(dir.path()), Names{"f.bak"});
    }
  }
}

TEST(KvdWipe, WipesAndRemovesVisitedDirectories) {
  ScratchDir dir;
  MakeTree(dir);
  chmod((dir / "a.c").c_str(), 0444);
  // Without -f the read-only file stays.
  RunResult run = RunKvd({"w", "-r", "*.C"}, dir.path(), "y");
  EXPECT_EQ(run.status(), 2);
  EXPECT_EQ(run.out,
            "Selected files will be irreversible lost. Do you want to continue (Y/N) ?:"
            "\nTrying to wipe a.c -> "
            "\nTrying to wipe sub/b.c -> wiped ..."
            "\nDirectory sub/empty removed ..."
            "\nDirectory sub removed ...");
  EXPECT_EQ(run.err, "Can't wipe a.c");
  EXPECT_EQ(ReadFile(dir / "a.c"), "int a;");

  // With -f it goes; the start directory itself is never removed.
  run = RunKvd({"w", "-r", "-f", "*.C"}, dir.path(), "Y");
  EXPECT_EQ(run.status(), 1);
  EXPECT_NE(run.out.find("\nTrying to wipe a.c -> wiped ..."), std::string::npos) << run.out;
  EXPECT_EQ(ListDir(dir.path()), (Names{".hidden.c", "README", "link.c"}));
  struct stat st;
  EXPECT_EQ(lstat((dir / "link.c").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST(KvdWipe, InteractiveAsksPerFile) {
  ScratchDir dir;
  WriteFile(dir / "one.bak", "1");
  WriteFile(dir / "two.bak", "2");
  WriteFile(dir / "keep.txt", "k");
  // One answer per line, as a script would give them.
  const RunResult run = RunKvd({"w", "-i", "*.BAK"}, dir.path(), "y\ny\nn\n");
  EXPECT_EQ(run.status(), 2);
  const bool oneFirst = run.out.find("one.bak") < run.out.find("two.bak");
  const std::string first = oneFirst ? "one.bak" : "two.bak";
  const std::string second = oneFirst ? "two.bak" : "one.bak";
  EXPECT_EQ(run.out,
            "Selected files will be irreversible lost. Do you want to continue (Y/N) ?:"
            "\nWipe " +
                first + " (Y/N) ?:  wiped ...\nWipe " + second + " (Y/N) ?:  not wiped ...");
  EXPECT_EQ(ListDir(dir.path()), (Names{"keep.txt", second}));
}

// The zeros reach the file before it goes: a second link to it shows them.
TEST(KvdWipe, ContentsAreZeroed) {
  ScratchDir dir;
  mkdir((dir / "w").c_str(), 0755);
  const std::string data(40000, 'S');
  WriteFile(dir / "w/secret.txt", data);
  ASSERT_EQ(link((dir / "w/secret.txt").c_str(), (dir / "witness").c_str()), 0);
  WriteFile(dir / "w/\xFF", "stale");
  const RunResult run = RunKvd({"w", "secret.txt"}, dir / "w", "y");
  EXPECT_EQ(run.status(), 1);
  EXPECT_EQ(ReadFile(dir / "witness"), std::string(data.size(), '\0'));
  struct stat st;
  stat((dir / "witness").c_str(), &st);
  EXPECT_EQ(st.st_mtime, 0);
  EXPECT_EQ(ListDir(dir / "w"), Names{});
}

// A file already named by the byte 0xFF is wiped like any other.
TEST(KvdWipe, FileNamedLikeTheRenameTarget) {
  ScratchDir dir;
  WriteFile(dir / "\xFF", "secret");
  const RunResult run = RunKvd({"w", "*"}, dir.path(), "y");
  EXPECT_EQ(run.status(), 1);
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find(" -> wiped ..."), std::string::npos) << run.out;
  EXPECT_EQ(ListDir(dir.path()), Names{});
}

// Runs kvd w -r -f in work while work/SUB is swapped, again and again,
// for a link to outside.
void WipeWhileSubIsSwappedForOutside(const ScratchDir& root) {
  SwappingLink swapping(root / "work/SUB", "../outside");
  RunKvd({"w", "-r", "-f", "*.TXT"}, root / "work", "y");
  EXPECT_GT(swapping.exchanges(), 10);
}

// A directory found below the one named, swapped for a link outside again
// and again while the wipe runs: nothing outside is zeroed, renamed or
// removed.
TEST(KvdWipe, DirectorySwappedForALinkMeanwhileLeadsNothingOut) {
  ScratchDir root;
  for (int i = 0; i < 300; ++i) {
    WriteFile(root / ("work/SUB/F" + std::to_string(i) + ".TXT"), "wipe me");
    WriteFile(root / ("outside/F" + std::to_string(i) + ".TXT"), "keep");
  }
  WipeWhileSubIsSwappedForOutside(root);
  const std::vector<std::string> outside = ListDir(root / "outside");
  ASSERT_EQ(outside.size(), 300u);
  for (const std::string& name : outside) {
    EXPECT_EQ(ReadFile(root / ("outside/" + name)), "keep") << name;
  }
}

// With -f the read-only files of such a directory are made writable where
// they are wiped, never through a swapped-in link: the read-only files
// outside stay read-only.
TEST(KvdWipe, ForcedReadOnlyClearingFollowsNoSwappedLink) {
  ScratchDir root;
  for (int i = 0; i < 300; ++i) {
    const std::string name = "F" + std::to_string(i) + ".TXT";
    WriteFile(root / ("work/SUB/" + name), "wipe me");
    WriteFile(root / ("outside/" + name), "keep");
    chmod((root / ("work/SUB/" + name)).c_str(), 0444);
    chmod((root / ("outside/" + name)).c_str(), 0444);
  }
  WipeWhileSubIsSwappedForOutside(root);
  const std::vector<std::string> outside = ListDir(root / "outside");
  ASSERT_EQ(outside.size(), 300u);
  for (const std::string& name : outside) {
    struct stat st;
    ASSERT_EQ(stat((root / ("outside/" + name)).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u) << name;
  }
}

}  // namespace
