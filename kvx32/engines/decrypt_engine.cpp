#include "kvx32/engines/decrypt_engine.h"

#include <fcntl.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/archive_read.h"
#include "core/des_file_transform.h"
#include "core/srotor.h"
#include "core/transform_io.h"
#include "kvx32/base/app_settings.h"
#include "kvx32/base/report_error.h"
#include "kvx32/base/user_questions.h"
#include "kvx32/engines/archive_operation.h"
#include "kvx32/engines/member_line.h"
#include "kvx32/engines/member_name_matches.h"
#include "kvx32/engines/phase_texts.h"
#include "kvx32/engines/transform_progress_sink.h"
#include "platform/fs/dos_names.h"
#include "platform/fs/dos_time.h"
#include "resources/strings/string_ids.h"
#include "select/display_line.h"

namespace {

using namespace string_ids;

constexpr std::size_t kShownFileWidth = 33;

// The overwrite questions asked over a disabled status window, with the
// name shown visibly. Without a prompt nothing existing is replaced.
class SuspendingPrompt final : public OverwritePrompt {
 public:
  SuspendingPrompt(OverwritePrompt* prompt, ProgressSink& sink) : prompt_(prompt), sink_(sink) {}
  bool ShowSkipped(int stringId) override {
    if (!prompt_) return true;
    sink_.Suspend();
    const bool shown = prompt_->ShowSkipped(stringId);
    sink_.Resume();
    return shown;
  }
  int AskOverwrite(const std::string& name) override {
    if (!prompt_) return kQuestionNo;
    sink_.Suspend();
    const int answer = prompt_->AskOverwrite(ShownMemberName(name));
    sink_.Resume();
    return answer;
  }

 private:
  OverwritePrompt* prompt_;
  ProgressSink& sink_;
};

// The output name of a member: its stored path, or with CDR clear its last
// component, with "/" between directories.
std::string OutputName(std::string_view memberName, bool createDirectories) {
  std::string name(memberName);
  BackslashesToSlashes(name.data());
  if (!createDirectories) name.erase(0, name.rfind('/') + 1);
  return name;
}

// The member's time as a DOS date and time give it back: two-second steps,
// within 1980 to 2107.
std::int64_t RestoredTime(std::uint32_t fileTime) {
  std::uint16_t date = 0, time = 0;
  PackDosDateTime(fileTime, &date, &time);
  return UnpackDosDateTime(date, time);
}

std::string CurrentDirectoryPrefix() {
  std::error_code ec;
  std::string prefix = std::filesystem::current_path(ec).string();
  if (prefix.empty() || prefix.back() != '/') prefix += '/';
  return prefix;
}

class DecryptRun {
 public:
  DecryptRun(std::string_view archivePath, const FileTable& table, ArchiveContext& context)
      : archivePath_(archivePath),
        table_(table),
        sink_(context.sink),
        keyFor_(context.keyFor),
        prompt_(context.overwritePrompt, context.sink) {}
  int Run();

 private:
  void DecryptArchiveMember(const EntryHeader& header, std::int64_t fileSize);
  // The member left out: its bytes count as done.
  void Pass(const EntryHeader& header);
  // A failure that ends the operation.
  void Abandon(int messageId, std::string_view detail);

  const std::string archivePath_;
  const FileTable& table_;
  ProgressSink& sink_;
  const std::function<KeyMaterial(CipherMethod)>& keyFor_;
  SuspendingPrompt prompt_;
  const bool createDirectories_ = Settings().CDR;
  const std::string prefix_ = CurrentDirectoryPrefix();
  FdFile archive_;
  OutputFileRules rules_;
  std::int64_t total_ = 0, remaining_ = 0, done_ = 0;
};

int DecryptRun::Run() {
  archive_ = FdFile(OpenDos(archivePath_.c_str(), O_RDONLY));
  if (!archive_.IsOpen()) {
    ReportError(kOpenFailed, archivePath_);
    return kOperationDone;
  }
  Operation().overwriteQuestion = Settings().PBO;
  rules_ = {&Operation().overwriteQuestion, "/proc/self/exe", archivePath_, &prompt_};
  std::vector<std::string_view> names;
  for (const FileTableEntry& entry : table_.entries) {
    names.push_back(entry.name);
    total_ += std::max<std::int64_t>(entry.size, 0);
  }
  remaining_ = total_;
  const int count = table_.Count();
  unsigned filesLeft = static_cast<unsigned>(count);
  int handled = 0;
  EntryHeader header;
  while (handled < count) {
    switch (ReadNextHeader(archive_, header)) {
      case HeaderStatus::kEnd:
        return kOperationDone;
      case HeaderStatus::kDamaged:
        ReportError(kBadHeader, kNoDetail);
        return kOperationBadHeader;
      case HeaderStatus::kEntry:
        break;
    }
    sink_.StartFile();
    if (!MemberNameMatches(header.memberName(), names)) {
      SkipMember(archive_, header.storedSize());
      continue;
    }
    sink_.SetFilesToProcess(--filesLeft);
    DecryptArchiveMember(header, table_.entries[static_cast<std::size_t>(handled)].size);
    ++handled;
    if (sink_.CancelRequested()) return kOperationCancelled;
  }
  return kOperationDone;
}

void DecryptRun::Pass(const EntryHeader& header) {
  done_ += header.storedSize();
  remaining_ -= header.storedSize();
  SkipMember(archive_, header.storedSize());
}

void DecryptRun::Abandon(int messageId, std::string_view detail) {
  ReportError(messageId, detail);
  sink_.SetCancelRequested(true);
}

void DecryptRun::DecryptArchiveMember(const EntryHeader& header, std::int64_t fileSize) {
  const std::string name = OutputName(header.memberName(), createDirectories_);
  const std::string shown = ShownMemberName(name);
  const std::int64_t restoredTime = RestoredTime(header.fileTime());
  sink_.SetCurrentFile(ShortenPath(shown, kShownFileWidth));

  // Names from the archive are outside input: one that could lead out of the
  // output directory is refused whether or not its directories are used.
  const std::string_view stored = header.memberName();
  PendingOutput output;
  const int fd = IsUnsafeMemberName(stored.data(), stored.size())
                     ? kOutputFailed
                     : CreateOutputFile(prefix_, name, rules_, output);
  if (fd < 0) {
    if (fd == kOutputFailed) ReportError(kCreateFailed, shown);
    Pass(header);
    return;
  }
  FdFile plain(fd);

  sink_.SetPhase(kPhaseCopy);
  const auto method = header.method();
  if (!method) {
    ReportError(kUnknownFormat, kNoDetail);
    Pass(header);
    return;
  }
  if (!SkipExtensionChain(archive_, header.extraLength())) return Abandon(kReadFailed, kNoDetail);
  // The stored data is checked where it stands and decrypted from there: no
  // copy of it is written anywhere.
  const std::int64_t offset = archive_.Tell();
  std::uint16_t crc = 0;
  if (offset < 0 || !StoredDataCrcAt(archive_, offset, header.storedSize(), &crc)) {
    return Abandon(kReadFailed, kNoDetail);
  }
  sink_.ShowMethod(*method);
  if (crc != header.dataCrc()) return Abandon(kCrcError, kNoDetail);

  sink_.SetPhase(kPhaseDecrypt);
  const KeyMaterial key = keyFor_(*method);
  if (*method == CipherMethod::kSRotor && !SRotorKeyUsable(key)) {
    return Abandon(kEnterPassword, kNoDetail);
  }
  TransformSource from(archive_, offset, header.storedSize());
  TransformSink to(plain);
  TransformProgressSink progress(sink_, total_, remaining_, done_, fileSize);
  int result = kTransformDone;
  if (*method == CipherMethod::kSRotor) {
    // Stored data without even the length decrypts to an empty file.
    if (header.storedSize() != 0) result = SRotorDecrypt(from, to, key, nullptr, &progress);
  } else {
    result = DesFileTransform(from, to, key, *MethodDesVariant(*method), CipherDirection::kDecrypt,
                              nullptr, &progress);
  }
  switch (result) {
    case kTransformDone:
      break;
    case kTransformCancelled:
      sink_.SetCancelRequested(true);
      return;
    case kTransformNoMemory:
      return Abandon(kNoMemory, "");
    default:
      return Abandon(from.readFailed() ? kReadFailed : kWriteFailed, kNoDetail);
  }
  if (sink_.CancelRequested()) return;
  done_ += fileSize;
  remaining_ -= fileSize;
  // The transform counts whole groups only; the member's last figures show
  // all of it done, so that the dialog ends at 100 %.
  sink_.Report(total_, remaining_, done_, fileSize, fileSize);
  SkipMember(archive_, header.storedSize());

  if (!SetFileTimeFd(plain.fd(), restoredTime)) ReportError(kSetDateFailed, kNoDetail);
  if (InstallOutputFile(output, plain.fd()) != 0) {
    ReportError(kRenameFailed, shown);
    return;
  }
  // A network file system may report a failed write only at the close.
  if (!plain.Close()) Abandon(kWriteFailed, kNoDetail);
}

}  // namespace

int DecryptArchive(std::string_view archivePath, const FileTable& table, ArchiveContext& context) {
  return DecryptRun(archivePath, table, context).Run();
}
