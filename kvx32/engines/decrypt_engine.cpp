#include "kvx32/engines/decrypt_engine.h"

#include <fcntl.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/archive_read.h"
#include "core/extract_member.h"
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
  DecryptRun(const OperationRequest& request, ProgressSink& sink, OverwritePrompt* overwritePrompt)
      : request_(request),
        archivePath_(request.archivePath),
        table_(request.files),
        sink_(sink),
        prompt_(overwritePrompt, sink),
        figures_(sink, request.files) {}
  int Run();

  // The steps of one member.
  static constexpr bool kSkipExtensionChain = true;
  bool Prepare(const EntryHeader& header);
  const KeyMaterial& KeyFor(CipherMethod method) { return request_.KeyFor(method); }
  FdFile CreateOutput() { return static_cast<FdFile&&>(plain_); }
  void OnStoredDataRead(CipherMethod method) { sink_.ShowMethod(method); }
  void OnDecrypting() { sink_.SetPhase(PhaseText(kPhaseDecrypt)); }
  TransformObserver* Observer() { return &figures_; }
  bool Install(FdFile& plain, const EntryHeader& header);
  bool OnFailure(ExtractFailure failure);
  bool OnTransformFailed(int result, bool readFailed, int error);

 private:
  // The member's bytes count as done.
  void CountDone(std::int64_t bytes);
  // A failure that ends the operation.
  bool Abandon(int messageId, std::string_view detail);

  const OperationRequest& request_;
  const std::string archivePath_;
  const FileTable& table_;
  ProgressSink& sink_;
  SuspendingPrompt prompt_;
  const bool createDirectories_ = request_.createDirectories;
  // Asked while set; "all" clears it.
  bool overwriteQuestion_ = request_.askBeforeOverwrite;
  const std::string prefix_ = CurrentDirectoryPrefix();
  FdFile archive_;
  OutputFileRules rules_;
  TransformProgressSink figures_;
  // The member being decrypted.
  const EntryHeader* header_ = nullptr;
  std::int64_t fileSize_ = 0;
  std::string shown_;
  std::optional<PendingOutput> output_;
  FdFile plain_;
};

int DecryptRun::Run() {
  archive_ = FdFile(OpenDos(archivePath_.c_str(), O_RDONLY));
  if (!archive_.IsOpen()) {
    ReportError(kOpenFailed, archivePath_);
    return kOperationDone;
  }
  rules_ = {&overwriteQuestion_, "/proc/self/exe", archivePath_, &prompt_};
  std::vector<std::string_view> names;
  for (const FileTableEntry& entry : table_.entries) names.push_back(entry.name);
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
    fileSize_ = table_.entries[static_cast<std::size_t>(handled)].size;
    ExtractMember(archive_, header, *this);
    // The member's output is closed, and its temporary gone unless it
    // took its name.
    plain_ = FdFile();
    output_.reset();
    ++handled;
    if (sink_.CancelRequested()) return kOperationCancelled;
  }
  return kOperationDone;
}

void DecryptRun::CountDone(std::int64_t bytes) {
  figures_.AddDone(bytes);
  figures_.TakeRemaining(bytes);
}

bool DecryptRun::Abandon(int messageId, std::string_view detail) {
  ReportError(messageId, detail);
  sink_.SetCancelRequested(true);
  return false;
}

bool DecryptRun::Prepare(const EntryHeader& header) {
  header_ = &header;
  const std::string name = OutputName(header.memberName(), createDirectories_);
  shown_ = ShownMemberName(name);
  sink_.SetCurrentFile(ShortenPath(shown_, kShownFileWidth));

  // Names from the archive are outside input: one that could lead out of the
  // output directory is refused whether or not its directories are used.
  const std::string_view stored = header.memberName();
  output_.emplace();
  const int fd = IsUnsafeMemberName(stored.data(), stored.size())
                     ? kOutputFailed
                     : CreateOutputFile(prefix_, name, rules_, *output_);
  if (fd < 0) {
    if (fd == kOutputFailed) ReportError(kCreateFailed, shown_);
    // A member left out: its bytes count as done.
    CountDone(header.storedSize());
    return false;
  }
  plain_ = FdFile(fd);
  figures_.StartFile(fileSize_);
  sink_.SetPhase(PhaseText(kPhaseCopy));
  return true;
}

bool DecryptRun::OnFailure(ExtractFailure failure) {
  switch (failure) {
    case ExtractFailure::kUnknownMethod:
      ReportError(kUnknownFormat, kNoDetail);
      CountDone(header_->storedSize());
      return true;
    case ExtractFailure::kCannotCreate:
      return true;
    case ExtractFailure::kReadFailed:
      return Abandon(kReadFailed, kNoDetail);
    case ExtractFailure::kCrcError:
      // The member's stored data is damaged: it is left out, named, and
      // the others are decrypted. The archive still stands at its data.
      ReportError(kCrcError, shown_);
      sink_.SetErrorsOccurred(true);
      CountDone(fileSize_);
      SkipMember(archive_, header_->storedSize());
      return true;
    case ExtractFailure::kEmptyKey:
      return Abandon(kEnterPassword, kNoDetail);
  }
  return false;
}

bool DecryptRun::OnTransformFailed(int result, bool readFailed, int) {
  switch (result) {
    case kTransformCancelled:
      sink_.SetCancelRequested(true);
      return false;
    case kTransformNoMemory:
      return Abandon(kNoMemory, "");
    default:
      // A full disk names the file that could not be written.
      return readFailed ? Abandon(kReadFailed, kNoDetail) : Abandon(kWriteFailed, shown_);
  }
}

bool DecryptRun::Install(FdFile& plain, const EntryHeader& header) {
  if (sink_.CancelRequested()) return false;
  CountDone(fileSize_);
  // The transform counts whole groups only; the member's last figures show
  // all of it done, so that the dialog ends at 100 %.
  figures_.ReportFileDone();

  if (!SetFileTimeFd(plain.fd(), RestoredTime(header.fileTime()))) {
    ReportError(kSetDateFailed, kNoDetail);
  }
  if (InstallOutputFile(*output_, plain.fd()) != 0) {
    ReportError(kRenameFailed, shown_);
    return true;
  }
  // A network file system may report a failed write only at the close.
  if (!plain.Close()) return Abandon(kWriteFailed, shown_);
  return true;
}

}  // namespace

int DecryptArchive(const OperationRequest& request, ProgressSink& sink,
                   OverwritePrompt* overwritePrompt) {
  return DecryptRun(request, sink, overwritePrompt).Run();
}
