/*
 * Gathers new lines, testing the lasting full_ flag first, then duplicates, then capacity, so once
 * full_ is set even a known line gives kFull.
 */
#include "select/line_batch.h"

// An update that starts from an empty list skips the duplicate check, so equal lines within it are
// both added.
LineBatch::LineBatch(std::int64_t linesHeld, bool full, std::int64_t capacity)
    : linesHeld_(linesHeld), capacity_(capacity), full_(full), checkDuplicates_(linesHeld != 0) {
  if (checkDuplicates_) known_.reserve(static_cast<std::size_t>(linesHeld) * 2);
}

void LineBatch::Know(std::string_view line) {
  if (checkDuplicates_) known_.emplace(line);
}

LineBatch::Outcome LineBatch::Add(std::string line) {
  if (full_) return Outcome::kFull;
  if (checkDuplicates_ && known_.count(line) != 0) return Outcome::kDuplicate;
  if (linesHeld_ + static_cast<std::int64_t>(added_.size()) >= capacity_) {
    full_ = true;
    return Outcome::kFull;
  }
  if (checkDuplicates_) known_.insert(line);
  added_.push_back(std::move(line));
  return Outcome::kAdded;
}
