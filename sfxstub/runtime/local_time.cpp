// localtime_r as the C library has it: the zone of TZ, a zone file (TZ
// unset: /etc/localtime; TZ=":name" or "name": a file under TZDIR or
// /usr/share/zoneinfo) or, when no file reads, a POSIX rule such as
// "CET-1CEST,M3.5.0,M10.5.0/3"; UTC when neither. A zone file's times after
// its last change follow the rule at its end.
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr int kMaxChanges = 2048;
constexpr int kMaxTypes = 64;

struct LocalType {
  int32_t offset;  // seconds east of UTC
  bool dst;
  const char* name;
};

// A POSIX rule's day: Jn (1 to 365, no February 29), n (0 to 365) or
// Mm.w.d (day d of week w of month m, week 5 the last); time is local.
struct RuleDay {
  char kind;
  int n, month, week, weekday;
  int32_t time;
};

struct Rule {
  LocalType standard, summer;
  bool hasSummer;
  RuleDay start, end;
};

struct Zone {
  int64_t changes[kMaxChanges];
  uint8_t typeAt[kMaxChanges];
  int changeCount;
  LocalType types[kMaxTypes];
  int typeCount;
  char names[512];
  bool hasRule;
  Rule rule;
  char ruleNames[2][32];
};

Zone gZone;
bool gLoaded = false;
unsigned char gFile[65536];

int64_t DaysFromCivil(int64_t y, int m, int d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468;
}

bool IsLeap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int64_t y, int m) {
  static const unsigned char kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return kDays[m - 1] + (m == 2 && IsLeap(y));
}

// Parsing of a POSIX rule; each returns false on malformed text.
bool ParseName(const char*& at, char* out) {
  int length = 0;
  if (*at == '<') {
    for (++at; *at != '>'; ++at) {
      if (*at == '\0' || length == 30) return false;
      out[length++] = *at;
    }
    ++at;
  } else {
    while ((*at | 0x20) >= 'a' && (*at | 0x20) <= 'z' && length < 30) out[length++] = *at++;
  }
  out[length] = '\0';
  return length >= 3;
}

bool ParseNumber(const char*& at, int& value) {
  if (*at < '0' || *at > '9') return false;
  for (value = 0; *at >= '0' && *at <= '9'; ++at) value = 10 * value + (*at - '0');
  return true;
}

// [+-]hh[:mm[:ss]] in seconds.
bool ParseTime(const char*& at, int32_t& seconds) {
  const bool negative = *at == '-';
  if (*at == '-' || *at == '+') ++at;
  int part;
  if (!ParseNumber(at, part)) return false;
  seconds = part * 3600;
  for (int scale = 60; *at == ':' && scale >= 1; scale /= 60) {
    ++at;
    if (!ParseNumber(at, part)) return false;
    seconds += part * scale;
  }
  if (negative) seconds = -seconds;
  return true;
}

bool ParseDay(const char*& at, RuleDay& day) {
  day = RuleDay{};
  day.kind = *at == 'J' || *at == 'M' ? *at++ : 'n';
  if (day.kind == 'M') {
    if (!ParseNumber(at, day.month) || *at++ != '.' || !ParseNumber(at, day.week) || *at++ != '.' ||
        !ParseNumber(at, day.weekday))
      return false;
    if (day.month < 1 || day.month > 12 || day.week < 1 || day.week > 5 || day.weekday > 6)
      return false;
  } else if (!ParseNumber(at, day.n)) {
    return false;
  }
  day.time = 7200;
  if (*at == '/') return ParseTime(++at, day.time);
  return true;
}

bool ParseRule(const char* at, Rule& rule, char names[2][32]) {
  int32_t west;
  if (!ParseName(at, names[0]) || !ParseTime(at, west)) return false;
  rule.standard = {-west, false, names[0]};
  rule.hasSummer = *at != '\0';
  if (!rule.hasSummer) return true;
  if (!ParseName(at, names[1])) return false;
  rule.summer = {rule.standard.offset + 3600, true, names[1]};
  if (*at != ',' && *at != '\0') {
    if (!ParseTime(at, west)) return false;
    rule.summer.offset = -west;
  }
  const char* days = *at == ',' ? at + 1 : "M3.2.0,M11.1.0";
  return ParseDay(days, rule.start) && *days++ == ',' && ParseDay(days, rule.end) && *days == '\0';
}

// The day's start in UTC seconds plus its local time, for year y.
int64_t RuleMoment(const RuleDay& day, int64_t y) {
  int64_t days = DaysFromCivil(y, 1, 1);
  if (day.kind == 'J') {
    days += day.n - 1 + (IsLeap(y) && day.n >= 60);
  } else if (day.kind == 'n') {
    days += day.n;
  } else {
    const int64_t first = DaysFromCivil(y, day.month, 1);
    const int firstWeekday = static_cast<int>(((first + 4) % 7 + 7) % 7);  // 1970-01-01: Thursday
    int mday = 1 + (day.weekday - firstWeekday + 7) % 7 + 7 * (day.week - 1);
    while (mday > DaysInMonth(y, day.month)) mday -= 7;
    days = first + mday - 1;
  }
  return days * 86400 + day.time;
}

int64_t YearOf(int64_t t) {
  int64_t days = t / 86400 - (t % 86400 < 0);
  // Civil year from days, by the same era arithmetic.
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t doe = days - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  return yoe + era * 400 + (mp >= 10);
}

const LocalType& RuleTypeAt(const Rule& rule, int64_t t) {
  if (!rule.hasSummer) return rule.standard;
  const int64_t y = YearOf(t + rule.standard.offset);
  const int64_t start = RuleMoment(rule.start, y) - rule.standard.offset;
  const int64_t end = RuleMoment(rule.end, y) - rule.summer.offset;
  const bool summer = start < end ? t >= start && t < end : !(t >= end && t < start);
  return summer ? rule.summer : rule.standard;
}

int64_t BigEndian(const unsigned char* at, int bytes) {
  uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) value = (value << 8) | at[i];
  return bytes == 4 ? static_cast<int32_t>(value) : static_cast<int64_t>(value);
}

// Reads a zone file (version 1, or the 64-bit part of version 2 and later).
bool LoadFile(const char* path, Zone& zone) {
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  size_t size = 0;
  for (ssize_t got; (got = read(fd, gFile + size, sizeof gFile - size)) > 0;) {
    size += static_cast<size_t>(got);
  }
  close(fd);
  const unsigned char* at = gFile;
  const unsigned char* end = gFile + size;
  int timeBytes = 4;
  for (int part = 0;; ++part) {
    if (end - at < 44 || __builtin_memcmp(at, "TZif", 4) != 0) return false;
    const int64_t utCount = BigEndian(at + 20, 4), stdCount = BigEndian(at + 24, 4),
                  leapCount = BigEndian(at + 28, 4), changeCount = BigEndian(at + 32, 4),
                  typeCount = BigEndian(at + 36, 4), nameCount = BigEndian(at + 40, 4);
    const bool later = part == 0 && at[4] >= '2';
    const int64_t body = changeCount * (timeBytes + 1) + typeCount * 6 + nameCount +
                         leapCount * (timeBytes + 4) + stdCount + utCount;
    at += 44;
    if (end - at < body) return false;
    if (later) {
      at += body;
      timeBytes = 8;
      continue;
    }
    if (changeCount > kMaxChanges || typeCount < 1 || typeCount > kMaxTypes ||
        nameCount >= static_cast<int64_t>(sizeof zone.names))
      return false;
    zone.changeCount = static_cast<int>(changeCount);
    for (int i = 0; i < zone.changeCount; ++i) {
      zone.changes[i] = BigEndian(at + i * timeBytes, timeBytes);
      zone.typeAt[i] = at[changeCount * timeBytes + i];
      if (zone.typeAt[i] >= typeCount) return false;
    }
    at += changeCount * (timeBytes + 1);
    const unsigned char* names = at + typeCount * 6;
    __builtin_memcpy(zone.names, names, static_cast<size_t>(nameCount));
    zone.names[nameCount] = '\0';
    zone.typeCount = static_cast<int>(typeCount);
    for (int i = 0; i < zone.typeCount; ++i, at += 6) {
      const int nameAt = at[5] < nameCount ? at[5] : static_cast<int>(nameCount);
      zone.types[i] = {static_cast<int32_t>(BigEndian(at, 4)), at[4] != 0, zone.names + nameAt};
    }
    at = names + nameCount + leapCount * (timeBytes + 4) + stdCount + utCount;
    break;
  }
  // The rule for later times: a line of its own after the data.
  if (timeBytes == 8 && at < end && *at == '\n') {
    char text[128];
    size_t length = 0;
    for (++at; at < end && *at != '\n' && length + 1 < sizeof text; ++at)
      text[length++] = static_cast<char>(*at);
    text[length] = '\0';
    zone.hasRule = length > 0 && ParseRule(text, zone.rule, zone.ruleNames);
  }
  return true;
}

void Load() {
  gLoaded = true;
  const char* tz = getenv("TZ");
  char path[4096];
  if (tz == nullptr) {
    tz = "/etc/localtime";
  } else if (*tz == ':') {
    ++tz;
  }
  if (*tz != '\0') {
    const char* file = tz;
    if (*tz != '/') {
      const char* directory = getenv("TZDIR");
      if (directory == nullptr || *directory == '\0') directory = "/usr/share/zoneinfo";
      size_t length = 0;
      for (const char* p = directory; *p != '\0' && length < sizeof path - 2; ++p)
        path[length++] = *p;
      path[length++] = '/';
      for (const char* p = tz; *p != '\0' && length < sizeof path - 1; ++p) path[length++] = *p;
      path[length] = '\0';
      file = path;
    }
    if (LoadFile(file, gZone)) return;
    gZone = Zone{};
    gZone.hasRule = ParseRule(tz, gZone.rule, gZone.ruleNames);
  }
  if (!gZone.hasRule) {
    gZone.hasRule = true;
    gZone.rule.standard = {0, false, "UTC"};
  }
}

const LocalType& TypeAt(int64_t t) {
  const Zone& zone = gZone;
  if (zone.changeCount == 0 || t < zone.changes[0]) {
    if (zone.typeCount == 0) return RuleTypeAt(zone.rule, t);
    // Before the first change: the first standard time, as the C library has it.
    for (int i = 0; i < zone.typeCount; ++i) {
      if (!zone.types[i].dst) return zone.types[i];
    }
    return zone.types[0];
  }
  if (t >= zone.changes[zone.changeCount - 1] && zone.hasRule) return RuleTypeAt(zone.rule, t);
  int low = 0, high = zone.changeCount - 1;  // changes[low] <= t
  while (low < high) {
    const int middle = (low + high + 1) / 2;
    if (zone.changes[middle] <= t) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return zone.types[zone.typeAt[low]];
}

}  // namespace

extern "C" struct tm* localtime_r(const time_t* when, struct tm* out) __THROW {
  if (!gLoaded) Load();
  const LocalType& type = TypeAt(*when);
  const int64_t local = *when + type.offset;
  int64_t days = local / 86400;
  int64_t seconds = local % 86400;
  if (seconds < 0) {
    seconds += 86400;
    --days;
  }
  const int64_t y = YearOf(local);
  const int64_t yearStart = DaysFromCivil(y, 1, 1);
  int yday = static_cast<int>(days - yearStart);
  int month = 1;
  for (int left = yday; left >= DaysInMonth(y, month); ++month) left -= DaysInMonth(y, month);
  out->tm_year = static_cast<int>(y - 1900);
  out->tm_mon = month - 1;
  out->tm_mday = static_cast<int>(days - DaysFromCivil(y, month, 1)) + 1;
  out->tm_yday = yday;
  out->tm_wday = static_cast<int>(((days + 4) % 7 + 7) % 7);
  out->tm_hour = static_cast<int>(seconds / 3600);
  out->tm_min = static_cast<int>(seconds / 60 % 60);
  out->tm_sec = static_cast<int>(seconds % 60);
  out->tm_isdst = type.dst;
  out->tm_gmtoff = type.offset;
  out->tm_zone = type.name;
  return out;
}
