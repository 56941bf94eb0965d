#include "kvx32/engines/encrypt_engine.h"

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/visible_name.h"
#include "core/archive_read.h"
#include "core/archive_write.h"
#include "core/member_writer.h"
#include "core/sfx_layout.h"
#include "core/srotor.h"
#include "kvx32/base/file_routines.h"
#include "kvx32/base/report_error.h"
#include "kvx32/base/temp_drive.h"
#include "kvx32/engines/archive_install.h"
#include "kvx32/engines/member_name_matches.h"
#include "kvx32/engines/phase_texts.h"
#include "kvx32/engines/transform_progress_sink.h"
#include "kvxsfx/kvxsfx.h"
#include "platform/console/pending_cleanup.h"
#include "platform/fs/archive_lock.h"
#include "platform/fs/dos_names.h"
#include "platform/fs/file_ops.h"
#include "platform/fs/file_status.h"
#include "platform/fs/pending_file.h"
#include "resources/strings/string_ids.h"
#include "select/display_line.h"

namespace {

using namespace string_ids;

constexpr std::size_t kShownFileWidth = 42;

// Every this many bytes an old member's copy starts the temporary archive
// going to the disk, so that flushing it at the end does not wait for all of
// it. (A new member's transform starts each range it writes itself.)
constexpr std::int64_t kWritebackEvery = std::int64_t{32} << 20;

// Reports on an old member copied into the temporary archive, handed on to
// figures; the archive starts going to the disk as it grows.
class ArchiveProgress final : public TransformObserver {
 public:
  ArchiveProgress(TransformObserver& figures, int archiveFd)
      : figures_(figures), archiveFd_(archiveFd) {}
  bool Report(const TransformCounters& counters) override {
    if (counters.fileDone - writtenBack_ >= kWritebackEvery) {
      StartWriteback(archiveFd_);
      writtenBack_ = counters.fileDone;
    }
    return figures_.Report(counters);
  }

 private:
  TransformObserver& figures_;
  int archiveFd_;
  std::int64_t writtenBack_ = 0;
};

// The file's time stamp as the archive stores it.
std::uint32_t StoredFileTime(std::int64_t mtime) {
  if (mtime < 0) return 0;
  if (mtime > 0xFFFFFFFF) return 0xFFFFFFFFu;
  return static_cast<std::uint32_t>(mtime);
}

class EncryptRun {
 public:
  EncryptRun(const OperationRequest& request, ProgressSink& sink)
      : request_(request),
        archivePath_(request.archivePath),
        table_(request.files),
        sink_(sink),
        figures_(sink, request.files) {}
  int Run();

 private:
  bool LockArchive();
  // The archive as messages name it: a failed write of its temporary
  // names the archive it is to become.
  std::string ShownArchive() const { return VisibleName(archivePath_); }
  bool CreateTemporaryArchive(int drive);
  bool EncryptFileToArchive(const std::string& name, std::int64_t size);
  bool StoreMember(FdFile& source, const std::string& name, const std::string& memberName,
                   std::uint32_t fileTime, std::int64_t size);
  int Merge();
  int Finish();
  int CancelPath();
  void DeleteTemporary();
  // A file left out after a failure: the operation goes on without it.
  bool Skip(int messageId, std::string_view detail);
  // A failure that ends the operation.
  bool Abandon(int messageId, std::string_view detail);

  const OperationRequest& request_;
  const std::string archivePath_;
  const FileTable& table_;
  ProgressSink& sink_;
  const CipherMethod method_ = request_.method;
  const bool appendMode_ = request_.append;
  const bool selfDecrypting_ = request_.selfDecrypting;

  // Held from reading the old archive to naming the new one.
  ArchiveLock lock_;
  FdFile oldArchive_;
  // The temporary archive: unnamed where the file system allows, so that
  // nothing of it is left when the program is killed.
  std::string temporaryDirectory_;
  PendingFile temporaryPending_;
  FdFile temporary_;
  // The new members, one at a time into the temporary archive; made with the
  // first of them.
  std::optional<MemberWriter> writer_;
  // The new files count; an old archive's members do not.
  TransformProgressSink figures_;
  int filesHandled_ = 0;
  std::vector<std::string> storedNames_;
};

int EncryptRun::Run() {
  const TempDriveInfo& info = request_.tempDrive;
  const int space = CheckTempSpace(figures_.total(), archivePath_, info);
  if (space < 0) {
    ReportError(kNoTemporarySpace, kNoDetail);
    return kOperationDone;
  }
  if (!LockArchive()) return CancelPath();
  if (appendMode_) {
    oldArchive_ =
        FdFile(lock_.fd() >= 0 ? lock_.DuplicateFd() : OpenDos(archivePath_.c_str(), O_RDONLY));
  }
  if (!CreateTemporaryArchive(space == 1 ? info.previousBestDrive : info.bestDrive)) {
    return kOperationDone;
  }
  if (selfDecrypting_) {
    sink_.SetPhase(PhaseText(kPhaseStub));
    if (SFXFILE(temporary_.fd()) != static_cast<std::int32_t>(kSfxArchiveOffset)) {
      ReportError(kWriteFailed, ShownArchive());
      return CancelPath();
    }
  }

  unsigned filesLeft = static_cast<unsigned>(table_.entries.size());
  for (const FileTableEntry& entry : table_.entries) {
    sink_.SetFilesToProcess(--filesLeft);
    if (entry.size <= 0) {
      ++filesHandled_;
      continue;
    }
    sink_.StartFile();
    if (EncryptFileToArchive(entry.name, entry.size)) ++filesHandled_;
    figures_.TakeRemaining(entry.size);
    if (sink_.CancelRequested()) return CancelPath();
  }

  if (filesHandled_ == 0) {
    // Nothing was stored: the output stays as it is.
    DeleteTemporary();
    return kOperationDone;
  }
  if (oldArchive_.IsOpen()) {
    if (const int merged = Merge(); merged != kOperationDone) return merged;
  }
  return Finish();
}

// Another program writing the archive goes first: this run waits, the
// status dialog served, and then reads the archive as that one left it. An
// archive that cannot be locked is read and replaced as without a lock.
bool EncryptRun::LockArchive() {
  char disk[4096];
  if (DiskName(archivePath_.c_str(), disk, sizeof disk) == nullptr) return true;
  while (lock_.Acquire(disk, false) == ArchiveLock::kBusy) {
    sink_.Pump();
    if (sink_.CancelRequested()) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

bool EncryptRun::CreateTemporaryArchive(int drive) {
  // Without a drive of its own the temporary archive goes beside the output.
  std::string directory = TempDirectoryOnDrive(drive);
  if (directory.empty()) {
    directory = std::filesystem::path(archivePath_).parent_path().string();
  }
  temporaryDirectory_ = directory;
  temporary_ = FdFile(
      CreatePendingTemporary(temporaryPending_, AT_FDCWD, temporaryDirectory_.c_str(), "KX", 0400));
  if (!temporary_.IsOpen()) {
    const char* tried = temporaryPending_.name();
    ReportError(kCreateFailed, tried[0] != '\0' ? std::string(tried) : directory + "/KX");
    return false;
  }
  return true;
}

bool EncryptRun::Skip(int messageId, std::string_view detail) {
  ReportError(messageId, detail);
  sink_.SetErrorsOccurred(true);
  return false;
}

bool EncryptRun::Abandon(int messageId, std::string_view detail) {
  ReportError(messageId, detail);
  sink_.SetCancelRequested(true);
  return false;
}

bool EncryptRun::EncryptFileToArchive(const std::string& name, std::int64_t size) {
  sink_.SetCurrentFile(ShortenPath(name, kShownFileWidth));
  FdFile source(OpenDos(name.c_str(), O_RDONLY | O_NONBLOCK));
  if (!source.IsOpen() || !IsRegularFileFd(source.fd())) return Skip(kOpenFailed, name);
  std::int64_t mtime = 0;
  if (!FileTimeOfFd(source.fd(), &mtime)) return Skip(kTimeQueryFailed, name);

  std::string memberName = name;
  SlashesToBackslashes(memberName.data());
  const std::int64_t length = source.Size();
  // A member must hold the whole file and its whole name.
  if (length < 0) return Skip(kReadFailed, name);
  if (!StoredSizeFits(method_, static_cast<std::uint64_t>(length)) || memberName.empty() ||
      memberName.size() > kMaxMemberName) {
    return Skip(kWriteFailed, name);
  }
  return StoreMember(source, name, memberName, StoredFileTime(mtime), size);
}

bool EncryptRun::StoreMember(FdFile& source, const std::string& name, const std::string& memberName,
                             std::uint32_t fileTime, std::int64_t size) {
  const KeyMaterial& key = request_.KeyFor(method_);
  if (method_ == CipherMethod::kSRotor && !SRotorKeyUsable(key)) {
    return Abandon(kEnterPassword, kNoDetail);
  }
  if (!writer_) writer_.emplace(temporary_, method_, key, MemberWriter::kOneThread);
  sink_.SetPhase(PhaseText(kPhaseEncrypt));
  figures_.StartFile(size);
  // The member's transform starts each range it writes going to the disk.
  int transform = kTransformDone;
  bool archiveWriteFailed = false;
  const std::int64_t length = source.Size();
  const WriteStatus status = writer_->Add(std::move(source), memberName, fileTime, &figures_,
                                          &transform, &archiveWriteFailed);
  switch (status) {
    case WriteStatus::kOk:
      figures_.AddDone(length);
      storedNames_.push_back(memberName);
      return true;
    case WriteStatus::kTransformFailed:
      if (transform == kTransformCancelled) {
        sink_.SetCancelRequested(true);
        return false;
      }
      if (transform == kTransformNoMemory) return Abandon(kNoMemory, "");
      // A file that could not be read or stored whole is left out; its
      // partial member is gone already.
      if (transform == kTransformIoError && !archiveWriteFailed) return Skip(kReadFailed, name);
      return Skip(kWriteFailed, name);
    case WriteStatus::kWriteFailed:
      return Abandon(kWriteFailed, ShownArchive());
    default:
      // Too large for the archive, or a name it cannot hold.
      return Skip(kWriteFailed, name);
  }
}

int EncryptRun::Merge() {
  std::vector<std::string_view> names(storedNames_.begin(), storedNames_.end());
  for (;;) {
    sink_.StartFile();
    EntryHeader header;
    const HeaderStatus status = ReadNextHeader(oldArchive_, header);
    if (status == HeaderStatus::kEnd) return kOperationDone;
    if (status == HeaderStatus::kDamaged) {
      // The new members are not stored anywhere: the run counts as abandoned.
      ReportError(kBadHeader, kNoDetail);
      sink_.SetCancelRequested(true);
      DeleteTemporary();
      return kOperationBadHeader;
    }
    if (MemberNameMatches(header.memberName(), names)) {
      if (!SkipMember(oldArchive_, header.storedSize())) Abandon(kReadFailed, kNoDetail);
    } else {
      sink_.SetPhase(PhaseText(kPhaseMerge));
      // Reported chunk by chunk, so that a large member leaves the window
      // alive and a cancel is served in the middle of it.
      figures_.StartSideWork();
      ArchiveProgress progress(figures_, temporary_.fd());
      const CopyStatus copied = CopyMemberUnchanged(header, oldArchive_, temporary_, &progress);
      if (copied == CopyStatus::kReadShort) Abandon(kReadFailed, kNoDetail);
      if (copied == CopyStatus::kWriteFailed) Abandon(kWriteFailed, ShownArchive());
      if (copied == CopyStatus::kStopped) sink_.SetCancelRequested(true);
    }
    if (sink_.CancelRequested()) return CancelPath();
    sink_.Pump();
  }
}

int EncryptRun::Finish() {
  // A cancel asked for until now is served; from the flush on the archive is
  // complete and replaces the old one in one step, so nothing is left to
  // cancel but a copy from another drive.
  sink_.Pump();
  if (sink_.CancelRequested()) return CancelPath();
  // The new archive is complete and on the disk before it takes the
  // output's name.
  const mode_t mode = ModeLessUmask(selfDecrypting_ ? 0777 : 0666);
  if (!WriteEndMarker(temporary_) || !SetFileMode(temporary_.fd(), mode) ||
      !FlushFileData(temporary_.fd())) {
    ReportError(kWriteFailed, ShownArchive());
    return CancelPath();
  }
  if (appendMode_) {
    const std::int64_t oldSize = FileSizeOf(archivePath_);
    const std::int64_t newSize = temporary_.Size();
    if (oldSize < 0 || newSize < 0) {
      ReportError(kAttributeQueryFailed, kNoDetail);
      return CancelPath();
    }
    if (request_.outputDriveFree - oldSize <= newSize) {
      ReportError(kDiskFull, kNoDetail);
      return CancelPath();
    }
  }
  sink_.SetPhase(PhaseText(kPhaseCopy));
  const int moved = InstallArchive(temporaryPending_, temporary_, archivePath_, mode, [this] {
    sink_.Pump();
    return !sink_.CancelRequested();
  });
  if (moved == kInstalledTemporaryLeft) {
    // The new archive stands; only the temporary copy on the other drive is left.
    ReportError(kDeleteFailed, kNoDetail);
    sink_.SetErrorsOccurred(true);
  } else if (moved == kInstallStopped) {
    return CancelPath();
  } else if (moved != 0) {
    ReportError(moved == kInstallFailed ? kDeleteFailed : moved, kNoDetail);
    return CancelPath();
  }
  // Written and flushed whole before it was named: closing loses nothing.
  temporary_.Close();
  oldArchive_.Close();
  return kOperationDone;
}

void EncryptRun::DeleteTemporary() {
  // An unnamed temporary goes with its descriptor; a named one is deleted
  // as any file, its failures reported.
  const bool named = temporary_.IsOpen() && !temporaryPending_.unnamed();
  if (temporary_.IsOpen() && !temporary_.Close()) ReportError(kWriteFailed, ShownArchive());
  if (!named) return;
  const std::string path = temporaryPending_.name();
  switch (DeleteFileChecked(path, true)) {
    case 1:
      ReportError(kNoSuchFile, path);
      break;
    case 3:
      ReportError(kChangeDirectoryFailed, kNoDetail);
      break;
    case 4:
      ReportError(kDeleteFailed, path);
      break;
    default:
      break;
  }
  temporaryPending_.Discard();
}

int EncryptRun::CancelPath() {
  sink_.SetCancelRequested(true);
  DeleteTemporary();
  oldArchive_.Close();
  return kOperationCancelled;
}

}  // namespace

int EncryptToArchive(const OperationRequest& request, ProgressSink& sink) {
  EncryptRun run(request, sink);
  return run.Run();
}
