#include "install/engine/install_copy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "base/ascii_case.h"
#include "install/engine/copy_file.h"
#include "install/engine/dos_errors.h"
#include "install/engine/inf_file.h"
#include "platform/fs/file_status.h"
#include "platform/fs/output_tree.h"

namespace {

constexpr int kResultStopped = 18;
constexpr int kResultQuit = 1;
constexpr char kLastDisk = '9';

enum Answer : int { kStop = 0, kSkip = 1, kRetry = 2 };

// "2:A.DAT" belongs to pass 2 and plain "A.DAT" to pass 1. An entry with a prefix outside 1 to 9
// falls in no pass.
bool InPass(const std::string& entry, char disk) {
  if (entry.size() >= 2 && entry[1] == ':') return AsciiUpper(entry[0]) == AsciiUpper(disk);
  return disk == '1' && !entry.empty();
}

std::vector<std::string> Entries(std::string_view source, const InfFile& inf) {
  std::vector<std::string> entries;
  if (!source.starts_with('#')) {
    entries.emplace_back(source);
    return entries;
  }
  for (InfFile::Line line = inf.FindSection(source.substr(1)); line; line = inf.NextLine(*line))
    entries.emplace_back(inf.LineText(*line));
  return entries;
}

// Makes the destination directory with every missing parent, as mkdir -p
// does: a home starts nearly empty. 0, or the DOS error with the directory
// that could not be made (or that is no directory) in failed.
int MakeDestination(const std::string& directory, std::string& failed) {
  std::size_t failedLength = 0;
  if (MakeDirectoriesOf((directory + "/").c_str(), &failedLength)) return 0;
  failed = directory.substr(0, failedLength);
  return DosErrorFromErrno(errno);
}

// The destination, open: the chosen directory, made with every missing
// parent and reached as the user named it, links and all; below it the
// INF's directories (rest), each made and opened relative to its parent
// without following a link, so that a link inside the chosen directory
// ("lib -> ../elsewhere") never leads a file out of it. 0, or the DOS error
// with the directory in failed.
class Destination {
 public:
  ~Destination() {
    if (chosen_ >= 0) close(chosen_);
  }
  int Open(const std::string& chosen, std::string_view rest, const std::string& directory,
           std::string& failed) {
    if (const int made = MakeDestination(chosen, failed); made != 0) return made;
    chosen_ = open(chosen.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (chosen_ < 0) {
      failed = chosen;
      return DosErrorFromErrno(errno);
    }
    rest_ = std::string(rest) + "/";
    for (char& c : rest_) c = c == '\\' ? '/' : c;
    if (below_.Open(rest_.data(), true, chosen_) != OutputDirectory::kOpened) {
      failed = directory;
      return kDosPathNotFound;
    }
    return 0;
  }
  int fd() const { return below_.fd(); }

 private:
  int chosen_ = -1;
  std::string rest_;
  OutputDirectory below_;
};

// Copies one entry; 0, or the result that ends the whole copy.
int CopyEntry(std::string& entry, const std::string& directory, int directoryFd,
              const CopyStatus& status, InstallContext& context) {
  const std::string spec = InfFile::GetField(entry, 1).value_or("");
  const std::string name(FileNamePart(SpecRest(spec)));
  const bool confined = IsConfinedFileSpec(spec);
  // A name without disk prefix lies on disk 1, not wherever the process is.
  const std::string located = spec.size() >= 2 && spec[1] == ':' ? spec : "1:" + spec;
  std::string path = ResolveSource(located, context);
  for (;;) {
    int error = confined ? InstallFileAt(path, directoryFd, directory) : kDosAccessDenied;
    if (error == 0) return 0;
    if (error == kDosFileNotFound) {
      std::string typed = DirectoryPart(path);
      const int answer = status(kStatusMissing, spec.empty() ? 0 : spec[0], typed);
      if (answer == kStop) return error;
      if (answer == kRetry) {
        path = JoinDiskPath(typed, name);
        continue;
      }
    }
    path = ResolveSource(located, context);
    std::string shown = error == kDosWriteFault ? JoinDiskPath(directory, name) : path;
    const int answer = status(kStatusError, error, shown);
    if (answer == kStop) return error;
    if (answer == kSkip) return 0;
  }
}

}  // namespace

int InstallCopy(std::string_view source, std::string_view destination, const CopyStatus& status,
                InstallContext& context) {
  if (source.empty() || destination.empty()) return 0;
  std::string directory = ResolveSource(destination, context);
  std::vector<std::string> entries = Entries(source, context.inf);
  if (entries.empty()) return 0;

  int result = 0;
  std::string failed = directory;
  Destination opened;
  if (!IsConfinedDestination(destination)) {
    result = kDosAccessDenied;
  } else {
    result = opened.Open(context.destinationDirectory, SpecRest(destination), directory, failed);
  }
  if (result != 0) {
    status(kStatusNoDestination, result, failed);
  } else {
    std::string none;
    status(kStatusBegin, 0, none);
    std::size_t handled = 0;
    for (char disk = '1'; result == 0 && handled < entries.size() && disk <= kLastDisk; ++disk) {
      for (std::size_t index = 0; result == 0 && index < entries.size(); ++index) {
        std::string& entry = entries[index];
        if (!InPass(entry, disk)) continue;
        ++handled;
        if (status(kStatusSelect, static_cast<int>(index), entry) == 0) continue;
        if (status(kStatusProgress, kProgressBefore, entry) == 0) {
          result = kResultStopped;
          break;
        }
        result = CopyEntry(entry, directory, opened.fd(), status, context);
        if (result == 0 && status(kStatusProgress, kProgressAfter, entry) == 0)
          result = kResultQuit;
      }
    }
  }
  std::string none;
  status(kStatusEnd, result, none);
  return result;
}
