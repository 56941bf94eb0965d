#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// The lines one update of the selection dialog adds to its selection list,
// and the checks each addition passes: the list's capacity, and, when the
// list held lines before the update, that no equal line is in it yet. The
// check looks lines up in a hash set, not by searching the list.
class LineBatch {
 public:
  // The capacity of the selection list: room for a home directory of a
  // million files and more.
  static constexpr std::int64_t kDefaultCapacity = 4 * 1024 * 1024;

  // linesHeld: lines in the list when the update starts; full: the list has
  // refused a line before.
  LineBatch(std::int64_t linesHeld, bool full, std::int64_t capacity = kDefaultCapacity);

  // Makes an existing line of the list known to the duplicate check (only
  // needed when linesHeld is not 0).
  void Know(std::string_view line);

  enum class Outcome { kAdded, kDuplicate, kFull };
  // Adds the line unless the list is full (or was before) or, when it held
  // lines at the start, an equal line is in it. Lines are compared byte for
  // byte: file names keep their case, and two names that differ in case are
  // two files.
  Outcome Add(std::string line);

  bool Full() const { return full_; }
  const std::vector<std::string>& Added() const { return added_; }
  std::vector<std::string> TakeAdded() { return std::move(added_); }

 private:
  std::int64_t linesHeld_;
  std::int64_t capacity_;
  bool full_;
  bool checkDuplicates_;
  std::unordered_set<std::string> known_;
  std::vector<std::string> added_;
};
