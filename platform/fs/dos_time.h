#pragma once
#include <stdint.h>
#include <time.h>

// DOS date and time words of a Unix time, in local time. Dates before 1980
// pack as 1980-01-01 00:00:00, after 2107 as 2107-12-31 23:59:58.
void PackDosDateTime(int64_t unixTime, uint16_t* dosDate, uint16_t* dosTime);
// The Unix time of DOS date and time words read as local time.
int64_t UnpackDosDateTime(uint16_t dosDate, uint16_t dosTime);

// Modification time of path in Unix seconds; false when it cannot be read.
bool GetFileTime(const char* path, int64_t* unixTime);
// Sets access and modification time of path (following symlinks).
bool SetFileTime(const char* path, int64_t unixTime);
// The same on an open file.
bool SetFileTimeFd(int fd, int64_t unixTime);

// Access and modification time of an open file, to the nanosecond.
struct FileTimes {
  struct timespec access;
  struct timespec modified;
};
bool GetFileTimesFd(int fd, FileTimes* times);
bool SetFileTimesFd(int fd, const FileTimes& times);
