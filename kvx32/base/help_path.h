#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

// The running program's file, found through /proc/self/exe.
std::filesystem::path ProgramFilePath();

// Where a shipped file of a name is (or belongs).
using ShippedFileFinder = std::function<std::filesystem::path(std::string_view name)>;

// A help file of the user's language: the file `translated` names where it is
// shipped, else the German one, `german`, which every installation ships.
std::filesystem::path HelpFileIn(const ShippedFileFinder& find, std::string_view german,
                                 std::string_view translated);

// The help file in the user's language, KVX32G.HLP in German (its name is a
// translated text: KVX32E.HLP in English), beside the running program,
// wherever it is installed, or the one a system package ships
// (shipped_file.h).
std::filesystem::path HelpFilePath();

// The short page on using the help window, "WinHelp.hlp" ("WinHelpE.hlp" in
// English), beside it.
std::filesystem::path WinHelpFilePath();
