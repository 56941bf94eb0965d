// Self-decrypting files that no writer of ours produces, built directly with
// the archive writer: member names that would write outside the current
// directory, a method signature that is none of the four.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/archive_write.h"
#include "core/des_file_transform.h"
#include "core/entry_header.h"
#include "core/key_material.h"
#include "sfxstub/stub_image.h"
#include "tests/support/file_helpers.h"
#include "tests/support/program_runner.h"
#include "tests/support/scratch_dir.h"

namespace {

struct Member {
  std::string name;
  std::string text;
  const char* signature = nullptr;  // replaces the method's signature when set
};

// Puts another signature into the header that starts at offset at, with a
// matching header sum.
void ReplaceSignature(FdFile& archive, std::int64_t at, const char* signature) {
  unsigned char raw[kMaxMemberHeader];
  ASSERT_EQ(archive.ReadAt(at, raw, 2), 2);
  ASSERT_EQ(archive.ReadAt(at + 2, raw + 2, raw[0]), raw[0]);
  memcpy(raw + 2 + kHeaderSignatureOffset, signature, 5);
  raw[1] = HeaderSum(raw + 2, raw[0]);
  ASSERT_EQ(archive.Seek(at, SEEK_SET), at);
  ASSERT_TRUE(archive.WriteAll(raw, 2 + raw[0]));
  ASSERT_GT(archive.Seek(0, SEEK_END), at);
}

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
    FdFile stored(open((scratch + "/stored").c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600));
    ASSERT_EQ(
        DesFileTransform(plain, stored, material, DesVariant::kSingle, CipherDirection::kEncrypt),
        kTransformDone);
    const std::int64_t start = archive.Tell();
    ASSERT_EQ(WriteMember(archive, stored, CipherMethod::kDes1, m.name, 820000000, kKvdChunkSize),
              WriteStatus::kOk);
    if (m.signature) ReplaceSignature(archive, start, m.signature);
  }
  ASSERT_TRUE(WriteEndMarker(archive));
}

TEST(SfxMemberNames, NamesOutsideTheCurrentDirectoryAreRefusedAndTheRunGoesOn) {
  ScratchDir top;
  const std::string run = top / "run";
  std::filesystem::create_directories(run + "/sub");
  // Absolute names, in either form, point into the scratch directory, so
  // that a failing check writes nothing outside it.
  const std::string outside = top / "EVIL.TXT";
  const std::string dosOutside = WithBackslashes(outside);
  const std::vector<std::string> unsafe = {
      "..\\EVIL.TXT", "../EVIL.TXT", "sub\\..\\..\\EVIL.TXT", outside,
      dosOutside,     "C:EVIL.TXT",  "C:" + dosOutside,       "sub/../../EVIL.TXT"};
  std::vector<Member> members;
  for (const std::string& name : unsafe) members.push_back({name, "must not appear"});
  members.push_back({"sub\\GOOD.TXT", "good\n"});
  members.push_back({"..LOOKS.TXT", "a name beginning with two dots is fine\n"});
  WriteSfx(run + "/OUT.EXE", members, "secret", top.path());
  std::filesystem::remove(top / "plain");
  std::filesystem::remove(top / "stored");

  const RunResult r = RunProgram(run + "/OUT.EXE", {"./OUT.EXE", "d", "-q", "-k", "secret"}, run);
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

// A member of an unknown method is skipped with a message on standard output;
// the members behind it are still read.
TEST(SfxCraftedArchive, UnknownMethodSkipsTheMemberAndTheRunGoesOn) {
  ScratchDir top;
  const std::string run = top / "run";
  std::filesystem::create_directories(run);
  WriteSfx(run + "/OUT.EXE", {{"ODD.TXT", "of no known method", "-XYZ-"}, {"GOOD.TXT", "good\n"}},
           "secret", top.path());

  RunResult r = RunProgram(run + "/OUT.EXE", {"OUT.EXE", "v"}, run);
  EXPECT_EQ(r.exitCode, 2) << r.out;
  EXPECT_NE(r.out.find(" -XYZ- "), std::string::npos) << r.out;

  r = RunProgram(run + "/OUT.EXE", {"OUT.EXE", "d", "-k", "secret"}, run);
  EXPECT_EQ(r.exitCode, 4) << r.out << r.err;
  EXPECT_NE(r.out.find("Unknown method !\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("Decrypting ODD.TXT"), std::string::npos) << r.out;
  EXPECT_EQ(r.err.find("Unknown"), std::string::npos) << r.err;
  EXPECT_EQ(ReadFile(run + "/GOOD.TXT"), "good\n");
  EXPECT_NE(ReadFile(run + "/ODD.TXT"), "of no known method");
}

}  // namespace
