// kvd when the DES transform cannot get its buffer: "Can't malloc ...", then
// the method's fatal message, and nothing left behind.
#include <gtest/gtest.h>

#include "tests/kvd/archive_fixture.h"
#include "tests/support/file_helpers.h"
#include "tests/support/program_runner.h"
#include "tests/support/scratch_dir.h"

namespace {

using Names = std::vector<std::string>;

// Same call shape as RunKvd, but for a separate program in which the buffer cannot be had. It gets
// the plain name "kvd" as argv[0].
RunResult RunWithoutBuffers(const Names& args, const std::string& cwd) {
  Names argv = {"kvd"};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunProgram(KVD_WITHOUT_BUFFERS_PROGRAM, argv, cwd);
}

TEST(KvdNoMemory, DesTransformsFailWithTheMethodsMessage) {
  const struct {
    CipherMethod method;
    const char* failed;
  } cases[] = {{CipherMethod::kDes1, "des1 failed\n"},
               {CipherMethod::kDes2, "des2 failed\n"},
               {CipherMethod::kDes3, "triciph failed\n"}};
  for (const auto& c : cases) {
    const std::string expected = std::string("Can't malloc ...\n") + "\n" + c.failed + "\n";
    // The enum values double as the digits of the -m switch, so kDes1 gives "-m1"; renumbering
    // them would make these runs test the wrong method.
    const std::string m = "-m" + std::to_string(static_cast<int>(c.method));
    ScratchDir dir;
    WriteFile(dir / "a.txt", "alpha");
    RunResult run = RunWithoutBuffers({"e", "-q", m, "-k", "k", "arch", "a.txt"}, dir.path());
    EXPECT_EQ(run.status(), 1) << m;
    EXPECT_EQ(run.err, expected) << m;
    EXPECT_EQ(ListDir(dir.path()), Names{"a.txt"}) << m;

    // Built in the test process, because the program under test cannot encrypt. Decryption takes
    // the method from the member, so no -m is passed, and b.txt must not appear afterwards.
    WriteFile(dir / "arch", EncryptedMember("b.txt", "beta", "k", c.method) + EndMarker());
    run = RunWithoutBuffers({"d", "-q", "-k", "k", "arch"}, dir.path());
    EXPECT_EQ(run.status(), 1) << m;
    EXPECT_EQ(run.err, expected) << m;
    EXPECT_EQ(ListDir(dir.path()), (Names{"a.txt", "arch"})) << m;
  }
}

}  // namespace
