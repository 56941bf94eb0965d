#include "select/selection_criteria.h"

#include "base/match_mask.h"
#include "platform/fs/dos_time.h"

namespace {

constexpr std::int64_t kKilobyte = 1024;
constexpr std::int64_t kSecondsPerDay = 86400;

bool AttributesPass(unsigned attributes, const SelectionCriteria& criteria) {
  if (criteria.exact) return attributes == criteria.attributeMask;
  // One shared bit is enough: 32 passes mask 39, while a file without attribute bits never passes.
  return (attributes & criteria.attributeMask) != 0;
}

bool SizePasses(std::int64_t size, const SelectionCriteria& criteria) {
  // Both bounds are exclusive: with largerThan 1, 1024 bytes fail and 1025 pass, and largerThan 0
  // keeps out empty files.
  return criteria.largerThan * kKilobyte < size && size < criteria.smallerThan * kKilobyte;
}

}  // namespace

std::int64_t AgeInDays(std::uint16_t dosDate, std::uint16_t dosTime, std::int64_t now) {
  // Integer division truncates toward zero, also for a date in the future.
  return (now - UnpackDosDateTime(dosDate, dosTime)) / kSecondsPerDay;
}

bool MatchesCriteria(const CriteriaEntry& entry, const SelectionCriteria& criteria,
                     std::int64_t now) {
  if (!AttributesPass(entry.attributes, criteria)) return false;
  if (!SizePasses(entry.size, criteria)) return false;
  const std::int64_t age = AgeInDays(entry.dosDate, entry.dosTime, now);
  // Both ends count. A file dated an hour ahead has age 0 and meets olderThan 0; one two days
  // ahead has age -2 and fails.
  return criteria.olderThan <= age && age <= criteria.youngerThan;
}

bool CriteriaTake(const CriteriaEntry& entry, const char* upperName,
                  const SelectionCriteria& criteria, const char* upperMask, std::int64_t now) {
  if (criteria.allFiles) return true;
  return MatchesCriteria(entry, criteria, now) && MatchMask(upperMask, upperName);
}
