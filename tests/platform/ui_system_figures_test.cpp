// The about box's figures: versions and memory as the system gives them.
#include <gtest/gtest.h>

#include <QtGlobal>

#include "platform/ui/system_figures.h"

namespace {

TEST(SystemFigures, VersionsTakeTheirFirstTwoNumbers) {
  int major = -1, minor = -1;
  EXPECT_TRUE(ParseVersion("6.4.2", &major, &minor));
  EXPECT_EQ(major, 6);
  EXPECT_EQ(minor, 4);
  // A kernel release string: parsing ends after the second number, so the tail "0-18-amd64" does
  // no harm, and 12 is read as a whole number.
  EXPECT_TRUE(ParseVersion("6.12.0-18-amd64", &major, &minor));
  EXPECT_EQ(major, 6);
  EXPECT_EQ(minor, 12);
  // Both numbers need digits and the text must start with one; the last entry has twenty digits,
  // too many for an int, and must fail rather than wrap.
  for (const char* bad : {"", "6", "6.", ".4", "x6.4", "99999999999999999999.1"}) {
    EXPECT_FALSE(ParseVersion(bad, &major, &minor)) << bad;
  }
}

TEST(SystemFigures, MemoryFromMeminfo) {
  std::uint64_t available = 0, total = 0;
  EXPECT_TRUE(
      ParseMemInfo("MemTotal:       16303448 kB\nMemFree:         1000 kB\n"
                   "MemAvailable:    8151724 kB\n",
                   &available, &total));
  // The kB figures come back as bytes, times 1024.
  EXPECT_EQ(total, 16303448ull * 1024);
  EXPECT_EQ(available, 8151724ull * 1024);
  // Both labels are required, and each needs digits after it.
  EXPECT_FALSE(ParseMemInfo("MemTotal: 100 kB\n", &available, &total));
  EXPECT_FALSE(ParseMemInfo("MemTotal: kB\nMemAvailable: 5 kB\n", &available, &total));
}

TEST(SystemFigures, ProcessorAndWindowSystemNames) {
  EXPECT_EQ(ParseCpuModel("processor\t: 0\nvendor_id\t: GenuineIntel\n"
                          "model name\t:   Intel(R) Xeon(R)  CPU @ 2.20GHz  \nflags\t: fpu\n"
                          "model name\t: second\n"),
            "Intel(R) Xeon(R) CPU @ 2.20GHz");
  EXPECT_EQ(ParseCpuModel("processor\t: 0\nmodel\t\t: 85\nmodel name x: no\n"), "");
  EXPECT_EQ(WindowSystemOf("xcb"), "X11");
  EXPECT_EQ(WindowSystemOf("wayland-egl"), "Wayland");
  EXPECT_EQ(WindowSystemOf("offscreen"), "offscreen");
}

TEST(SystemFigures, OfThisMachine) {
  const SystemFigures figures = QuerySystemFigures();
  EXPECT_EQ(figures.qtVersion, qVersion());
  EXPECT_GT(figures.kernelMajor, 0);
  EXPECT_FALSE(figures.processor.empty());
  EXPECT_GT(figures.freeMemory, 0u);
  EXPECT_LE(figures.freeResources, 100u);
}

}  // namespace
