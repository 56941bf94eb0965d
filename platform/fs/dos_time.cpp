/*
 * Converts between Unix seconds and the packed DOS date and time words, and reads or sets file
 * times by path or by descriptor. Both conversions go through the C library's local time, so a
 * round trip depends on the time zone and drops an odd second. The setters that take seconds give
 * the access and modification times the same value. The FileTimes pair keeps the two apart with
 * their nanoseconds, so a caller can read them from an open file and put them back later.
 */
#include "platform/fs/dos_time.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

void PackDosDateTime(int64_t unixTime, uint16_t* dosDate, uint16_t* dosTime) {
  const time_t t = static_cast<time_t>(unixTime);
  struct tm local;
  // These values stand if localtime_r cannot represent the time, so a failure packs as the
  // earliest DOS date.
  int year = 1980, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  if (localtime_r(&t, &local) != nullptr) {
    year = local.tm_year + 1900;
    month = local.tm_mon + 1;
    day = local.tm_mday;
    hour = local.tm_hour;
    minute = local.tm_min;
    second = local.tm_sec;
  }
  // The year has seven bits counted from 1980, so 2107 is the last that fits; clamping the whole
  // date keeps the year from wrapping.
  if (year < 1980) {
    year = 1980, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  } else if (year > 2107) {
    year = 2107, month = 12, day = 31, hour = 23, minute = 59, second = 58;
  }
  // Seconds are stored halved in five bits. 2024-03-15 13:45:31 packs as date 44<<9 | 3<<5 | 15 =
  // 0x586F and time 13<<11 | 45<<5 | 15 = 0x6DAF, which reads back as 13:45:30.
  if (second > 59) second = 59;  // leap second
  *dosDate = static_cast<uint16_t>(((year - 1980) << 9) | (month << 5) | day);
  *dosTime = static_cast<uint16_t>((hour << 11) | (minute << 5) | (second / 2));
}

int64_t UnpackDosDateTime(uint16_t dosDate, uint16_t dosTime) {
  struct tm local = {};
  local.tm_year = ((dosDate >> 9) & 0x7F) + 80;
  // The fields are not range-checked: mktime normalises them, so a zero date word (month 0, day 0)
  // becomes 30 November 1979.
  local.tm_mon = ((dosDate >> 5) & 0x0F) - 1;
  local.tm_mday = dosDate & 0x1F;
  local.tm_hour = (dosTime >> 11) & 0x1F;
  local.tm_min = (dosTime >> 5) & 0x3F;
  local.tm_sec = (dosTime & 0x1F) * 2;
  // Lets mktime work out whether daylight saving time applied on that date.
  local.tm_isdst = -1;
  return static_cast<int64_t>(mktime(&local));
}

bool GetFileTime(const char* path, int64_t* unixTime) {
  struct stat st;
  if (stat(path, &st) != 0) return false;
  *unixTime = static_cast<int64_t>(st.st_mtime);
  return true;
}

namespace {
void FillTimes(int64_t unixTime, struct timespec times[2]) {
  times[0].tv_sec = static_cast<time_t>(unixTime);
  times[0].tv_nsec = 0;
  times[1] = times[0];
}
}  // namespace

bool SetFileTime(const char* path, int64_t unixTime) {
  struct timespec times[2];
  FillTimes(unixTime, times);
  return utimensat(AT_FDCWD, path, times, 0) == 0;
}

bool SetFileTimeFd(int fd, int64_t unixTime) {
  struct timespec times[2];
  FillTimes(unixTime, times);
  return futimens(fd, times) == 0;
}

bool GetFileTimesFd(int fd, FileTimes* times) {
  struct stat st;
  if (fstat(fd, &st) != 0) return false;
  times->access = st.st_atim;
  times->modified = st.st_mtim;
  return true;
}

bool SetFileTimesFd(int fd, const FileTimes& times) {
  const struct timespec both[2] = {times.access, times.modified};
  return futimens(fd, both) == 0;
}
