#include "platform/profile/profile_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "base/ascii_case.h"
#include "platform/fs/file_status.h"
#include "platform/fs/pending_file.h"
#include "platform/fs/whole_file.h"

namespace {

constexpr size_t npos = static_cast<size_t>(-1);

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The name of a "[name]" header line, nullopt for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
  // Indented headers count, and text after the first "]" is ignored: " [ Fonts ] x" gives "Fonts".
  // "[]" is a header with an empty name.
  line = Trim(line);
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

// Splits "key=value"; nullopt for comments and lines without "=".
std::optional<std::pair<std::string_view, std::string_view>> KeyValue(std::string_view line) {
  std::string_view trimmed = Trim(line);
  if (trimmed.empty() || trimmed.front() == ';') return std::nullopt;
  // The first "=" splits the line, so "a=b=c" has the key "a" and the value "b=c".
  size_t eq = trimmed.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return std::make_pair(Trim(trimmed.substr(0, eq)), Trim(trimmed.substr(eq + 1)));
}

// Writes all bytes; false on any error.
bool WriteAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    // A call interrupted by a signal is repeated, and a short write goes on from done.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

ProfileFile ProfileFile::Load(const std::filesystem::path& path) {
  return Parse(ReadWholeFile(path).value_or(""));
}

ProfileFile ProfileFile::Parse(std::string_view text) {
  ProfileFile file;
  // Remembers whether the last line was closed, so that Text can give "a=1" back without adding a
  // line end.
  file.finalNewline_ = text.empty() || text.back() == '\n';
  file.lines_.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    Line entry;
    // Line ends are noted per line, so a file that mixes both kinds keeps its mixture.
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
      entry.crlf = true;
    }
    entry.text = std::string(line);
    file.lines_.push_back(std::move(entry));
    // Only an unclosed last line gets here. For "a\n" the text is empty after the prefix is
    // removed, so no extra empty line appears.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return file;
}

size_t ProfileFile::FindSection(std::string_view section) const {
  // The first matching header wins; a later section of the same name is not searched.
  for (size_t i = 0; i < lines_.size(); ++i) {
    auto name = SectionName(lines_[i].text);
    if (name && SameTextIgnoringCase(*name, section)) return i;
  }
  return npos;
}

size_t ProfileFile::SectionEnd(size_t header) const {
  // The section is the half-open range from header + 1 to the next header, or to the end of the
  // file.
  size_t i = header + 1;
  while (i < lines_.size() && !SectionName(lines_[i].text)) ++i;
  return i;
}

size_t ProfileFile::FindKey(size_t header, std::string_view key) const {
  size_t end = SectionEnd(header);
  for (size_t i = header + 1; i < end; ++i) {
    auto kv = KeyValue(lines_[i].text);
    if (kv && SameTextIgnoringCase(kv->first, key)) return i;
  }
  return npos;
}

std::optional<std::string> ProfileFile::Get(std::string_view section, std::string_view key) const {
  size_t header = FindSection(section);
  if (header == npos) return std::nullopt;
  size_t at = FindKey(header, key);
  if (at == npos) return std::nullopt;
  // FindKey returns only lines that KeyValue can split, so the result holds a value here. The view
  // points into lines_ and is copied on return.
  std::string_view value = KeyValue(lines_[at].text)->second;
  // The length check keeps a lone quote from counting as both the opening and the closing one.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

void ProfileFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  // No quotes are added here: a value whose outer blanks must survive the trimming in Get has to
  // arrive already quoted.
  std::string text = std::string(key) + "=" + std::string(value);
  size_t header = FindSection(section);
  if (header == npos) {
    // A blank line sets the new section apart from the one before it.
    if (!lines_.empty() && !Trim(lines_.back().text).empty()) lines_.push_back({});
    lines_.push_back({"[" + std::string(section) + "]"});
    lines_.push_back({text});
    finalNewline_ = true;
    return;
  }
  size_t at = FindKey(header, key);
  if (at != npos) {
    // Keep the key as it was spelt in the file.
    std::string_view old = KeyValue(lines_[at].text)->first;
    // The view old points into the very text being replaced, so the new string is built in full
    // before it is assigned.
    lines_[at].text = std::string(old) + "=" + std::string(value);
    return;
  }
  // After the section's last non-blank line, so blank separators stay put.
  size_t insert = SectionEnd(header);
  while (insert > header + 1 && Trim(lines_[insert - 1].text).empty()) --insert;
  // The new line takes over the line end of its section's header.
  bool crlf = lines_[header].crlf;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insert), Line{text, crlf});
  // A line added at the very end is closed even if the file's last line was not.
  if (insert == lines_.size() - 1) finalNewline_ = true;
}

void ProfileFile::Remove(std::string_view section, std::string_view key) {
  size_t header = FindSection(section);
  if (header == npos) return;
  size_t at = FindKey(header, key);
  if (at != npos) lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(at));
}

std::string ProfileFile::Text() const {
  std::string out;
  for (size_t i = 0; i < lines_.size(); ++i) {
    out += lines_[i].text;
    if (i + 1 < lines_.size() || finalNewline_) {
      out += lines_[i].crlf ? "\r\n" : "\n";
    } else if (lines_[i].crlf) {
      out += '\r';  // a last line that ends in a carriage return alone keeps it
    }
  }
  return out;
}

bool ProfileFile::Save(const std::filesystem::path& link) const {
  std::error_code ec;
  // A settings file kept elsewhere and linked in is written where it lies,
  // so that the link stays.
  std::filesystem::path path = link;
  if (std::filesystem::is_symlink(link, ec)) {
    std::filesystem::path target = std::filesystem::weakly_canonical(link, ec);
    if (!ec) path = target;
  }
  std::filesystem::path dir = path.parent_path();
  // Settings may hold stored passwords: a directory made for them is the
  // user's alone, as is every file written.
  MakeDirectoriesOf(path.c_str(), nullptr, 0700);
  // A hidden sibling, so the rename stays on one file system; flushed before
  // it takes the name, and the directory after.
  const std::string directory = dir.native();
  const std::string prefix = "." + path.filename().string();
  PendingFile pending;
  const int fd = pending.Create(directory.c_str(), prefix.c_str(), 0600);
  if (fd < 0) return false;
  bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, Text()) &&
            pending.CommitReplacing(fd, path.c_str()) == 0;
  return (::close(fd) == 0) && ok;
}
