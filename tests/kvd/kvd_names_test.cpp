// Names and files: control characters in member names, leading "./" and
// "../" of operands, archives on another file system, symbolic links in the
// output tree.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/cipher_method.h"
#include "tests/kvd/archive_fixture.h"
#include "tests/kvd/kvd_runner.h"
#include "tests/support/file_helpers.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/swapping_link.h"

namespace {

using Names = std::vector<std::string>;

// Member names are outside input: their control characters are shown as
// "^" and a character in listings and messages, never sent raw.
TEST(KvdNames, ControlCharactersAreShownVisibly) {
  ScratchDir dir;
  const std::string red = "a\x1b[31mb.txt", back = "c\rd.txt";
  WriteFile(dir / "arch", EncryptedMember(red, "red", "k", CipherMethod::kDes1) +
                              EncryptedMember(back, "back", "k", CipherMethod::kSRotor) +
                              EndMarker());
  RunResult run = RunKvd({"v", "arch"}, dir.path());
  EXPECT_NE(run.out.find(" a^[[31mb.txt\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(" c^Md.txt\n"), std::string::npos) << run.out;
  WriteFile(dir / back, "old");
  run = RunKvd({"d", "-k", "k", "arch"}, dir.path(), "y");
  EXPECT_NE(run.out.find("\nDecrypting a^[[31mb.txt  "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Warning! c^Md.txt already exists."), std::string::npos) << run.out;
  for (const std::string& text : {run.out, run.err}) {
    EXPECT_EQ(text.find_first_of("\x1b\r"), std::string::npos) << text;
  }
  EXPECT_EQ(ReadFile(dir / red), "red");
  EXPECT_EQ(ReadFile(dir / back), "back");
}

// C1 controls, raw or in UTF-8, and direction overrides are shown as text
// too, in names and in a method signature alike.
TEST(KvdNames, C1ControlsAndOverridesAreShownVisibly) {
  ScratchDir dir;
  const std::string csi =
                        "a\x9b"
                        "2Jb",
                    utf8 =
                        "c\xc2\x9b"
                        "1md",
                    rtl = "gpj\xe2\x80\xaetxt.exe";
  std::string odd = RawMember("odd", "", CipherMethod::kDes1);
  odd[2] = '\x1b';  // the signature "-DES-" becomes ESC "DES-"
  odd[1] = static_cast<char>(odd[1] + ('\x1b' - '-'));
  WriteFile(dir / "arch", EncryptedMember(csi, "1", "k", CipherMethod::kDes1) +
                              EncryptedMember(utf8, "2", "k", CipherMethod::kDes1) +
                              EncryptedMember(rtl, "3", "k", CipherMethod::kDes1) + odd +
                              EndMarker());
  RunResult run = RunKvd({"v", "arch"}, dir.path());
  for (const char* shown :
       {" a<9B>2Jb\n", " c<C2><9B>1md\n", " gpj<E2><80><AE>txt.exe\n", " ^[DES- "}) {
    EXPECT_NE(run.out.find(shown), std::string::npos) << shown << run.out;
  }
  WriteFile(dir / rtl, "old");
  run = RunKvd({"d", "-k", "k", "arch"}, dir.path(), "y");
  EXPECT_NE(run.out.find("\nDecrypting a<9B>2Jb  "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Warning! gpj<E2><80><AE>txt.exe already exists."), std::string::npos)
      << run.out;
  for (const std::string& text : {run.out, run.err}) {
    EXPECT_EQ(text.find_first_of("\x1b\x9b"), std::string::npos) << text;
    EXPECT_EQ(text.find("\xe2\x80\xae"), std::string::npos) << text;
  }
  EXPECT_EQ(ReadFile(dir / rtl), "3");
}

// "../x/f" and "./g" are stored as "x\f" and "g", with one notice, and
// decrypt again below the output directory.
TEST(KvdNames, LeadingDotComponentsAreDropped) {
  ScratchDir root;
  WriteFile(root / "x/f.txt", "f");
  WriteFile(root / "work/g.txt", "g");
  mkdir((root / "out").c_str(), 0755);
  RunResult run = RunKvd({"e", "-q", "-k", "k", "arch", "../x/f.txt", "./g.txt", "../work/g.txt"},
                         root / "work");
  EXPECT_EQ(run.status(), 0) << run.err;
  EXPECT_EQ(run.err, "Removing leading \"../\" from member names\n");
  run = RunKvd({"v", "arch"}, root / "work");
  EXPECT_NE(run.out.find(" x\\f.txt\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(" g.txt\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(" work\\g.txt\n"), std::string::npos) << run.out;
  run = RunKvd({"d", "-q", "-k", "k", root / "work/arch"}, root / "out");
  EXPECT_EQ(run.status(), 0) << run.out;
  EXPECT_EQ(ListTree(root / "out"), (Names{"g.txt", "work", "work/g.txt", "x", "x/f.txt"}));
}

// An archive written onto another file system than the current directory's
// (a RAM disk, a USB stick): its temporaries are made beside it.
TEST(KvdNames, ArchiveOnAnotherFileSystem) {
  ScratchDir dir;
  struct stat here, shm;
  if (stat(dir.path().c_str(), &here) != 0 || stat("/dev/shm", &shm) != 0 ||
      here.st_dev == shm.st_dev || access("/dev/shm", W_OK) != 0) {
    GTEST_SKIP() << "no second writable file system";
  }
  char other[] = "/dev/shm/kvd-test-XXXXXX";
  ASSERT_NE(mkdtemp(other), nullptr);
  const std::string archive = std::string(other) + "/arch.kx3";
  WriteFile(dir / "a.txt", "alpha");
  const RunResult run = RunKvd({"e", "-q", "-k", "k", archive, "a.txt"}, dir.path());
  EXPECT_EQ(run.status(), 0) << run.out << run.err;
  EXPECT_EQ(ListDir(other), Names{"arch.kx3"});
  EXPECT_EQ(ListDir(dir.path()), Names{"a.txt"});
  unlink(archive.c_str());
  rmdir(other);
}

// A directory of the output tree that is a symbolic link is never followed:
// its members are not decrypted, and nothing is written where it leads.
TEST(KvdNames, SymlinkedDirectoriesAreNotFollowed) {
  ScratchDir root;
  mkdir((root / "work").c_str(), 0755);
  mkdir((root / "outside").c_str(), 0755);
  WriteFile(root / "outside/old.txt", "keep");
  ASSERT_EQ(symlink("../outside", (root / "work/lnk").c_str()), 0);
  WriteFile(root / "work/arch",
            EncryptedMember("lnk\\f.txt", "bad", "k", CipherMethod::kDes1) +
                EncryptedMember("lnk\\old.txt", "bad", "k", CipherMethod::kDes1) +
                EncryptedMember("lnk\\sub\\g.txt", "bad", "k", CipherMethod::kDes1) +
                EncryptedMember("ok.txt", "good", "k", CipherMethod::kDes1) + EndMarker());
  const RunResult run = RunKvd({"d", "-f", "-q", "-k", "k", "arch"}, root / "work");
  EXPECT_EQ(run.status(), 2) << run.out;
  for (const char* name : {"lnk\\f.txt", "lnk\\old.txt", "lnk\\sub\\g.txt"}) {
    EXPECT_NE(run.out.find(std::string("\nCan't create ") + name + " . Not decrypted ..."),
              std::string::npos)
        << run.out;
  }
  EXPECT_EQ(ListTree(root / "outside"), Names{"old.txt"});
  EXPECT_EQ(ReadFile(root / "outside/old.txt"), "keep");
  EXPECT_EQ(ReadFile(root / "work/ok.txt"), "good");
}

// A directory of the output tree swapped for a link outside, again and
// again while the run goes on, leads nothing out: each member lands in the
// tree or is refused.
TEST(KvdNames, DirectorySwappedForALinkMeanwhileLeadsNothingOut) {
  ScratchDir root;
  mkdir((root / "work").c_str(), 0755);
  mkdir((root / "work/SUB").c_str(), 0755);
  mkdir((root / "outside").c_str(), 0755);
  WriteFile(root / "outside/old.txt", "keep");
  std::string archive = EncryptedMember("SUB\\old.txt", "bad", "k", CipherMethod::kSRotor);
  for (int i = 0; i < 400; ++i) {
    archive += EncryptedMember("SUB\\f" + std::to_string(i), "x", "k", CipherMethod::kSRotor);
  }
  WriteFile(root / "work/arch", archive + EndMarker());
  RunResult run;
  {
    SwappingLink swapping(root / "work/SUB", "../outside");
    run = RunKvd({"d", "-f", "-q", "-k", "k", "arch"}, root / "work");
    EXPECT_GT(swapping.exchanges(), 10);
  }
  EXPECT_EQ(ListTree(root / "outside"), Names{"old.txt"});
  EXPECT_EQ(ReadFile(root / "outside/old.txt"), "keep");
  size_t landed = ListDir(root / "work/SUB").size();
  size_t refused = 0;
  for (size_t at = 0; (at = run.out.find("\nCan't create SUB\\", at)) != std::string::npos; ++at) {
    ++refused;
  }
  EXPECT_EQ(landed + refused, 401u) << run.out;
}

}  // namespace
