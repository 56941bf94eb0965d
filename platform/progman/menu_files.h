#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Files of the freedesktop menu, as the Program Manager writes them.

std::filesystem::path DataHome();    // $XDG_DATA_HOME, else ~/.local/share
std::filesystem::path ConfigHome();  // $XDG_CONFIG_HOME, else ~/.config

// A name as a part of a file name: lower-case ASCII letters and digits,
// German letters spelt out, every other run of characters one "-".
std::string MenuSlug(std::string_view name);

// The desktop-file id of a group ("progman-<slug>") and its files.
struct GroupFiles {
  std::string id;
  std::filesystem::path directoryFile;  // desktop-directories/<id>.directory
  std::filesystem::path menuFile;       // menus/applications-merged/<id>.menu
};
GroupFiles FilesOfGroup(std::string_view groupName);
// The item's .desktop file name, "<group id>-<slug>.desktop".
std::string ItemFileName(const GroupFiles& group, std::string_view itemName);
std::filesystem::path ApplicationsDir();

// The menu file of a group listing its items' .desktop file names.
std::string MenuFileText(std::string_view groupName, const GroupFiles& group,
                         const std::vector<std::string>& items);
// The item file names a menu file lists; nothing when it cannot be read.
std::optional<std::vector<std::string>> ReadMenuItems(const std::filesystem::path& menuFile);

// Replaces the file with text (temporary file flushed to the disk, then
// renamed over it, the directory flushed after), making its directories
// first. False when it cannot.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view text);

// A value for a desktop entry's Exec key: the path quoted and escaped so
// that it reaches the program as one argument.
std::string ExecQuoted(std::string_view path);
// A text as a desktop entry value on one line.
std::string EntryValue(std::string_view text);
