#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

// The private-profile service: settings in INI files, read and written one
// key at a time. Each call reads the file anew and each write replaces it
// atomically, so two programs never see half a file.

// The window system's directory, where KVX32.INI, WIN.INI and progman.ini
// live: $XDG_CONFIG_HOME/kryvox, else ~/.config/kryvox.
std::filesystem::path WindowsDirectory();

// A file given without a directory lies in WindowsDirectory(); any other
// path is taken as it is.
std::filesystem::path ProfilePath(const std::filesystem::path& file);

// The key's text cut to bufferSize - 1 characters (the buffer holds a
// terminating zero); the default, cut the same way, when the key is absent.
std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, size_t bufferSize,
                                    const std::filesystem::path& file);

// The key's leading decimal digits (after blanks and an optional sign) as an
// integer, 0 when there are none; the default when the key is absent.
long GetPrivateProfileInt(std::string_view section, std::string_view key, long defaultValue,
                          const std::filesystem::path& file);

// Writes the key, keeping the rest of the file; creates file and directory
// when missing. A value with blanks at its ends is stored in quotes, so that
// it reads back as written. Returns false when the file cannot be replaced,
// and for a text with a line break, which would add entries of its own.
bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const std::filesystem::path& file);

// One key and its value for WritePrivateProfileStrings.
struct ProfileEntry {
  std::string_view key;
  std::string_view value;
};

// Writes several keys of one section in a single replacement of the file:
// either all of them are written or, when the file cannot be replaced, none.
bool WritePrivateProfileStrings(std::string_view section, std::span<const ProfileEntry> entries,
                                const std::filesystem::path& file);

// The same for the window system's user settings, WIN.INI.
std::string GetProfileString(std::string_view section, std::string_view key,
                             std::string_view defaultValue, size_t bufferSize);
long GetProfileInt(std::string_view section, std::string_view key, long defaultValue);
bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value);
