#include "kvx32/engines/member_line.h"

#include <algorithm>
#include <cstdio>

#include "base/visible_name.h"
#include "select/display_line.h"

namespace {
constexpr std::size_t kShownNameWidth = 30;
// Behind the size: a blank, four hex digits, a blank, five signature
// characters and three blanks.
constexpr std::size_t kAfterSize = 1 + 4 + 1 + 5 + 3;
}  // namespace

std::string ShownMemberName(std::string_view memberName) {
  std::string shown = VisibleName(memberName);
  std::replace(shown.begin(), shown.end(), '\\', '/');
  return shown;
}

std::string MemberLine(const EntryHeader& header) {
  std::string line = ShortenPath(ShownMemberName(header.memberName()), kShownNameWidth);
  // Padded by what the eye sees: a multi-byte character is one column.
  const std::size_t width = ShownWidth(line);
  if (width < kShownNameWidth) line.append(kShownNameWidth - width, ' ');
  char fields[64];
  std::snprintf(fields, sizeof fields, " %8lu %04X %5.5s   \t",
                static_cast<unsigned long>(header.storedSize()),
                static_cast<unsigned>(header.dataCrc()), VisibleName(header.signature()).c_str());
  line += fields;
  line += header.memberName();
  return line;
}

bool MemberLineSize(std::string_view line, std::int64_t* size) {
  const std::size_t tab = line.find('\t');
  // Control characters are made visible in the shown fields, so the first tab is the separator.
  // With an ASCII name and size 1234 the tab is at 53, end is 39 and the digits start at 35.
  if (tab == std::string_view::npos || tab < kAfterSize + 1) return false;
  std::size_t end = tab - kAfterSize;
  std::size_t begin = end;
  while (begin > 0 && line[begin - 1] >= '0' && line[begin - 1] <= '9') --begin;
  // Ten digits hold any 32-bit size and cannot overflow the 64-bit value.
  if (begin == end || end - begin > 10) return false;
  std::int64_t value = 0;
  for (std::size_t i = begin; i < end; ++i) value = value * 10 + (line[i] - '0');
  *size = value;
  return true;
}
