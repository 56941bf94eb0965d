// Self-decrypting files with member names that would write outside the
// current directory, built directly with the archive writer.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/archive_write.h"
#include "core/des_file_transform.h"
#include "core/key_material.h"
#include "sfxstub/stub_image.h"
#include "tests/sfxstub/run_program.h"

namespace {

// Builds a self-decrypting file in which some member names lead out of the directory it runs in,
// runs it there, and checks that those are refused while the members behind them are still
// decrypted. WriteSfx writes the stub, the encrypted members in list order and the end marker. The
// test then compares messages, file contents and the whole directory tree.
struct Member {
  std::string name;
  std::string text;
};

// The stub followed by an archive of DES I members encrypted under key.
void WriteSfx(const std::string& path, const std::vector<Member>& members, const char* key,
              const std::string& scratch) {
  FdFile archive(open(path.c_str(), O_RDWR | O_CREAT | O_EXCL, 0755));
  ASSERT_TRUE(archive.IsOpen());
  ASSERT_TRUE(archive.WriteAll(kStubImage, sizeof kStubImage));
  const KeyMaterial material = PrepareKeyMaterial(key, CipherMethod::kDes1);
  for (const Member& m : members) {
    WriteFile(scratch + "/plain", m.text);
    FdFile plain(open((scratch + "/plain").c_str(), O_RDONLY));
    // Both scratch files are reused, so O_TRUNC keeps a longer earlier member from leaving its
    // tail behind a shorter one.
    FdFile stored(open((scratch + "/stored").c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600));
    ASSERT_EQ(DesFileTransform(plain, stored, material, 1, CipherDirection::kEncrypt),
              kTransformDone);
    ASSERT_EQ(WriteMember(archive, stored, CipherMethod::kDes1, m.name, 820000000, kKvdChunkSize),
              WriteStatus::kOk);
  }
  ASSERT_TRUE(WriteEndMarker(archive));
}

TEST(SfxMemberNames, NamesOutsideTheCurrentDirectoryAreRefusedAndTheRunGoesOn) {
  TempDir top;
  const std::string run = top / "run";
  // sub must exist for sub/../../EVIL.TXT to resolve: into sub, back to run, then up to top.
  std::filesystem::create_directories(run + "/sub");
  const std::string outside = top / "EVIL.TXT";
  const std::vector<std::string> unsafe = {
      "..\\EVIL.TXT", "../EVIL.TXT", "sub\\..\\..\\EVIL.TXT", outside,
      "\\EVIL.TXT",   "C:EVIL.TXT",  "C:\\EVIL.TXT",          "sub/../../EVIL.TXT"};
  std::vector<Member> members;
  for (const std::string& name : unsafe) members.push_back({name, "must not appear"});
  // Stored last, so that finding these two decrypted proves the run went on after the refusals.
  members.push_back({"sub\\GOOD.TXT", "good\n"});
  members.push_back({"..LOOKS.TXT", "a name beginning with two dots is fine\n"});
  WriteSfx(run + "/OUT.EXE", members, "secret", top.path());
  // WriteSfx leaves its scratch files in top, where the tree comparison below would list them.
  std::filesystem::remove(top / "plain");
  std::filesystem::remove(top / "stored");

  const RunResult r = RunProgram(run + "/OUT.EXE", {"./OUT.EXE", "d", "-q", "-k", "secret"}, run);
  // The exit code is the index of the first argument behind the switches: ./OUT.EXE is 0 and
  // secret is 4, giving 5.
  EXPECT_EQ(r.exitCode, 5) << r.out << r.err;
  for (const std::string& name : unsafe)
    EXPECT_NE(r.out.find("\nCan't create " + name + " . Not decrypted ..."), std::string::npos)
        << name << "\n"
        << r.out;
  EXPECT_EQ(ReadFile(run + "/sub/GOOD.TXT"), "good\n");
  EXPECT_EQ(ReadFile(run + "/..LOOKS.TXT"), "a name beginning with two dots is fine\n");
  EXPECT_EQ(ListTree(top.path()), (std::vector<std::string>{"run", "run/..LOOKS.TXT", "run/OUT.EXE",
                                                            "run/sub", "run/sub/GOOD.TXT"}));
}

}  // namespace
