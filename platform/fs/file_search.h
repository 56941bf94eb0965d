#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

// The system's file search: the current directory, the program's own
// directory, then the directories of $PATH. The first regular file of that
// name, or nothing.
std::optional<std::filesystem::path> SearchFile(std::string_view name);
