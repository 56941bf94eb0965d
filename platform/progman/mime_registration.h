#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// File types a menu item opens: a shared-mime-info package in
// $XDG_DATA_HOME/mime/packages and the item as their default application in
// $XDG_CONFIG_HOME/mimeapps.list.

// The type names a package declares.
std::vector<std::string> MimeTypesOfPackage(std::string_view package);

// Installs the package under the item's name and makes the item the types'
// default application. False when a file cannot be written.
bool RegisterFileTypes(std::string_view itemFile, std::string_view package);
// Removes what RegisterFileTypes made for the item; true when there was any.
bool UnregisterFileTypes(std::string_view itemFile);
// Brings the desktop's caches up to date, where the tools for that exist.
void RefreshDesktopDatabases();
