#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One chosen file: its full path as the file system's bytes (for the decrypt
// list: a member name as stored) and its size in bytes.
struct SelectionEntry {
  std::string path;
  std::int64_t size = 0;
};

// The program's list of chosen files, in the order of the lines it was built
// from. Building replaces it as a whole. Counts and sizes are 64-bit.
class SelectionList {
 public:
  // Where Build takes each entry's size from.
  enum class SizeSource {
    kLine,  // the number in the line
    kFile,  // the file's current size; a line whose file is gone is left out
  };

  // Replaces the list with one entry per line (path: the text behind the
  // first tab) and returns the number of entries. Without lines it returns 0
  // and leaves the list as it was.
  std::int64_t Build(const std::vector<std::string>& lines, SizeSource source);

  // Replaces the list with a single file (a one-file operation).
  void BuildOne(std::string path, std::int64_t size);

  // Replaces the list with these entries (the members a decryption takes).
  void Assign(std::vector<SelectionEntry> entries) { entries_ = std::move(entries); }

  // Sum of the entries' sizes; 0 for an empty list.
  std::int64_t TotalSize() const;

  // One display line per entry, the shown path relative to startDirectory
  // (relative) or the full path, shortened to the shown width.
  std::vector<std::string> DisplayLines(bool relative, std::string_view startDirectory) const;

  std::int64_t Count() const { return static_cast<std::int64_t>(entries_.size()); }
  const std::vector<SelectionEntry>& Entries() const { return entries_; }
  void Clear() { entries_.clear(); }

 private:
  std::vector<SelectionEntry> entries_;
};

// The one list of the program.
SelectionList& Selection();
