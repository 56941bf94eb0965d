#pragma once
#include <cstdint>
#include <string>

// A file's date as the program shows it, by the date order of the settings:
// 0 month/day/year, 1 day/month/year, 2 year/month/day, with two-digit day
// and month and the year in full. The date is the one of the file's DOS
// date word, so a time outside the years DOS can hold shows as the nearest
// date it can.
std::string DateInDateOrder(std::int64_t unixTime, int dateOrder);
