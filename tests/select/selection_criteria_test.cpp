/*
 * Tests the filter that decides whether a file is selected, by attributes, size and age, without
 * touching a disk. Entry builds the file's data, with its time packed into DOS date and time
 * words, and Criteria supplies defaults with the all-files flag off. Each test then changes single
 * limits and asks MatchesCriteria again, so settings carry over from one check to the next. The
 * last test adds the name mask through CriteriaTake.
 */
#include "select/selection_criteria.h"

#include <gtest/gtest.h>

#include <ctime>

#include "platform/fs/dos_time.h"

namespace {

constexpr unsigned kReadOnly = 1, kHidden = 2, kArchive = 32;

// An entry written `secondsAgo` before now.
CriteriaEntry Entry(unsigned attributes, std::int64_t size, std::int64_t now,
                    std::int64_t secondsAgo = 0) {
  CriteriaEntry entry;
  entry.attributes = attributes;
  entry.size = size;
  // DOS times count in steps of two seconds, so the packed time can differ slightly from the one
  // asked for; the age tests stay at least a minute clear of day boundaries.
  PackDosDateTime(now - secondsAgo, &entry.dosDate, &entry.dosTime);
  return entry;
}

// The defaults with the all-files flag off, as the criteria dialog leaves
// them when only that box is cleared.
SelectionCriteria Criteria() {
  SelectionCriteria criteria;
  criteria.allFiles = false;
  return criteria;
}

TEST(MatchesCriteria, AttributesShareABitOrMatchExactly) {
  const std::int64_t now = std::time(nullptr);
  SelectionCriteria criteria = Criteria();
  EXPECT_TRUE(MatchesCriteria(Entry(kArchive, 10, now), criteria, now));
  // Without exact matching at least one bit must be shared with the mask, which a file with no
  // bits cannot do.
  EXPECT_FALSE(MatchesCriteria(Entry(0, 10, now), criteria, now)) << "no attribute bit at all";

  criteria.exact = true;
  criteria.attributeMask = kArchive;
  EXPECT_TRUE(MatchesCriteria(Entry(kArchive, 10, now), criteria, now));
  EXPECT_FALSE(MatchesCriteria(Entry(kArchive | kReadOnly, 10, now), criteria, now));
  criteria.attributeMask = kArchive | kReadOnly;
  EXPECT_TRUE(MatchesCriteria(Entry(kArchive | kReadOnly, 10, now), criteria, now));
  // With exact matching an empty mask is meaningful: it takes only files with no attribute set.
  criteria.attributeMask = 0;
  EXPECT_TRUE(MatchesCriteria(Entry(0, 10, now), criteria, now));
  EXPECT_FALSE(MatchesCriteria(Entry(kHidden, 10, now), criteria, now));
}

TEST(MatchesCriteria, SizeWindowIsStrictOnBothSides) {
  const std::int64_t now = std::time(nullptr);
  SelectionCriteria criteria = Criteria();
  // The default lower limit of 0 is strict as well, so a size of 0 does not pass.
  EXPECT_FALSE(MatchesCriteria(Entry(kArchive, 0, now), criteria, now)) << "an empty file";
  // Limits are in units of 1024 bytes: 1 rejects 1024 and takes 1025, and the upper limit of 2
  // below takes 2047 and rejects 2048.
  criteria.largerThan = 1;
  EXPECT_FALSE(MatchesCriteria(Entry(kArchive, 1024, now), criteria, now));
  EXPECT_TRUE(MatchesCriteria(Entry(kArchive, 1025, now), criteria, now));
  criteria.smallerThan = 2;
  EXPECT_TRUE(MatchesCriteria(Entry(kArchive, 2047, now), criteria, now));
  EXPECT_FALSE(MatchesCriteria(Entry(kArchive, 2048, now), criteria, now));
  // Sizes beyond 2 GiB compare as they are, not wrapped to negative.
  criteria.largerThan = 0;
  criteria.smallerThan = 99999;
  EXPECT_FALSE(MatchesCriteria(Entry(kArchive, std::int64_t{5} << 30, now), criteria, now));
}

TEST(MatchesCriteria, AgeCountsWholeDays) {
  const std::int64_t now = std::time(nullptr);
  SelectionCriteria criteria = Criteria();
  const CriteriaEntry hoursAgo23 = Entry(kArchive, 10, now, 23 * 3600);
  // Part days are dropped, so 23 hours make age 0, which then fails olderThan = 1.
  EXPECT_EQ(AgeInDays(hoursAgo23.dosDate, hoursAgo23.dosTime, now), 0);
  EXPECT_TRUE(MatchesCriteria(hoursAgo23, criteria, now));
  criteria.olderThan = 1;
  EXPECT_FALSE(MatchesCriteria(hoursAgo23, criteria, now));
  EXPECT_TRUE(MatchesCriteria(Entry(kArchive, 10, now, 3 * 86400 + 60), criteria, now));
  criteria.olderThan = 0;
  // Unlike the size limits this one is inclusive: age 2 passes and age 3 does not.
  criteria.youngerThan = 2;
  EXPECT_FALSE(MatchesCriteria(Entry(kArchive, 10, now, 3 * 86400 + 60), criteria, now));
  EXPECT_TRUE(MatchesCriteria(Entry(kArchive, 10, now, 2 * 86400 + 60), criteria, now));
}

TEST(MatchesCriteria, DatesFrom2038OnAgeWithoutOverflow) {
  // DOS words of 1 January 2040 and 31 December 2107, read at noon on
  // 1 January 2200 and at the start of 2040.
  const std::uint16_t jan2040 = ((2040 - 1980) << 9) | (1 << 5) | 1;
  // The year since 1980 sits above bit 9, the month above bit 5 and the day below. 2107 gives 127,
  // the largest value the seven year bits can hold.
  const std::uint16_t dec2107 = ((2107 - 1980) << 9) | (12 << 5) | 31;
  const std::int64_t at2040 = UnpackDosDateTime(jan2040, 0);
  EXPECT_GT(at2040, std::int64_t{INT32_MAX});
  EXPECT_EQ(AgeInDays(jan2040, 0, at2040 + 10 * 86400), 10);
  const std::int64_t at2107 = UnpackDosDateTime(dec2107, 0);
  // Nearly 68 years, so the result must exceed 24,800 days.
  EXPECT_EQ(AgeInDays(jan2040, 0, at2107), (at2107 - at2040) / 86400);
  EXPECT_GT(AgeInDays(jan2040, 0, at2107), 24000);
  // A file dated after the clock is younger than a day.
  EXPECT_EQ(AgeInDays(dec2107, 0, at2107 - 3600), 0);
}

TEST(CriteriaTake, AllFilesTakesWhatMaskAndCriteriaReject) {
  const std::int64_t now = std::time(nullptr);
  SelectionCriteria criteria = Criteria();
  criteria.mask = "*.TXT";
  const CriteriaEntry entry = Entry(kArchive, 10, now);
  EXPECT_TRUE(CriteriaTake(entry, "A.TXT", criteria, "*.TXT", now));
  EXPECT_FALSE(CriteriaTake(entry, "A.DOC", criteria, "*.TXT", now));
  // The mask fits here, but the size of 0 fails the criteria: both must agree.
  EXPECT_FALSE(CriteriaTake(Entry(kArchive, 0, now), "A.TXT", criteria, "*.TXT", now));
  // The flag overrides both tests, even for an empty file without attributes.
  criteria.allFiles = true;
  EXPECT_TRUE(CriteriaTake(entry, "A.DOC", criteria, "*.TXT", now));
  EXPECT_TRUE(CriteriaTake(Entry(0, 0, now), "A.DOC", criteria, "*.TXT", now));
}

}  // namespace
