#include "kvx32/base/output_file.h"

#include <fcntl.h>

#include <string>
#include <system_error>

#include "platform/fs/dos_names.h"
#include "platform/fs/file_status.h"
#include "resources/strings/string_ids.h"

namespace {

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, ec) && !ec;
}

int CreateEmpty(const std::string& name) {
  return OpenDos(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
}

}  // namespace

int CreateOutputFile(std::string_view prefix, std::string_view name, OutputFileRules& rules) {
  const std::string file(name);
  // Absolute names, drive prefixes and ".." would leave the current directory.
  if (IsUnsafeMemberName(name.data(), name.size())) return kOutputFailed;
  const std::filesystem::path full = std::string(prefix) + file;
  if (DosExists(full.c_str())) {
    // Never written over, asked or not: the archive is being read and the
    // program is running.
    const bool isProgram = SameFile(full, rules.programPath);
    if (isProgram || SameFile(full, rules.archivePath)) {
      return rules.prompt && rules.prompt->ShowSkipped(isProgram ? string_ids::kProgramSkipped
                                                                 : string_ids::kArchiveSkipped)
                 ? kOutputSkipped
                 : kOutputFailed;
    }
    if (rules.overwriteQuestion && *rules.overwriteQuestion) {
      switch (rules.prompt ? rules.prompt->AskOverwrite(file) : -1) {
        case 0:
          break;
        case 2:
          *rules.overwriteQuestion = false;
          break;
        case 1:
          return kOutputSkipped;
        default:
          return kOutputFailed;
      }
    }
  }
  int fd = CreateEmpty(file);
  if (fd >= 0) return fd;
  if (!MakeDirectoriesOf(file.c_str())) return kOutputFailed;
  fd = CreateEmpty(file);
  return fd >= 0 ? fd : kOutputFailed;
}
