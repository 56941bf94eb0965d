// The build tool that pads the linked stub to the archive offset: a stub that
// fits exactly is packed, one byte more fails the build with a clear message.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/file_helpers.h"
#include "tests/support/program_runner.h"
#include "tests/support/scratch_dir.h"

namespace {

TEST(StubPack, PacksAStubThatFitsAndRefusesOneThatDoesNot) {
  ScratchDir dir;
  // The size the build reported for the stub as it is loaded.
  const RunResult first = RunProgram(
      STUB_PACK, {"stub_pack", STUB_UNPADDED, dir / "a", "31460", dir / "a.size"}, dir.path());
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const size_t size = std::stoul(ReadFile(dir / "a.size"));
  ASSERT_LT(size, 31460u);

  const RunResult exact = RunProgram(
      STUB_PACK, {"stub_pack", STUB_UNPADDED, dir / "b", std::to_string(size), dir / "b.size"},
      dir.path());
  EXPECT_EQ(exact.exitCode, 0) << exact.err;
  EXPECT_EQ(ReadFile(dir / "b"), ReadFile(dir / "a").substr(0, size));
  EXPECT_EQ(ReadFile(dir / "a").substr(size), std::string(31460 - size, '\0'));

  const RunResult tooSmall = RunProgram(
      STUB_PACK, {"stub_pack", STUB_UNPADDED, dir / "c", std::to_string(size - 1), dir / "c.size"},
      dir.path());
  EXPECT_EQ(tooSmall.exitCode, 1);
  EXPECT_NE(tooSmall.err.find("1 more than the archive offset"), std::string::npos) << tooSmall.err;
  EXPECT_NE(tooSmall.err.find("It no longer fits"), std::string::npos) << tooSmall.err;
  EXPECT_FALSE(FileExists(dir / "c"));
  EXPECT_FALSE(FileExists(dir / "c.tmp"));
}

}  // namespace
