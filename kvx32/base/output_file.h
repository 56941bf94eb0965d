#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/fs/output_tree.h"
#include "platform/fs/pending_file.h"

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

// The temporary a decrypted member is written into, and the name it takes.
struct PendingOutput {
  std::string disk;           // the name under the DOS name rules
  OutputDirectory directory;  // where the temporary stands, open while it is pending
  PendingFile pending;
};

// Prepares the file `name` (relative to the current directory, "/" between
// its directories; prefix + name is its full path for the checks) and
// returns a new temporary file beside it, in output, that takes the name
// only when it is complete (InstallOutputFile): a failed decryption leaves
// neither a partial file nor a damaged old one. The running program and the
// archive being read are never replaced (skipped, with string 124 or 125),
// whether the overwrite question is set or not; another existing file is
// replaced as the question is answered, and only when it is a file this
// process may write. Names that are absolute, have a drive prefix or climb
// with "..", and directories on the way that are symbolic links or files,
// are refused, so nothing is written outside the current directory;
// missing directories are made. Returns the temporary's descriptor (the
// caller closes it), kOutputSkipped or kOutputFailed.
int CreateOutputFile(std::string_view prefix, std::string_view name, OutputFileRules& rules,
                     PendingOutput& output);

// Gives the complete temporary, open as fd, its name: the permission bits
// (as root also the owner) of the file it replaces (else the default ones), its data on the disk,
// then renamed over the name in one step. 0, or the error number; the temporary stays pending on
// failure.
int InstallOutputFile(PendingOutput& output, int fd);
