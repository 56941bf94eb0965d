#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<unsigned char>;

// The whole file; empty when it cannot be read.
std::string ReadFile(const std::string& path);
// The whole file as bytes, for fixtures that must exist: a file that cannot
// be read fails the test.
Bytes ReadFileBytes(const std::string& path);

// Creates or truncates path, and any missing directories above it, and writes
// data; a failed write fails the test.
void WriteFile(const std::string& path, std::string_view data);
void WriteFile(const std::string& path, const Bytes& data);

// Whether anything, even a dangling link, stands at path.
bool FileExists(const std::string& path);
// Names in a directory, sorted, without "." and "..".
std::vector<std::string> ListDir(const std::string& path);
// Every entry below dir, as sorted relative paths.
std::vector<std::string> ListTree(const std::string& dir);

// The path with backslashes for slashes, as a DOS program writes it.
std::string WithBackslashes(std::string path);

// Deterministic pseudo-random bytes.
Bytes RandomBytes(std::size_t count, std::uint32_t seed);

// Whether files in dir can be created without a name (O_TMPFILE), as the
// programs' temporaries are where the file system allows.
bool UnnamedFilesSupported(const std::string& dir);
