#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Settings whose shipped value is installed with the program rather than
// built into it: the file kvx32_defaults.ini, section KVX32, holds them. A key of section KVX32 of
// KVX32.INI takes precedence.

// Where the program looks for its defaults file: beside the running program,
// else where a system package puts it (/etc/kryvox, shipped_file.h).
std::filesystem::path SettingsDefaultsPath();

// The key's value in KVX32.INI, else in the defaults file; nullopt when
// neither holds a non-empty value. The caller wipes the text of a secret.
std::optional<std::string> ReadSettingOrShippedDefault(std::string_view key);

// Tests point the program at another defaults file; an empty path goes back
// to the one beside the program.
void SetSettingsDefaultsPathForTest(const std::filesystem::path& path);
