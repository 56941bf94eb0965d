// The build tool that packs the linked stub behind its loader and pads it to
// the archive offset: a stub that fits exactly is packed, one byte more fails
// the build with a clear message; and the compression it uses gives every
// kind of input back.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "sfxstub/pack/pack_image.h"
#include "sfxstub/pack/unpack.h"
#include "tests/support/file_helpers.h"
#include "tests/support/program_runner.h"
#include "tests/support/scratch_dir.h"

namespace {

RunResult Pack(const ScratchDir& dir, const std::string& name, const std::string& size) {
  return RunProgram(
      STUB_PACK,
      {"stub_pack", STUB_LOADER, STUB_UNPADDED, dir / name, size, dir / (name + ".size")},
      dir.path());
}

TEST(StubPack, PacksAStubThatFitsAndRefusesOneThatDoesNot) {
  ScratchDir dir;
  // The size the build reported for the stub as it is loaded.
  const RunResult first = Pack(dir, "a", "31460");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const size_t size = std::stoul(ReadFile(dir / "a.size"));
  ASSERT_LT(size, 31460u);

  const RunResult exact = Pack(dir, "b", std::to_string(size));
  EXPECT_EQ(exact.exitCode, 0) << exact.err;
  EXPECT_EQ(ReadFile(dir / "b"), ReadFile(dir / "a").substr(0, size));
  EXPECT_EQ(ReadFile(dir / "a").substr(size), std::string(31460 - size, '\0'));

  const RunResult tooSmall = Pack(dir, "c", std::to_string(size - 1));
  EXPECT_EQ(tooSmall.exitCode, 1);
  EXPECT_NE(tooSmall.err.find("1 more than the archive offset"), std::string::npos) << tooSmall.err;
  EXPECT_NE(tooSmall.err.find("It no longer fits"), std::string::npos) << tooSmall.err;
  EXPECT_FALSE(FileExists(dir / "c"));
  EXPECT_FALSE(FileExists(dir / "c.tmp"));
}

TEST(StubPack, RefusesAProgramThatNeedsAnInterpreter) {
  ScratchDir dir;
  const RunResult r = RunProgram(
      STUB_PACK, {"stub_pack", STUB_LOADER, STUB_PACK, dir / "d", "31460", dir / "d.size"},
      dir.path());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("interpreter"), std::string::npos) << r.err;
  EXPECT_FALSE(FileExists(dir / "d"));
}

std::vector<unsigned char> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(StubCompression, EveryKindOfInputUnpacksToItself) {
  std::mt19937 random(7);
  std::vector<unsigned char> noise(50000), mixed;
  for (auto& b : noise) b = static_cast<unsigned char>(random());
  // Repeats at near and far distances, runs, noise between them.
  for (int i = 0; i < 2000; ++i) {
    const int kind = static_cast<int>(random() % 4);
    if (kind == 0) mixed.push_back(static_cast<unsigned char>(random()));
    if (kind == 1 && mixed.size() > 40) {
      const size_t from = mixed.size() - 1 - random() % (mixed.size() - 1);
      const size_t length = 2 + random() % 300;
      for (size_t k = 0; k < length; ++k) mixed.push_back(mixed[from + k]);
    }
    if (kind == 2) mixed.insert(mixed.end(), random() % 300, static_cast<unsigned char>(random()));
    if (kind == 3) mixed.push_back(0xE8);  // branch opcodes among the bytes
  }
  const std::vector<std::vector<unsigned char>> inputs = {
      {},    Bytes("a"), Bytes("abababababababababab"), std::vector<unsigned char>(70000, 0),
      noise, mixed,      Bytes(ReadFile(STUB_UNPADDED))};
  for (const auto& input : inputs) {
    const std::vector<unsigned char> packed = PackImage(input.data(), input.size());
    std::vector<unsigned char> back(input.size());
    pack::Model model;
    pack::Unpack(packed.data(), back.data(), back.size(), model);
    EXPECT_EQ(back, input) << input.size() << " bytes";
    // Noise grows by a few bytes at most; the rest shrinks.
    EXPECT_LE(packed.size(), input.size() + input.size() / 50 + 8) << input.size() << " bytes";
  }
  std::vector<unsigned char> branches = mixed;
  pack::ConvertBranches(branches.data(), branches.size(), true);
  EXPECT_NE(branches, mixed);
  pack::ConvertBranches(branches.data(), branches.size(), false);
  EXPECT_EQ(branches, mixed);
}

}  // namespace
