#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One INI file held as its lines, so that a write changes only the line of
// its key and keeps comments, blank lines, other sections and line ends as
// they were. Section and key names compare without regard to ASCII case.
class ProfileFile {
 public:
  // Reads the file; a missing or unreadable file reads as empty.
  static ProfileFile Load(const std::filesystem::path& path);
  static ProfileFile Parse(std::string_view text);

  // The value of the key, blanks around it removed and one pair of
  // enclosing double quotes taken off; nullopt when section or key is absent.
  std::optional<std::string> Get(std::string_view section, std::string_view key) const;

  // Sets the key, adding the section at the end and the key at the end of
  // its section when they are missing.
  void Set(std::string_view section, std::string_view key, std::string_view value);
  // Removes the key; nothing happens when it is absent.
  void Remove(std::string_view section, std::string_view key);

  std::string Text() const;

  // Writes the file atomically: a temporary file beside it, flushed to the
  // disk and then renamed over it, the directory flushed after. Settings may
  // hold stored passwords: the file is written 0600, and missing directories
  // are made 0700. A symbolic link is followed, so the file it names is
  // replaced, not the link.
  bool Save(const std::filesystem::path& path) const;

 private:
  struct Line {
    std::string text;  // without its line end
    bool crlf = false;
  };
  // Index of the section's header line, or npos.
  size_t FindSection(std::string_view section) const;
  // Index of the key's line within the section starting at header, or npos.
  size_t FindKey(size_t header, std::string_view key) const;
  size_t SectionEnd(size_t header) const;

  std::vector<Line> lines_;
  bool finalNewline_ = true;
};
