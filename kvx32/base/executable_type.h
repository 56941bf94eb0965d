#pragma once
#include <cstdint>
#include <span>
#include <string>

// What kind of program a file is, for the file information dialog, and the
// module description of a Windows program. Every number is taken from the
// file, so every read is checked against the file's end: a damaged or
// hostile header gives a type without description, never a read outside
// the file.
enum class ExecutableType {
  kNotExecutable,
  kDosProgram,            // "MZ" without a new-format header
  kWindowsProgram,        // "MZ" with a new-format ("NE") header; description set
  kWindowsNoDescription,  // "MZ" with relocations at 64, but no printable description
  kLinuxProgram,          // an ELF executable, or a shared object with an interpreter
                          // (a position-independent program); self-decrypting files
  kLinuxLibrary,          // an ELF shared object without interpreter: a shared library
};

struct ExecutableInfo {
  ExecutableType type = ExecutableType::kNotExecutable;
  std::string description;  // kWindowsProgram only; may be empty
};

// The type of a file whose bytes are `bytes` (the whole file).
ExecutableInfo ExecutableTypeOfBytes(std::span<const unsigned char> bytes);

// The type of the file at path. A file that cannot be opened, or is not a
// regular file, is not executable. Reads without blocking.
ExecutableInfo ExecutableTypeOfFile(const std::string& path);
