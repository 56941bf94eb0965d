#pragma once
#include <filesystem>
#include <optional>
#include <string>

// The whole content of a regular file (a link is followed); nullopt when it
// is missing, not a regular file, or a read fails part-way.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
