#include "kvx32/base/settings_defaults.h"

#include "kvx32/base/app_settings.h"
#include "kvx32/base/shipped_file.h"
#include "platform/profile/private_profile.h"
#include "platform/profile/profile_file.h"

namespace {

std::filesystem::path& OverriddenPath() {
  static std::filesystem::path path;
  return path;
}

std::optional<std::string> NonEmpty(std::optional<std::string> value) {
  if (value && value->empty()) return std::nullopt;
  return value;
}

}  // namespace

std::filesystem::path SettingsDefaultsPath() {
  if (!OverriddenPath().empty()) return OverriddenPath();
  return ShippedFilePath(ShippedKind::kSettings, "kvx32_defaults.ini");
}

std::optional<std::string> ReadSettingOrShippedDefault(std::string_view key) {
  auto value = NonEmpty(ProfileFile::Load(ProfilePath(kSettingsFile)).Get(kSettingsSection, key));
  if (value) return value;
  return NonEmpty(ProfileFile::Load(SettingsDefaultsPath()).Get(kSettingsSection, key));
}

void SetSettingsDefaultsPathForTest(const std::filesystem::path& path) { OverriddenPath() = path; }
