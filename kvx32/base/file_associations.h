#pragma once

#include <filesystem>

// Registers the archive extensions KX3 and KX2 in WIN.INI [EXTENSIONS], each
// as "<program path> ^.<extension>". Returns false when WIN.INI cannot be
// written.
bool WriteFileAssociations(const std::filesystem::path& programPath);
