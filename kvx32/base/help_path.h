#pragma once

#include <filesystem>

// The running program's file, found through /proc/self/exe.
std::filesystem::path ProgramFilePath();

// The help file KVX32G.HLP beside the running program, wherever it is
// installed, or the one a system package ships (shipped_file.h).
std::filesystem::path HelpFilePath();

// The short page on using the help window, "WinHelp.hlp", beside it.
std::filesystem::path WinHelpFilePath();
