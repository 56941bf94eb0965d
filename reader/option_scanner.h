#pragma once

// Single-letter options in the usual command-line manner, except that the
// first call returns the first character of the first argument (the command).
// options lists the letters; a letter followed by ":" takes a value, either
// the rest of its argument or the whole next argument.
struct OptionScanner {
  int argc = 0;
  char** argv = nullptr;
  const char* options = "";
  int index = 1;                // next argument; after the end, the first operand
  int position = 1;             // within the current argument, just after the "-"
  const char* value = nullptr;  // the value of the last option that takes one
};

inline constexpr int kOptionsEnd = -1;

// The next option letter, kOptionsEnd when the switches end, or '?' after
// writing "<program>: illegal option -- c" or "<program>: option requires an
// argument -- c" on the error stream.
int NextOption(OptionScanner& scanner);
