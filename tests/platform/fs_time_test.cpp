/*
 * Checks conversion between Unix times and packed DOS dates and times, and reading and setting
 * file times. Packing depends on the process time zone, which the fixture sets to UTC before each
 * test and one test replaces with Central European time. Expected values are built from calendar
 * fields by Utc, which does not depend on that zone.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <string>

#include "platform/fs/dos_time.h"
#include "tests/support/scratch_dir.h"

namespace {

// SetUp runs before each test, so a zone set by one test does not carry over to the next.
class DosTime : public testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
  }
};

// timegm ignores TZ, unlike mktime, so the results hold under either zone. Months are passed from
// 1 and years in full.
int64_t Utc(int y, int mo, int d, int h, int mi, int s) {
  struct tm t = {};
  t.tm_year = y - 1900;
  t.tm_mon = mo - 1;
  t.tm_mday = d;
  t.tm_hour = h;
  t.tm_min = mi;
  t.tm_sec = s;
  return timegm(&t);
}

// The date holds year - 1980, month and day from bits 9, 5 and 0; the time holds hour, minute and
// seconds / 2 from bits 11, 5 and 0. So 1995-03-04 gives 15, 3, 4 and 05:06:08 gives 5, 6, 4.
// Seven year bits end at 1980 + 127 = 2107, and times outside the range take its nearest end.
TEST_F(DosTime, PackAndClamp) {
  struct Case {
    int64_t when;
    uint16_t date, time;
  } cases[] = {
      {Utc(1995, 3, 4, 5, 6, 8), (15 << 9) | (3 << 5) | 4, (5 << 11) | (6 << 5) | 4},
      {Utc(1980, 1, 1, 0, 0, 0), (0 << 9) | (1 << 5) | 1, 0},
      {Utc(1979, 12, 31, 23, 59, 59), (0 << 9) | (1 << 5) | 1, 0},
      {0, (0 << 9) | (1 << 5) | 1, 0},
      {Utc(2107, 12, 31, 23, 59, 58), (127 << 9) | (12 << 5) | 31, (23 << 11) | (59 << 5) | 29},
      {Utc(2108, 1, 1, 0, 0, 0), (127 << 9) | (12 << 5) | 31, (23 << 11) | (59 << 5) | 29},
  };
  for (const Case& c : cases) {
    uint16_t date = 0, time = 0;
    PackDosDateTime(c.when, &date, &time);
    EXPECT_EQ(date, c.date) << c.when;
    EXPECT_EQ(time, c.time) << c.when;
  }
  // Seconds are stored in steps of two.
  uint16_t date = 0, time = 0;
  // 45 / 2 is stored as 22, which unpacks to 44.
  PackDosDateTime(Utc(2020, 6, 15, 12, 30, 45), &date, &time);
  EXPECT_EQ(UnpackDosDateTime(date, time), Utc(2020, 6, 15, 12, 30, 44));
}

// DOS dates and times are local: Central European time, with summer time.
TEST_F(DosTime, PackedInLocalTime) {
  // In POSIX notation "CET-1" means one hour ahead of UTC, so 12:00 UTC packs as 13 in January and
  // as 14 in July.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  struct Case {
    int64_t when;
    uint16_t date, time;
  } cases[] = {
      {Utc(1995, 1, 15, 12, 0, 0), (15 << 9) | (1 << 5) | 15, 13 << 11},
      {Utc(1995, 7, 15, 12, 0, 0), (15 << 9) | (7 << 5) | 15, 14 << 11},
      // Local time reaches 1980 an hour before UTC does.
      {Utc(1979, 12, 31, 23, 0, 2), (0 << 9) | (1 << 5) | 1, 1},
  };
  for (const Case& c : cases) {
    uint16_t date = 0, time = 0;
    PackDosDateTime(c.when, &date, &time);
    EXPECT_EQ(date, c.date) << c.when;
    EXPECT_EQ(time, c.time) << c.when;
    // The round trip is exact because the seconds in these cases are even.
    EXPECT_EQ(UnpackDosDateTime(c.date, c.time), c.when) << c.when;
  }
}

TEST_F(DosTime, FileTimes) {
  ScratchDir dir;
  const std::string file = dir / "f";
  const char* path = file.c_str();
  const int fd = open(path, O_CREAT | O_WRONLY, 0600);
  ASSERT_GE(fd, 0);
  int64_t when = 0;
  // An odd number of seconds comes back unchanged, so file times are not rounded to DOS steps.
  EXPECT_TRUE(SetFileTime(path, 794293567));
  EXPECT_TRUE(GetFileTime(path, &when));
  EXPECT_EQ(when, 794293567);
  // Set through the descriptor and read back by path. Time 0 lies before 1980 and is kept, not
  // clamped.
  EXPECT_TRUE(SetFileTimeFd(fd, 0));
  EXPECT_TRUE(GetFileTime(path, &when));
  EXPECT_EQ(when, 0);
  close(fd);
  unlink(path);
  EXPECT_FALSE(GetFileTime(path, &when));
  // Setting the time of a missing file fails instead of creating it.
  EXPECT_FALSE(SetFileTime(path, 1));
}

}  // namespace
