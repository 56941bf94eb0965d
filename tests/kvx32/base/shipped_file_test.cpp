#include "kvx32/base/shipped_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kvx32/base/help_path.h"
#include "tests/support/file_helpers.h"
#include "tests/support/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

// Which of the two files exist, whether the program runs from the system's
// program directory, and where the lookup must lead.
struct Case {
  bool beside;
  bool system;
  bool fromSystemPrograms;
  bool expectSystem;
};

TEST(ShippedFileTest, BesideTheProgramFirstThenTheSystemsFile) {
  const Case cases[] = {
      {true, true, true, false},     // the file beside the program wins
      {true, false, false, false},   // an installation from the disks
      {false, true, true, true},     // the package: /usr/bin/kvx32, /etc/kryvox/...
      {false, true, false, true},    // a program elsewhere still finds the system's file
      {false, false, true, true},    // a missing file is named where the package puts it
      {false, false, false, false},  // ... and beside a program from the disks
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    const fs::path programs = dir / "bin";
    const fs::path system = dir / "etc";
    const fs::path otherPrograms = dir / "usr/bin";
    fs::create_directories(programs);
    fs::create_directories(system);
    if (c.beside) WriteFile(programs / "kvx32_defaults.ini", "[KVX32]\n");
    if (c.system) WriteFile(system / "kvx32_defaults.ini", "[KVX32]\n");
    const ShippedFilePlaces places{programs, c.fromSystemPrograms ? programs : otherPrograms,
                                   system};
    const fs::path expected = (c.expectSystem ? system : programs) / "kvx32_defaults.ini";
    EXPECT_EQ(ShippedFileIn(places, "kvx32_defaults.ini"), expected)
        << c.beside << c.system << c.fromSystemPrograms;
  }
}

TEST(ShippedFileTest, TheBuildTreesFilesLieBesideItsPrograms) {
  const fs::path programs = ProgramFilePath().parent_path();
  EXPECT_EQ(ShippedFilePath(ShippedKind::kData, "KVX32G.HLP"), programs / "KVX32G.HLP");
  EXPECT_EQ(ShippedFilePath(ShippedKind::kSettings, "kvx32_defaults.ini"),
            programs / "kvx32_defaults.ini");
}

}  // namespace
