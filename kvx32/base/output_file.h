#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Creates the files that decryption writes.

inline constexpr int kOutputFailed = -1;
inline constexpr int kOutputSkipped = -2;

// The questions CreateOutputFile asks before it replaces a file. The status
// dialog answers them with its message dialogs; tests answer them directly.
class OverwritePrompt {
 public:
  virtual ~OverwritePrompt() = default;
  // Shows string 124 (the program itself) or 125 (the archive being read) in
  // the information dialog. False when the string cannot be loaded.
  virtual bool ShowSkipped(int stringId) = 0;
  // Asks string 117 + name (display set) + string 76 in the question dialog:
  // 0 yes, 1 no, 2 all; -1 when a string cannot be loaded.
  virtual int AskOverwrite(const std::string& name) = 0;
};

struct OutputFileRules {
  // The operation's overwrite question; "all" clears it.
  bool* overwriteQuestion = nullptr;
  std::filesystem::path programPath;  // the running program file
  std::filesystem::path archivePath;  // the archive being read
  OverwritePrompt* prompt = nullptr;  // required while *overwriteQuestion is set
};

// Creates `name` (relative to the current directory, "/" between its
// directories) empty with normal
// attributes, truncating an existing file, and makes the directories of its
// directory part when the first try fails. prefix + name is its full path
// for the checks. The running program and the archive being read are never
// replaced (skipped, with string 124 or 125), whether the overwrite question
// is set or not. Names that are absolute or climb with ".." are refused,
// so nothing is written outside the current directory. Returns an open
// descriptor (the caller closes it), kOutputSkipped or kOutputFailed.
int CreateOutputFile(std::string_view prefix, std::string_view name, OutputFileRules& rules);
