#pragma once
#include <optional>
#include <string>
#include <vector>

class InfFile;
class ProgressDialog;
class DdeClient;

// Creates the program groups of section Gruppe through the Program Manager:
// for each group, deletegroup with its INF title, creategroup with the
// product's group name and additem for every line of the section named by
// the title (programs and icons from the destination directory); then
// showgroup for groups without field 2, creategroup again for the first
// with one, and exitprogman. Writes the Program Manager's window placement
// to progman.ini first. Returns the titles of the items left out because
// their names cannot be passed (a quote in the destination or the title).
std::vector<std::string> ProgmanGroups(const InfFile& inf, const std::string& destination,
                                       ProgressDialog& progress, DdeClient& dde);

// A DDE argument: quoted when it holds a character the command syntax uses.
// Nothing for a text that cannot be passed (it holds a quote).
std::optional<std::string> DdeArgument(const std::string& text);
