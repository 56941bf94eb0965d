#include "select/display_line.h"

#include <charconv>
#include <cstdio>

#include "base/visible_name.h"

namespace {

constexpr char kSeparator = '/';
constexpr std::string_view kReplaced = "..";

// Length of the UTF-8 sequence at text[i], or 0 when none starts there.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t length = 0;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF)
    length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4)
    length = 4;
  else
    return 0;
  // A sequence cut off by the end of the text counts as none; this test also keeps text[i + k]
  // below within bounds.
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
  }
  return length;
}

}  // namespace

std::size_t ShownWidth(std::string_view text) {
  std::size_t width = 0;
  for (std::size_t i = 0; i < text.size(); ++width) {
    const std::size_t length = SequenceLength(text, i);
    // A byte that starts no sequence still advances by one, or the loop would never end.
    i += length == 0 ? 1 : length;
  }
  return width;
}

std::string ShortenPath(std::string_view path, std::size_t width) {
  const std::size_t total = ShownWidth(path);
  if (total <= width) return std::string(path);
  const std::size_t firstEnd = path.find(kSeparator);
  const std::size_t lastStart = path.rfind(kSeparator);
  if (firstEnd == std::string_view::npos || firstEnd == lastStart) return std::string(path);

  // head: the first component, its separator and the ".." so far; the
  // untouched remainder begins at restStart with its separator. No UTF-8
  // sequence spans a separator, so widths of the pieces add up and each
  // component is measured once.
  std::string head(path.substr(0, firstEnd + 1));
  std::size_t headWidth = ShownWidth(head);
  std::size_t consumedWidth = headWidth - 1;  // of path up to restStart
  std::size_t restStart = firstEnd;
  bool first = true;
  // With width 20, "docs/reports/2023/a.txt" (23 wide) becomes "docs/../2023/a.txt": after one
  // replacement the head is 7 wide, 23 - 12 = 11 remain, and 18 is below 20.
  while (restStart < lastStart) {
    const std::size_t next = path.find(kSeparator, restStart + 1);
    consumedWidth += 1 + ShownWidth(path.substr(restStart + 1, next - restStart - 1));
    if (!first) {
      head += kSeparator;
      ++headWidth;
    }
    head += kReplaced;
    headWidth += kReplaced.size();
    first = false;
    restStart = next;
    if (headWidth + (total - consumedWidth) < width) break;
  }
  return head + std::string(path.substr(restStart));
}

std::string DisplayLine(std::string_view shown, std::int64_t size, std::string_view fullPath) {
  std::string line = VisibleName(shown);
  line.reserve(line.size() + fullPath.size() + 64);
  const std::size_t width = ShownWidth(line);
  // A wider path gets no padding; the blank that opens the number format still parts it from the
  // size, which LineSize relies on.
  if (width < kShownPathWidth) line.append(kShownPathWidth - width, ' ');
  char number[32];
  std::snprintf(number, sizeof number, " %8lld    \t", static_cast<long long>(size));
  line += number;
  line += fullPath;
  return line;
}

std::string_view LinePath(std::string_view line) {
  const std::size_t tab = line.find('\t');
  return tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
}

bool LineSize(std::string_view line, std::int64_t* size) {
  std::string_view shown = line.substr(0, line.find('\t'));
  while (!shown.empty() && shown.back() == ' ') shown.remove_suffix(1);
  const std::size_t blank = shown.find_last_of(' ');
  const std::string_view digits = shown.substr(blank == std::string_view::npos ? 0 : blank + 1);
  if (digits.empty()) return false;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The number must fill the whole text, so "12a" is refused, as is a value beyond 64 bits; *size
  // then stays untouched.
  if (error != std::errc() || end != digits.data() + digits.size()) return false;
  *size = value;
  return true;
}

std::string_view RelativeToStart(std::string_view path, std::string_view startDirectory) {
  // This compares plain text, so startDirectory must end in "/": "/home/a" would also be cut off
  // "/home/ab/x".
  if (path.substr(0, startDirectory.size()) == startDirectory) {
    return path.substr(startDirectory.size());
  }
  return path;
}
