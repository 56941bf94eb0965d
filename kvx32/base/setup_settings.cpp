#include "kvx32/base/setup_settings.h"

#include <filesystem>
#include <vector>

#include "kvx32/base/app_settings.h"
#include "platform/profile/private_profile.h"

bool SaveSetupSettings(bool withArchiveNames) {
  const AppSettings& s = Settings();
  std::vector<SettingValue> settings = {
      IntSetting("DEA", s.DEA),  FlagSetting("SFX", s.SFX), FlagSetting("SWD", s.SWD),
      FlagSetting("PBW", s.PBW), FlagSetting("PBO", s.PBO), FlagSetting("RED", s.RED),
      FlagSetting("CDR", s.CDR), FlagSetting("DNW", s.DNW), FlagSetting("HVE", s.HVE),
      FlagSetting("NDW", s.NDW), FlagSetting("NDC", s.NDC), FlagSetting("IMR", s.IMR),
      FlagSetting("WAC", s.WAC), FlagSetting("HPW", s.HPW),
  };
  if (withArchiveNames) {
    settings.push_back({"DAE", s.DAE});
    settings.push_back({"DAN", s.DAN});
  }
  return WriteSettings(settings);
}

void RestoreStoredExtension() {
  // The fallback comes from a fresh AppSettings, since the value in memory may differ from the
  // built-in one.
  Settings().DAE = GetPrivateProfileString(kSettingsSection, "DAE", AppSettings{}.DAE, 4,
                                           std::filesystem::path(kSettingsFile));
}
