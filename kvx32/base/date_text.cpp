/*
 * Formats a time by way of its packed DOS date: year since 1980 above bit 8, month in bits 5 to 8,
 * day below. 0x0021 gives 1980, month 1, day 1.
 */
#include "kvx32/base/date_text.h"

#include <cstdio>

#include "platform/fs/dos_time.h"

std::string DateInDateOrder(std::int64_t unixTime, int dateOrder) {
  std::uint16_t dosDate = 0, dosTime = 0;
  PackDosDateTime(unixTime, &dosDate, &dosTime);
  const unsigned year = 1980u + (dosDate >> 9);
  const int month = (dosDate >> 5) & 0x0F;
  const int day = dosDate & 0x1F;
  char text[32];
  if (dateOrder == 2) {
    std::snprintf(text, sizeof text, "%u/%2.2d/%2.2d", year, month, day);
  } else if (dateOrder == 1) {
    std::snprintf(text, sizeof text, "%2.2d/%2.2d/%u", day, month, year);
  } else {
    std::snprintf(text, sizeof text, "%2.2d/%2.2d/%u", month, day, year);
  }
  return text;
}
