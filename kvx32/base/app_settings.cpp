/*
 * Moves the one program-wide settings record between memory and its section of the settings file.
 * LoadAppSettings fills the record, and the start-up directory change relies on it having run. The
 * two closing saves update the record first and then the file, while WriteSettings and
 * WriteSettingText touch the file alone, so their callers keep the record in step.
 */
#include "kvx32/base/app_settings.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "kvx32/base/drive_routines.h"
#include "platform/profile/private_profile.h"

namespace {

// bufferSize is one more than the longest text kept: 4 for DAE leaves three characters.
std::string ReadText(std::string_view key, std::string_view defaultValue, size_t bufferSize) {
  return GetPrivateProfileString(kSettingsSection, key, defaultValue, bufferSize,
                                 std::filesystem::path(kSettingsFile));
}

long ReadInt(std::string_view key, long defaultValue) {
  return GetPrivateProfileInt(kSettingsSection, key, defaultValue,
                              std::filesystem::path(kSettingsFile));
}

// Any non-zero value counts as set.
bool ReadFlag(std::string_view key, bool defaultValue) {
  return ReadInt(key, defaultValue ? 1 : 0) != 0;
}

// The day and size windows are read as text of up to five characters and
// converted up to the first non-digit.
long ReadShortNumber(std::string_view key, std::string_view defaultValue) {
  // Six leaves room for five characters, just enough for the default "99999"; a stored "123456" is
  // read as 12345, and "12a" as 12.
  return std::strtol(ReadText(key, defaultValue, 6).c_str(), nullptr, 10);
}

}  // namespace

AppSettings& Settings() {
  // Built with the defaults on the first call; every later call returns the same object, so
  // references to it stay valid.
  static AppSettings settings;
  return settings;
}

void LoadWindowPosition() {
  AppSettings& s = Settings();
  s.L = static_cast<int>(ReadInt("L", 0));
  s.T = static_cast<int>(ReadInt("T", 0));
}

void LoadAppSettings() {
  AppSettings& s = Settings();
  // A fresh record supplies the fallbacks, so on a second load a missing key returns to its
  // built-in value instead of keeping the one in memory.
  const AppSettings defaults;
  s.PBW = ReadFlag("PBW", defaults.PBW);
  s.PBO = ReadFlag("PBO", defaults.PBO);
  s.RED = ReadFlag("RED", defaults.RED);
  s.CDR = ReadFlag("CDR", defaults.CDR);
  s.DNW = ReadFlag("DNW", defaults.DNW);
  s.NDW = ReadFlag("NDW", defaults.NDW);
  s.NDC = ReadFlag("NDC", defaults.NDC);
  s.HVE = ReadFlag("HVE", defaults.HVE);
  s.IMR = ReadFlag("IMR", defaults.IMR);
  s.HPW = ReadFlag("HPW", defaults.HPW);
  s.WAC = ReadFlag("WAC", defaults.WAC);
  s.SWD = ReadFlag("SWD", defaults.SWD);
  s.DFA = static_cast<int>(ReadInt("DFA", defaults.DFA));
  s.EFA = ReadFlag("EFA", defaults.EFA);
  s.SFX = ReadFlag("SFX", defaults.SFX);
  s.FAF = ReadFlag("FAF", defaults.FAF);
  s.DEA = static_cast<int>(ReadInt("DEA", defaults.DEA));
  s.dateOrder = static_cast<int>(GetProfileInt("intl", "iDate", 0));
  // These four fallbacks are texts and repeat the initializers in AppSettings; change both
  // together.
  s.FOT = ReadShortNumber("FOT", "0");
  s.FNT = ReadShortNumber("FNT", "99999");
  s.FGT = ReadShortNumber("FGT", "0");
  s.FST = ReadShortNumber("FST", "99999");
  s.DFM = ReadText("DFM", defaults.DFM, 13);
  s.DAE = ReadText("DAE", defaults.DAE, 4);
  s.DAN = ReadText("DAN", defaults.DAN, 7);
  // A directory path is never cut: a shortened one would name another
  // directory, or none.
  s.LWD = ReadText("LWD", "", std::string::npos);
  LoadWindowPosition();
}

void EnterLastWorkingDirectory() {
  const AppSettings& s = Settings();
  // An empty LWD means none was stored, and the program stays in the directory it was started in.
  if (s.SWD && !s.LWD.empty()) ChangeDirectory(s.LWD);
}

void SaveWindowPosition(int left, int top) {
  AppSettings& s = Settings();
  s.L = left;
  s.T = top;
  // Both keys go in one call, so the file never pairs a new left edge with an old top.
  WriteSettings({IntSetting("L", left), IntSetting("T", top)});
}

void SaveLastWorkingDirectory() {
  AppSettings& s = Settings();
  // With SWD clear, the LWD already in the file stays untouched.
  if (!s.SWD) return;
  std::error_code ec;
  std::filesystem::path cwd = std::filesystem::current_path(ec);
  // The current directory may have been deleted meanwhile; the stored LWD is then kept.
  if (ec) return;
  s.LWD = cwd.string();
  WriteSettingText("LWD", s.LWD);
}

SettingValue IntSetting(std::string_view key, long value) {
  return {std::string(key), std::to_string(value)};
}

SettingValue FlagSetting(std::string_view key, bool value) {
  return {std::string(key), value ? "1" : "0"};
}

bool WriteSettings(const std::vector<SettingValue>& settings) {
  std::vector<ProfileEntry> entries;
  entries.reserve(settings.size());
  for (const SettingValue& setting : settings) entries.push_back({setting.key, setting.value});
  return WritePrivateProfileStrings(kSettingsSection, entries,
                                    std::filesystem::path(kSettingsFile));
}

bool WriteSettingText(std::string_view key, std::string_view value) {
  return WritePrivateProfileString(kSettingsSection, key, value,
                                   std::filesystem::path(kSettingsFile));
}
