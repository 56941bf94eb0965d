/*
 * Reads and writes settings in profile files, with the user's settings file as the default for the
 * shorter calls. Each call resolves the file name and loads the file afresh, so nothing is cached
 * here and changes by other programs are seen. A write reads the whole file, changes the entries
 * in memory and saves once. Nothing here locks the file between the load and the save.
 */
#include "platform/profile/private_profile.h"

#include <cstdlib>
#include <limits>
#include <optional>

#include "platform/fs/whole_file.h"
#include "platform/profile/profile_file.h"

namespace {

constexpr const char* kUserSettingsFile = "WIN.INI";

// bufferSize counts a terminating zero, as for a C buffer: size 5 cuts "Window" to "Wind", and
// sizes 0 and 1 both give an empty string.
std::string Cut(std::string text, size_t bufferSize) {
  size_t room = bufferSize == 0 ? 0 : bufferSize - 1;
  if (text.size() > room) text.resize(room);
  return text;
}

// Takes leading blanks, one sign and the digits up to the first other character: " -12px" gives
// -12, and text without a leading number gives 0.
long LeadingInteger(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // Saturate instead of overflowing on absurdly long digit runs.
    if (value > (std::numeric_limits<long>::max() - 9) / 10) break;
    value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

// A line break would end the entry early and let the rest of the value
// stand as entries of its own.
bool HasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

// Blanks at either end, or enclosing quotes, would be taken off when the
// value is read back; one pair of quotes keeps them.
std::string Stored(std::string_view value) {
  const bool blankEnds = !value.empty() && (value.front() == ' ' || value.front() == '\t' ||
                                            value.back() == ' ' || value.back() == '\t');
  // A value that already has quotes gets a second pair, so that reading takes off only the outer
  // one. A lone quote character is too short to count as a pair.
  const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
  if (blankEnds || quoted) return "\"" + std::string(value) + "\"";
  return std::string(value);
}

}  // namespace

std::filesystem::path WindowsDirectory() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is ignored, as the result would change with the current directory.
  if (config && *config == '/') return std::filesystem::path(config) / "kryvox";
  const char* home = std::getenv("HOME");
  std::filesystem::path base = (home && *home) ? home : "/";
  return base / ".config" / "kryvox";
}

std::filesystem::path ProfilePath(const std::filesystem::path& file) {
  // A bare "APP.INI" goes to the settings directory, while "./APP.INI" has a parent path and stays
  // relative to the current directory.
  if (!file.has_parent_path()) return WindowsDirectory() / file;
  return file;
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, size_t bufferSize,
                                    const std::filesystem::path& file) {
  auto value = ProfileFile::Load(ProfilePath(file)).Get(section, key);
  return Cut(value ? *value : std::string(defaultValue), bufferSize);
}

long GetPrivateProfileInt(std::string_view section, std::string_view key, long defaultValue,
                          const std::filesystem::path& file) {
  auto value = ProfileFile::Load(ProfilePath(file)).Get(section, key);
  // The default is only for a missing key; a key whose value is not a number gives 0.
  return value ? LeadingInteger(*value) : defaultValue;
}

bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const std::filesystem::path& file) {
  const ProfileEntry entry{key, value};
  return WritePrivateProfileStrings(section, {&entry, 1}, file);
}

bool WritePrivateProfileStrings(std::string_view section, std::span<const ProfileEntry> entries,
                                const std::filesystem::path& file) {
  // Every string is checked before the file is read, so one bad entry rejects the whole set and
  // nothing is written.
  if (HasLineBreak(section)) return false;
  for (const ProfileEntry& entry : entries) {
    if (HasLineBreak(entry.key) || HasLineBreak(entry.value)) return false;
  }
  std::filesystem::path path = ProfilePath(file);
  // A file that exists but cannot be read is left alone rather than
  // replaced by one holding only these keys.
  std::error_code ec;
  std::optional<std::string> text = ReadWholeFile(path);
  if (!text && std::filesystem::exists(path, ec)) return false;
  // A missing file starts as an empty profile, so the first write creates it.
  ProfileFile profile = ProfileFile::Parse(text.value_or(""));
  // All entries are set before the single save, so they reach the file together; for a repeated
  // key the later entry is set last.
  for (const ProfileEntry& entry : entries) profile.Set(section, entry.key, Stored(entry.value));
  return profile.Save(path);
}

std::string GetProfileString(std::string_view section, std::string_view key,
                             std::string_view defaultValue, size_t bufferSize) {
  return GetPrivateProfileString(section, key, defaultValue, bufferSize, kUserSettingsFile);
}

long GetProfileInt(std::string_view section, std::string_view key, long defaultValue) {
  return GetPrivateProfileInt(section, key, defaultValue, kUserSettingsFile);
}

bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value) {
  return WritePrivateProfileString(section, key, value, kUserSettingsFile);
}
