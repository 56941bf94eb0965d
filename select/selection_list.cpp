/*
 * Keeps the chosen files as path and size and converts between that form and display lines. Build
 * takes the path from behind the tab, where DisplayLines writes it in full even when the shown
 * part is relative.
 */
#include "select/selection_list.h"

#include "platform/fs/file_status.h"
#include "select/display_line.h"

std::int64_t SelectionList::Build(const std::vector<std::string>& lines, SizeSource source) {
  if (lines.empty()) return 0;
  std::vector<SelectionEntry> built;
  built.reserve(lines.size());
  for (const std::string& line : lines) {
    SelectionEntry entry;
    entry.path = std::string(LinePath(line));
    if (source == SizeSource::kFile) {
      if (!DosEntrySize(entry.path.c_str(), &entry.size)) continue;
    } else if (!LineSize(line, &entry.size)) {
      entry.size = 0;
    }
    built.push_back(std::move(entry));
  }
  // If every file was gone, built is empty here and still replaces the old list, unlike a call
  // without lines, though both return 0.
  entries_ = std::move(built);
  return Count();
}

void SelectionList::BuildOne(std::string path, std::int64_t size) {
  // path is a copy of its own, so clearing cannot destroy it even when it came from an entry of
  // this list.
  entries_.clear();
  entries_.push_back({std::move(path), size});
}

std::int64_t SelectionList::TotalSize() const {
  std::int64_t total = 0;
  for (const SelectionEntry& entry : entries_) total += entry.size;
  return total;
}

std::vector<std::string> SelectionList::DisplayLines(bool relative,
                                                     std::string_view startDirectory) const {
  std::vector<std::string> lines;
  lines.reserve(entries_.size());
  for (const SelectionEntry& entry : entries_) {
    const std::string_view shown =
        relative ? RelativeToStart(entry.path, startDirectory) : std::string_view(entry.path);
    lines.push_back(DisplayLine(ShortenPath(shown, kShownPathWidth), entry.size, entry.path));
  }
  return lines;
}

SelectionList& Selection() {
  static SelectionList list;
  return list;
}
