#pragma once
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

// Archives given to the reader harnesses as bytes in memory.

// A copy of the archive that starts at offset start, in which every member
// header that fits gets the name length its header length implies, the
// MemberCrc of the stored data that follows it (as far as the bytes reach)
// and then its header sum, so that mutated inputs get past the checks to the
// ciphers. Bytes before start and after the walk are kept.
std::vector<std::uint8_t> WithSumsRecomputed(const std::uint8_t* data, std::size_t size,
                                             std::size_t start);

// The last path components, as names on disk, of every member name that a
// header of the archive holds, damaged or not: the files a decryption may
// leave.
std::set<std::string> MemberFileNames(const std::uint8_t* data, std::size_t size,
                                      std::size_t start);

// Every member name as a header of the archive holds it, damaged or not.
std::vector<std::string> MemberNames(const std::uint8_t* data, std::size_t size, std::size_t start);

// The descriptor of the one in-memory file of the process, now holding data
// at offset start (the bytes before it read as zeros) and positioned at
// start; -1 on failure. The caller must not close it.
int MemoryFile(const std::uint8_t* data, std::size_t size, std::size_t start);
