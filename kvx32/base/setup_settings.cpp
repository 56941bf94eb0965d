#include "kvx32/base/setup_settings.h"

#include <filesystem>

#include "kvx32/base/app_settings.h"
#include "platform/profile/private_profile.h"

bool SaveGeneralSettings() {
  const AppSettings& s = Settings();
  bool written = WriteSettingInt("DEA", s.DEA);
  const struct {
    const char* key;
    bool value;
  } flags[] = {
      {"SFX", s.SFX}, {"SWD", s.SWD}, {"PBW", s.PBW}, {"PBO", s.PBO}, {"RED", s.RED},
      {"CDR", s.CDR}, {"DNW", s.DNW}, {"HVE", s.HVE}, {"NDW", s.NDW}, {"NDC", s.NDC},
      {"IMR", s.IMR}, {"WAC", s.WAC}, {"HPW", s.HPW},
  };
  for (const auto& flag : flags) written = WriteSettingFlag(flag.key, flag.value) && written;
  return written;
}

bool SaveArchiveNames() {
  const AppSettings& s = Settings();
  const bool extension = WriteSettingText("DAE", s.DAE);
  return WriteSettingText("DAN", s.DAN) && extension;
}

void RestoreStoredExtension() {
  Settings().DAE = GetPrivateProfileString(kSettingsSection, "DAE", AppSettings{}.DAE, 4,
                                           std::filesystem::path(kSettingsFile));
}
