#include "kvx32/base/output_file.h"

#include <fcntl.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "platform/console/pending_cleanup.h"
#include "platform/fs/dos_names.h"
#include "platform/fs/file_ops.h"
#include "platform/fs/output_tree.h"
#include "platform/fs/pending_file.h"
#include "resources/strings/string_ids.h"

namespace {

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, ec) && !ec;
}

// The name as the disk has it, "" when it does not fit.
std::string DiskPath(const std::string& path) {
  char disk[4096];
  return DiskName(path.c_str(), disk, sizeof disk) ? std::string(disk) : std::string();
}

// 0 to go on, or kOutputSkipped / kOutputFailed.
int AskBeforeReplacing(const std::string& full, const std::string& name, OutputFileRules& rules) {
  // Never written over, asked or not: the archive is being read and the
  // program is running.
  const bool isProgram = SameFile(full, rules.programPath);
  if (isProgram || SameFile(full, rules.archivePath)) {
    return rules.prompt && rules.prompt->ShowSkipped(isProgram ? string_ids::kProgramSkipped
                                                               : string_ids::kArchiveSkipped)
               ? kOutputSkipped
               : kOutputFailed;
  }
  if (!rules.overwriteQuestion || !*rules.overwriteQuestion) return 0;
  switch (rules.prompt ? rules.prompt->AskOverwrite(name) : -1) {
    case 0:
      return 0;
    case 2:
      *rules.overwriteQuestion = false;
      return 0;
    case 1:
      return kOutputSkipped;
    default:
      return kOutputFailed;
  }
}

}  // namespace

int CreateOutputFile(std::string_view prefix, std::string_view name, OutputFileRules& rules,
                     PendingOutput& output) {
  // Absolute names, drive prefixes and ".." would leave the current directory.
  if (IsUnsafeMemberName(name.data(), name.size()) || name.back() == '/') return kOutputFailed;
  std::string path(name);
  output.disk = DiskPath(path);
  const std::string& disk = output.disk;
  if (disk.empty()) return kOutputFailed;
  // Every step from here on is relative to the output's directory as
  // walked: no symbolic link, swapped in at any time, leads out of the tree.
  OutputDirectory& directory = output.directory;
  const OutputDirectory::Walk walk = directory.Open(output.disk.data(), false);
  if (walk == OutputDirectory::kRefused) return kOutputFailed;
  if (walk == OutputDirectory::kOpened &&
      KindOfAt(directory.fd(), directory.name()) != EntryKind::kNone) {
    if (const int asked = AskBeforeReplacing(std::string(prefix) + path, path, rules); asked != 0) {
      return asked;
    }
    // What creating over it would refuse: a directory, a link, a read-only file.
    if (!IsWritableFileAt(directory.fd(), directory.name())) return kOutputFailed;
  }
  if (walk == OutputDirectory::kMissing &&
      directory.Open(output.disk.data(), true) != OutputDirectory::kOpened) {
    return kOutputFailed;
  }
  // Read-only while it is a temporary; writing goes through the descriptor.
  const int fd = CreatePendingTemporary(output.pending, directory.fd(), "", "KX", 0400);
  return fd >= 0 ? fd : kOutputFailed;
}

int InstallOutputFile(PendingOutput& output, int fd) {
  const int at = output.directory.fd();
  const char* name = output.directory.name();
  if (!AdoptReplacedFile(fd, at, name, ModeLessUmask(0666))) return errno;
  // Flushed before it takes the name (and its directory after), so a crash
  // cannot leave the name on a file without its contents.
  return output.pending.CommitReplacing(fd, name);
}
