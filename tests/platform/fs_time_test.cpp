#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "platform/fs/dos_time.h"

namespace {

class DosTime : public testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
  }
};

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
  PackDosDateTime(Utc(2020, 6, 15, 12, 30, 45), &date, &time);
  EXPECT_EQ(UnpackDosDateTime(date, time), Utc(2020, 6, 15, 12, 30, 44));
}

TEST_F(DosTime, FileTimes) {
  char path[] = "/tmp/fs-time-XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  int64_t when = 0;
  EXPECT_TRUE(SetFileTime(path, 794293567));
  EXPECT_TRUE(GetFileTime(path, &when));
  EXPECT_EQ(when, 794293567);
  EXPECT_TRUE(SetFileTimeFd(fd, 0));
  EXPECT_TRUE(GetFileTime(path, &when));
  EXPECT_EQ(when, 0);
  close(fd);
  unlink(path);
  EXPECT_FALSE(GetFileTime(path, &when));
  EXPECT_FALSE(SetFileTime(path, 1));
}

}  // namespace
