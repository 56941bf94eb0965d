#include "install/engine/inf_file.h"

#include "base/ascii_case.h"
#include "platform/fs/whole_file.h"

namespace {

constexpr char kEndMark = '\x1a';

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         SameTextIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The text with the characters of `drop` removed at both ends.
std::string_view Trim(std::string_view text, std::string_view drop) {
  const auto first = text.find_first_not_of(drop);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(drop);
  return text.substr(first, last - first + 1);
}

// Offsets of the commas and equal signs outside quotes.
std::vector<std::size_t> Separators(std::string_view text) {
  std::vector<std::size_t> found;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') quoted = !quoted;
    if (!quoted && (text[i] == ',' || text[i] == '=')) found.push_back(i);
  }
  return found;
}

}  // namespace

// For example, "[A]", CR, LF, "k = 1 ; x", LF becomes "[A]", NUL, "k=1", then three NULs and 0x1A.
InfFile InfFile::FromBytes(std::string_view in) {
  std::string out;
  out.reserve(in.size() + 3);
  bool quoted = false;
  std::size_t i = 0;
  const std::size_t n = in.size();
  while (i < n) {
    const char c = in[i];
    if (IsBlank(c)) {
      if (quoted) out += c;
      ++i;
    } else if (c == '\r') {
      ++i;
    } else if (c == '"') {
      out += c;
      quoted = !quoted;
      ++i;
    } else if (c == ';') {
      while (i < n && in[i] != '\n' && in[i] != '\r' && in[i] != '\0' && in[i] != kEndMark) ++i;
    } else if (c == '\n') {
      ++i;
      while (i < n && (IsBlank(in[i]) || in[i] == '\r' || in[i] == '\n')) ++i;
      // A quote left open ends with its line, so it cannot keep blanks or hide separators in later
      // ones.
      quoted = false;
      // A comment line in between writes nothing: the line end follows once
      // the next real line begins.
      if (i < n && in[i] == ';') continue;
      out += '\0';
      // The NUL before it ends the previous line; this one forms the empty line that closes the
      // section.
      if (i < n && in[i] == '[') out += '\0';
    } else {
      out += c;
      ++i;
    }
  }
  // The first NUL ends a last line that had no line feed, the second closes its section, and the
  // mark stops IsLine.
  out += '\0';
  out += '\0';
  out += kEndMark;
  return InfFile(std::move(out));
}

std::optional<InfFile> InfFile::Load(const std::filesystem::path& path) {
  // A file that opens but cannot be read whole is not loaded.
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  return FromBytes(*bytes);
}

InfFile::InfFile(std::string data) : data_(std::move(data)) {
  // Following moves ahead by at least one byte, so the loop ends. It also ends at a 0x1A that
  // begins a line earlier in the data, and headers behind that are not recorded.
  for (std::size_t line = 0; IsLine(line); line = Following(line)) {
    if (IsHeader(line)) headers_.push_back(line);
  }
}

bool InfFile::IsLine(std::size_t offset) const {
  return offset < data_.size() && data_[offset] != kEndMark;
}

// Reads the byte unchecked; callers test IsLine first.
bool InfFile::IsHeader(std::size_t offset) const { return data_[offset] == '['; }

std::size_t InfFile::Following(std::size_t offset) const {
  // The data ends in NUL, NUL, 0x1A, so every line has its NUL.
  return data_.find('\0', offset) + 1;
}

// The view points into data_, so it must not outlive this object.
std::string_view InfFile::LineText(std::size_t line) const {
  const std::string_view all(data_);
  return all.substr(line, data_.find('\0', line) - line);
}

InfFile::Line InfFile::FindSection(std::string_view name) const {
  std::string wanted;
  for (char c : name) {
    if (!IsBlank(c)) wanted += c;
  }
  for (const std::size_t line : headers_) {
    const std::string_view text = LineText(line);
    // The length test comes first and keeps the index of "]" inside the text. For "files",
    // "[Files]" has "]" at index 6 and matches, while "[Files2]" has "2" there and does not.
    if (text.size() < wanted.size() + 2 || text[0] != '[' || text[wanted.size() + 1] != ']' ||
        !StartsWithNoCase(text.substr(1), wanted)) {
      continue;
    }
    const std::size_t first = Following(line);
    // The first header that matches decides: if its section is empty, a later one of the same name
    // is not tried.
    if (!IsLine(first) || data_[first] == '\0' || IsHeader(first)) return std::nullopt;
    return first;
  }
  return std::nullopt;
}

InfFile::Line InfFile::NextLine(std::size_t line) const {
  const std::size_t next = Following(line);
  if (!IsLine(next) || data_[next] == '\0' || IsHeader(next)) return std::nullopt;
  return next;
}

int InfFile::CountLines(Line first) const {
  int count = 0;
  for (Line line = first; line; line = NextLine(*line)) ++count;
  return count;
}

std::string InfFile::GetValue(std::string_view section, std::string_view key) const {
  for (Line line = FindSection(section); line; line = NextLine(*line)) {
    const std::string_view text = LineText(*line);
    // The character after the key must be "=", so key "ab" does not match "abc=1".
    if (!StartsWithNoCase(text, key) || text.size() <= key.size() || text[key.size()] != '=')
      continue;
    const std::string_view value = text.substr(key.size() + 1);
    if (!Separators(value).empty()) return std::string(value);
    return std::string(Trim(value, " \t\""));
  }
  return {};
}

std::optional<std::string> InfFile::GetByName(std::string_view name) const {
  const auto dot = name.rfind('.');
  // "A.B.key" asks for key "key" in section "A.B". With a full stop present, a missing value gives
  // an empty string, not nothing.
  if (dot == std::string_view::npos) return std::nullopt;
  return GetValue(name.substr(0, dot), name.substr(dot + 1));
}

std::optional<std::string> InfFile::GetField(std::string_view line, int n) {
  if (n < 0) return std::nullopt;
  const std::vector<std::size_t> separators = Separators(line);
  // Keyed when the first separator outside quotes is "=", not a comma.
  const bool keyed = !separators.empty() && line[separators.front()] == '=';
  // Part i of the line lies between separator i - 1 and separator i.
  const std::size_t part = keyed ? static_cast<std::size_t>(n) : static_cast<std::size_t>(n) - 1;
  if (!keyed && n == 0) return std::nullopt;
  if (part > separators.size()) return std::nullopt;
  const std::size_t begin = part == 0 ? 0 : separators[part - 1] + 1;
  const std::size_t end = part == separators.size() ? line.size() : separators[part];
  std::string field;
  // Quotes go before the trimming, so blanks just inside them at either end are lost too.
  for (char c : line.substr(begin, end - begin)) {
    if (c != '"') field += c;
  }
  return std::string(Trim(field, " \t"));
}
