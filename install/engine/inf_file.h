#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// KVX32G.INF, the installer's description of the distribution, in its loaded
// form: one pass removes blanks and tabs outside quotes, carriage returns and
// comments, ends every line with a NUL byte, puts an empty line in front of
// every section header, and closes the data with two NULs and 0x1A. A line is
// addressed by its offset in that form; the lines of a section run from the
// line after its header to the next empty line.
class InfFile {
 public:
  using Line = std::optional<std::size_t>;

  // Nothing when the file cannot be read.
  static std::optional<InfFile> Load(const std::filesystem::path& path);
  // The loaded form of bytes as read from a file.
  static InfFile FromBytes(std::string_view bytes);

  // The first line of the section, or none when it is missing or empty.
  // Names are compared without regard to case and, like the headers of the
  // loaded form, without blanks and tabs.
  Line FindSection(std::string_view name) const;
  // The next line of the same section, or none.
  Line NextLine(std::size_t line) const;
  // The number of lines from first to the section's end (0 for none).
  int CountLines(Line first) const;
  // The text of a line, without its NUL.
  std::string_view LineText(std::size_t line) const;

  // The value of the first line of the section that begins with key and
  // "=" (key compared without regard to case); empty when there is none. A
  // value holding a comma or equal sign outside quotes comes back as
  // written, so that GetField can split it; any other loses blanks and
  // quote characters at its ends.
  std::string GetValue(std::string_view section, std::string_view key) const;
  // "Section.Key" split at its last full stop; nothing without a full stop.
  std::optional<std::string> GetByName(std::string_view name) const;

  // Field n of a line: with "=" before the first comma, field 0 is the key
  // and 1, 2, ... the comma-separated parts behind it; otherwise there is no
  // field 0 and 1, 2, ... are the parts from the start. Quote characters are
  // dropped, blanks at both ends trimmed. Nothing when the line has fewer.
  static std::optional<std::string> GetField(std::string_view line, int n);

  // The loaded form itself.
  const std::string& Data() const { return data_; }

 private:
  explicit InfFile(std::string data);
  // Whether a line starts at offset: inside the data and not at its end mark.
  bool IsLine(std::size_t offset) const;
  bool IsHeader(std::size_t offset) const;
  std::size_t Following(std::size_t offset) const;

  std::string data_;
  // Offsets of the header lines, in order: a lookup walks these, not every
  // line of the file.
  std::vector<std::size_t> headers_;
};
