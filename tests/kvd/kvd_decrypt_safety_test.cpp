// What kvd d does with hostile or damaged archives: nothing is written
// outside the current directory, and a failing member never leaves its
// stored data or a partial file under the output name, nor destroys the file
// it was to replace.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/kvd/archive_fixture.h"
#include "tests/kvd/kvd_runner.h"
#include "tests/support/file_helpers.h"
#include "tests/support/refused_calls.h"
#include "tests/support/scratch_dir.h"

namespace {

// Absolute names, in either form, point into the scratch directory, so that
// a failing check writes nothing outside it.
TEST(KvdDecryptSafety, TraversalNamesAreRefused) {
  ScratchDir root;
  mkdir((root / "work").c_str(), 0755);
  const std::string work = root / "work";
  const std::string names[] = {"..\\evil",
                               "../evil",
                               "sub\\..\\..\\evil",
                               WithBackslashes(root / "abs"),
                               root / "abs",
                               "C:evil",
                               "ok\\.",
                               "ok/.",
                               "c:" + WithBackslashes(root / "abs"),
                               std::string("nul\0x", 5)};
  std::string archive;
  for (const std::string& name : names) {
    archive += EncryptedMember(name, "bad", "k", CipherMethod::kDes1);
  }
  archive += EncryptedMember("ok\\fine.txt", "good", "k", CipherMethod::kDes1) + EndMarker();
  WriteFile(work + "/arch", archive);

  // Skipped members give status 2; the zero byte is shown as "^@".
  const RunResult run = RunKvd({"d", "-q", "-k", "k", "arch"}, work);
  EXPECT_EQ(run.status(), 2) << run.err;
  for (const std::string& name : names) {
    std::string shown = name;
    if (const size_t zero = shown.find('\0'); zero != std::string::npos)
      shown.replace(zero, 1, "^@");
    EXPECT_NE(run.out.find("\nCan't create " + shown + " . Not decrypted ..."), std::string::npos)
        << shown;
  }
  EXPECT_EQ(ReadFile(work + "/ok/fine.txt"), "good");
  EXPECT_EQ(ListDir(root.path()), std::vector<std::string>{"work"});
  EXPECT_EQ(ListDir(work), (std::vector<std::string>{"arch", "ok"}));
}

// The archive being read is never replaced by one of its members, forced
// or asked; the run goes on with the next member.
TEST(KvdDecryptSafety, ArchiveIsNeverReplacedByItsOwnMember) {
  ScratchDir dir;
  const std::string archive = EncryptedMember("arch", "not the archive", "k", CipherMethod::kDes1) +
                              EncryptedMember("next", "next", "k", CipherMethod::kDes1) +
                              EndMarker();
  WriteFile(dir / "arch", archive);
  for (const std::vector<std::string>& command :
       {std::vector<std::string>{"d", "-f", "-q", "-k", "k", "arch"},
        std::vector<std::string>{"d", "-q", "-k", "k", "arch"}}) {
    const RunResult run = RunKvd(command, dir.path(), "yy");
    EXPECT_EQ(run.status(), 2) << run.out << run.err;
    EXPECT_EQ(run.out.rfind("\nCan't create arch . Not decrypted ...", 0), 0u) << run.out;
    EXPECT_EQ(ReadFile(dir / "arch"), archive);
    EXPECT_EQ(ReadFile(dir / "next"), "next");
  }
}

struct Damage {
  const char* what;
  std::string archive;
  const char* err;
};

// Each damaged archive holds one good member first, then the member "a",
// which already exists and is to be overwritten.
std::vector<Damage> Damages() {
  const std::string good = EncryptedMember("first", "first", "k", CipherMethod::kDes3);
  const std::string member =
      EncryptedMember("a", std::string(40000, 'n'), "k", CipherMethod::kDes3);
  std::string flipped = member;
  flipped[flipped.size() - 100] ^= 0x01;  // stored data no longer fits its CRC
  std::string badSum = member;
  badSum[1] ^= 0x01;
  return {
      {"crc", good + flipped + EndMarker(), "\nCRC error\n"},
      {"short", good + member.substr(0, member.size() - 500), "\nCan't read\n"},
      {"header", good + badSum + EndMarker(), "\nHeader sum error\n"},
      {"no end marker", good, "\nHeader sum error\n"},
  };
}

TEST(KvdDecryptSafety, FailingMemberLeavesExistingFileAndNoTemporaries) {
  for (const Damage& d : Damages()) {
    ScratchDir dir;
    WriteFile(dir / "arch", d.archive);
    WriteFile(dir / "a", "precious");
    const RunResult run = RunKvd({"d", "-f", "-q", "-k", "k", "arch"}, dir.path());
    EXPECT_EQ(run.status(), 1) << d.what;
    EXPECT_EQ(run.err, d.err) << d.what;
    EXPECT_EQ(ReadFile(dir / "a"), "precious") << d.what;
    EXPECT_EQ(ReadFile(dir / "first"), "first") << d.what;
    EXPECT_EQ(ListDir(dir.path()), (std::vector<std::string>{"a", "arch", "first"})) << d.what;
  }
}

// A write that fails (the disk full) while the member is copied out.
TEST(KvdDecryptSafety, FailingWriteLeavesExistingFile) {
  ScratchDir dir;
  WriteFile(dir / "arch",
            EncryptedMember("a", std::string(40000, 'n'), "k", CipherMethod::kDes1) + EndMarker());
  WriteFile(dir / "a", "precious");
  const RunResult run = RunKvd({"d", "-f", "-q", "-k", "k", "arch"}, dir.path(), "", 20000);
  EXPECT_EQ(run.status(), 1);
  EXPECT_EQ(run.err, "\ndes1 failed\nFile too large\n");
  EXPECT_EQ(ReadFile(dir / "a"), "precious");
  EXPECT_EQ(ListDir(dir.path()), (std::vector<std::string>{"a", "arch"}));
}

TEST(KvdDecryptSafety, FailingNewMemberLeavesNoFile) {
  const Damage d = Damages()[0];
  ScratchDir dir;
  WriteFile(dir / "arch", d.archive);
  const RunResult run = RunKvd({"d", "-q", "-k", "k", "arch"}, dir.path());
  EXPECT_EQ(run.status(), 1);
  EXPECT_EQ(ListDir(dir.path()), (std::vector<std::string>{"arch", "first"}));
}

// Members with no stored data at all pass the CRC test (0) and give empty files.
TEST(KvdDecryptSafety, EmptyStoredData) {
  ScratchDir dir;
  WriteFile(dir / "arch", RawMember("s", "", CipherMethod::kSRotor) +
                              RawMember("d", "", CipherMethod::kDes1) + EndMarker());
  const RunResult run = RunKvd({"d", "-q", "-k", "k", "arch"}, dir.path());
  EXPECT_EQ(run.status(), 0) << run.err;
  EXPECT_EQ(ListDir(dir.path()), (std::vector<std::string>{"arch", "d", "s"}));
  EXPECT_EQ(ReadFile(dir / "s"), "");
  EXPECT_EQ(ReadFile(dir / "d"), "");
}

// A replaced file hands on its permission bits, never its set-user-id,
// set-group-id and sticky bits; under root it also keeps its owner and group.
TEST(KvdDecryptSafety, ReplacedFileHandsOnPermissionsAndOwnerButNoSetIdBits) {
  ScratchDir dir;
  WriteFile(dir / "arch", EncryptedMember("prog", "new", "k", CipherMethod::kDes1) + EndMarker());
  WriteFile(dir / "prog", "old");
  ASSERT_EQ(chmod((dir / "prog").c_str(), 07755), 0);
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chown((dir / "prog").c_str(), 65534, 65534), 0);
  }
  const RunResult run = RunKvd({"d", "-f", "-q", "-k", "k", "arch"}, dir.path());
  EXPECT_EQ(run.status(), 0) << run.err;
  struct stat st;
  ASSERT_EQ(stat((dir / "prog").c_str(), &st), 0);
  EXPECT_EQ(ReadFile(dir / "prog"), "new");
  EXPECT_EQ(st.st_mode & 07777, 0755u);
  if (root) {
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
  }
}

TEST(KvdDecryptSafety, UnknownMethodIsSkipped) {
  ScratchDir dir;
  std::string odd = RawMember("odd", std::string(9, 'x'), CipherMethod::kDes1);
  odd[2 + 2] = 'X';  // "-DXS-"
  odd[1] = static_cast<char>(odd[1] + ('X' - 'E'));
  WriteFile(dir / "arch",
            odd + EncryptedMember("next", "next", "k", CipherMethod::kDes1) + EndMarker());
  const RunResult run = RunKvd({"d", "-q", "-k", "k", "arch"}, dir.path());
  EXPECT_EQ(run.status(), 2);
  EXPECT_EQ(run.err, "Unknown method !\n");
  EXPECT_EQ(ReadFile(dir / "next"), "next");
  EXPECT_FALSE(FileExists(dir / "odd"));
}

TEST(KvdDecryptSafety, OutputThatCannotBeCreated) {
  ScratchDir dir;
  WriteFile(dir / "arch", EncryptedMember("file\\x", "x", "k", CipherMethod::kDes1) +
                              EncryptedMember("dir\\", "x", "k", CipherMethod::kDes1) +
                              EncryptedMember("ro", "new", "k", CipherMethod::kDes1) +
                              EncryptedMember("empty", "", "k", CipherMethod::kSRotor) +
                              EndMarker());
  WriteFile(dir / "file", "a file, not a directory");
  WriteFile(dir / "ro", "read-only");
  chmod((dir / "ro").c_str(), 0444);
  RunResult run = RunKvd({"d", "-f", "-q", "-k", "k", "arch"}, dir.path());
  EXPECT_EQ(run.status(), 2) << run.err;
  EXPECT_NE(run.out.find("\nCan't create file\\x . Not decrypted ..."), std::string::npos);
  EXPECT_NE(run.out.find("\nCan't create ro . Not decrypted ..."), std::string::npos);
  EXPECT_NE(run.out.find("\nCan't create dir\\ . Not decrypted ..."), std::string::npos);
  EXPECT_FALSE(FileExists(dir / "dir"));
  EXPECT_EQ(ReadFile(dir / "ro"), "read-only");
  EXPECT_EQ(ReadFile(dir / "empty"), "");

  // An S-Rotor member with an empty key is refused before anything is written.
  run = RunKvd({"d", "-f", "-q", "-k", "", "arch", "EMPTY"}, dir.path());
  EXPECT_EQ(run.status(), 1);
  EXPECT_NE(run.err.find("S-Rotor"), std::string::npos);
}

}  // namespace

namespace {

// An interrupted decryption leaves the file it was replacing as it was and no
// temporary file beside it, also when killed outright where the temporary
// can be unnamed. kvd is held at its first flush of standard output, the
// "Decrypting" line, when the member's temporary file is open; the signal
// comes there.
TEST(KvdDecryptSafety, InterruptedMemberLeavesExistingFile) {
  ScratchDir src;
  WriteFile(
      src / "arch",
      EncryptedMember("big.dat", std::string(100000, 'b'), "k", CipherMethod::kDes3) + EndMarker());
  std::vector<int> signals = {SIGINT, SIGTERM};
  if (UnnamedFilesSupported(src.path())) signals.push_back(SIGKILL);
  for (int sig : signals) {
    ScratchDir dir;
    WriteFile(dir / "big.dat", "precious");
    RunOptions held;
    held.holdOutput = true;
    const RunningProgram child = StartKvd({"d", "-f", "-k", "k", src / "arch"}, dir.path(), held);
    EXPECT_TRUE(WaitUntil([&] { return HasTemporaryOpenIn(child.pid, dir.path(), "KVD"); })) << sig;
    kill(child.pid, sig);
    const RunResult run = FinishProgram(child);
    EXPECT_EQ(run.status(), 128 + sig);
    EXPECT_EQ(ReadFile(dir / "big.dat"), "precious");
    EXPECT_EQ(ListDir(dir.path()), std::vector<std::string>{"big.dat"});
  }
}

// Where temporaries cannot be unnamed, SIGKILL leaves the member's named
// temporary; its name marks kvd's process, and the next run in that
// directory, seeing the process gone, removes it.
TEST(KvdDecryptSafety, TemporaryThatSigkillLeftGoesWithTheNextRun) {
  ScratchDir src, dir;
  WriteFile(
      src / "arch",
      EncryptedMember("big.dat", std::string(100000, 'b'), "k", CipherMethod::kDes3) + EndMarker());
  WriteFile(dir / "big.dat", "precious");
  RunOptions held;
  held.holdOutput = true;
  held.refused = {RefusedCall::kUnnamedFiles};
  const RunningProgram child = StartKvd({"d", "-f", "-k", "k", src / "arch"}, dir.path(), held);
  EXPECT_TRUE(WaitUntil([&] { return HasTemporaryOpenIn(child.pid, dir.path(), "KVD"); }));
  kill(child.pid, SIGKILL);
  FinishProgram(child);
  const std::vector<std::string> left = ListDir(dir.path());
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[1], "big.dat");
  EXPECT_EQ(left[0], "KVD~" + std::to_string(child.pid) + left[0].substr(left[0].rfind('~')));

  const RunResult run = RunKvd({"d", "-f", "-q", "-k", "k", src / "arch"}, dir.path());
  EXPECT_EQ(run.status(), 0) << run.err;
  EXPECT_EQ(ListDir(dir.path()), std::vector<std::string>{"big.dat"});
  EXPECT_EQ(ReadFile(dir / "big.dat"), std::string(100000, 'b'));
}

}  // namespace
