#include "kvd/encrypt_command.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>

#include <utility>

#include "base/visible_name.h"
#include "core/archive_write.h"
#include "core/key_material.h"
#include "core/member_writer.h"
#include "core/srotor.h"
#include "kvd/kvd_options.h"
#include "kvd/operand_path.h"
#include "kvd/walk_directory.h"
#include "platform/fs/dos_names.h"
#include "platform/fs/file_ops.h"
#include "platform/fs/pending_file.h"
#include "reader/decrypt_member.h"
#include "reader/enter_key.h"
#include "reader/progress_dots.h"
#include "reader/run_temporary.h"
#if KVD_HAS_STUB_IMAGE
#include "sfxstub/stub_image.h"
#endif

namespace {

constexpr size_t kPathCapacity = 4096;

// The run, reached by the walk's action for each file found.
struct EncryptRun {
  // The archive's own directory: the temporary archive is made there, so
  // that the finished archive is named without crossing file systems.
  char directory[kPathCapacity] = {};
  PendingFile archivePending;
  FdFile archive;
  FileIdentity archiveIdentity;
  CipherMethod method = CipherMethod::kDes1;
  KeyMaterial key;
  bool quiet = false;
  MemberWriter* writer = nullptr;
  Status failure;  // what stopped the walk
};
EncryptRun* gRun = nullptr;

// Leading "./" and "../" components, which no member name keeps (a name
// with ".." could not be decrypted); the first time they are dropped, one
// notice says so.
const char* SkipRelativeComponents(const char* start) {
  const char* rest = start;
  for (;;) {
    if (rest[0] == '.' && rest[1] == '/') {
      rest += 2;
    } else if (rest[0] == '.' && rest[1] == '.' && rest[2] == '/') {
      rest += 3;
    } else if (rest[0] == '/') {
      ++rest;
    } else {
      break;
    }
  }
  static bool noticed = false;
  if (rest != start && !noticed) {
    noticed = true;
    ErrorMessage("Removing leading \"%.*s\" from member names\n", static_cast<int>(rest - start),
                 start);
  }
  return rest;
}

// The member name of a found file: its path less a leading drive, root and
// "./" or "../" components, with "\" between directories.
bool MemberName(const char* prefix, const char* foundName, char* out, size_t capacity) {
  char path[kPathCapacity];
  const int n = snprintf(path, sizeof path, "%s%s", prefix, foundName);
  if (n < 0 || static_cast<size_t>(n) >= sizeof path) return false;
  const char* start = path;
  if (((start[0] >= 'A' && start[0] <= 'Z') || (start[0] >= 'a' && start[0] <= 'z')) &&
      start[1] == ':') {
    start += 2;
  }
  while (*start == '/') ++start;
  start = SkipRelativeComponents(start);
  if (strlen(start) >= capacity) return false;
  memcpy(out, start, strlen(start) + 1);
  SlashesToBackslashes(out);
  return true;
}

// The file's time stamp as the archive stores it.
std::uint32_t StoredFileTime(int64_t mtime) {
  if (mtime < 0) return 0;
  if (mtime > 0xFFFFFFFF) return 0xFFFFFFFFu;
  return static_cast<std::uint32_t>(mtime);
}

// What a member writer's status means to the user; error is errno after the
// failure, whose explanation follows a failing cipher's message.
Status MemberStatus(const EncryptRun& run, WriteStatus status, int transformResult, int error,
                    const char* shown) {
  switch (status) {
    case WriteStatus::kOk:
      return {};
    case WriteStatus::kTransformFailed:
      return TransformFailure(run.method, transformResult, error);
    case WriteStatus::kStoredTooLarge:
      return Status::Failed("File too large for the archive: %s", shown);
    default:
      return Status::Failed("Can't write");
  }
}

// Encrypts the file straight into the archive: its stored data follows the
// member's header at once and is read and written only this once.
Status EncryptIntoArchive(EncryptRun& run, FdFile& source, const char* member, const char* shown,
                          std::uint32_t fileTime) {
  ProgressDots dots;
  int transformResult = kTransformDone;
  errno = 0;
  const WriteStatus status = run.writer->Add(std::move(source), member, fileTime,
                                             run.quiet ? nullptr : &dots, &transformResult);
  return MemberStatus(run, status, transformResult, errno, shown);
}

Status EncryptOneFile(EncryptRun& run, const char* prefix, const char* foundName,
                      const char* diskPath) {
  char member[kPathCapacity];
  if (!MemberName(prefix, foundName, member, sizeof member) || member[0] == '\0' ||
      strlen(member) > kMaxMemberName) {
    return Status::Failed("Name too long for the archive (more than %zu characters): %s%s",
                          kMaxMemberName, prefix, foundName);
  }
  char shown[VisibleCapacity(kPathCapacity)];
  VisibleName(member, shown, sizeof shown);
  if (!run.quiet) printf("\nEncrypting %s ", shown);

  FdFile source(OpenFile(diskPath, O_RDONLY | O_NOFOLLOW));
  int64_t mtime = 0;
  if (!source.IsOpen() || !FileTimeOfFd(source.fd(), &mtime)) {
    return Status::Failed("Can't open %s", shown);
  }
  if (!StoredSizeFits(run.method, static_cast<std::uint64_t>(source.Size()))) {
    return Status::Failed("File too large for the archive: %s", shown);
  }

  fflush(stdout);
  return EncryptIntoArchive(run, source, member, shown, StoredFileTime(mtime));
}

WalkVerdict OnFileFound(const char* prefix, const char* foundName, const char* diskName) {
  EncryptRun& run = *gRun;
  char diskPath[kPathCapacity];
  snprintf(diskPath, sizeof diskPath, "%s%s", prefix, diskName);
  // The archive being written is never stored in itself.
  FileIdentity identity;
  if (IdentityOf(diskPath, &identity) && identity == run.archiveIdentity) {
    return WalkVerdict::kNotCounted;
  }
  run.failure = EncryptOneFile(run, prefix, foundName, diskPath);
  return run.failure.ok() ? WalkVerdict::kCounted : WalkVerdict::kStop;
}

// The self-decrypting stub goes first when -s is given.
Status WriteStub(FdFile& archive) {
#if KVD_HAS_STUB_IMAGE
  if (!archive.WriteAll(kStubImage, kSfxArchiveOffset)) return Status::Failed("Can't write");
  return {};
#else
  (void)archive;
  return Status::Failed("This kvd was built without the self-decrypting stub");
#endif
}

// Walks every operand (none: the current directory with "*.*").
Status WalkOperands(EncryptRun& run, char** masks, int maskCount, bool recurse) {
  WalkOperation operation;
  operation.onFile = OnFileFound;
  operation.recurse = recurse;
  bool completed = true;
  if (maskCount == 0) completed = WalkDirectory("", "*.*", operation);
  for (int i = 0; completed && i < maskCount; ++i) {
    MaskOperand split;
    SplitMaskOperand(masks[i], &split);
    completed = WalkDirectory(split.prefix, split.mask, operation);
  }
  if (!completed) return std::move(run.failure);
  if (MatchCount() == 0) return Status::Failed("No files found !\n");
  return {};
}

Status CreateArchive(EncryptRun& run, const KvdOptions& options) {
  run.archive = CreateRunTemporary(run.archivePending, AT_FDCWD, run.directory,
                                   options.selfDecrypting ? 0777 : 0666);
  if (!run.archive.IsOpen()) {
    return Status::Failed("Can't open temporary file %s", run.archivePending.name());
  }
  IdentityOfFd(run.archive.fd(), &run.archiveIdentity);
  return {};
}

Status PrepareKey(EncryptRun& run, const KvdOptions& options) {
  EnteredKey key;
  if (Status entered = EnterKey(options.keySource, &key); !entered.ok()) return entered;
  run.key = PrepareKeyMaterial(key.bytes, key.length, run.method);
  if (run.method == CipherMethod::kSRotor && !SRotorKeyUsable(run.key)) {
    return Status::Failed(kEmptySRotorKey);
  }
  return {};
}

// Ends the archive and gives it its name, unless that name exists by now.
Status FinishArchive(EncryptRun& run, const char* archivePath, const char* archiveDisk) {
  int transformResult = kTransformDone;
  errno = 0;
  const WriteStatus members = run.writer->Finish(&transformResult);
  if (members != WriteStatus::kOk) return MemberStatus(run, members, transformResult, errno, "");
  if (!WriteEndMarker(run.archive)) return Status::Failed("Can't write");
  // Named once complete and on the disk (a failing flush is reported with
  // its explanation); closing after that loses nothing.
  const int error = run.archivePending.CommitNew(run.archive.fd(), archiveDisk);
  if (error != 0) {
    printf("Error number is %d\n%s\n", error, strerror(error));
    return Status::Failed("Can't rename %s to %s.\n", run.archivePending.name(), archivePath);
  }
  return {};
}

}  // namespace

Status EncryptCommand(const char* archivePath, char** masks, int maskCount) {
  const KvdOptions& options = CurrentOptions();
  const auto method = MethodFromNumber(
      options.method >= 0 && options.method <= 3 ? static_cast<int>(options.method) : -1);
  if (!method) return Status::Failed("Invalid method %ld: use 0 to 3", options.method);
  char archiveOperand[kPathCapacity], archiveDisk[kPathCapacity];
  if (!OperandDiskPath(archivePath, archiveOperand, sizeof archiveOperand) ||
      !DiskName(archiveOperand, archiveDisk, sizeof archiveDisk)) {
    return Status::Failed("Can't open %s", archivePath);
  }
  if (KindOf(archiveDisk) != EntryKind::kNone) {
    return Status::Failed("Output file already exist %s\n", archivePath);
  }

  EncryptRun run;
  MemberWriter writer(run.archive, *method, run.key);
  run.writer = &writer;
  gRun = &run;
  DirectoryOfPath(archiveDisk, run.directory, sizeof run.directory);
  run.method = *method;
  run.quiet = options.quiet;
  Status status = CreateArchive(run, options);
  if (status.ok()) status = PrepareKey(run, options);
  if (status.ok() && options.selfDecrypting) status = WriteStub(run.archive);
  if (status.ok()) status = WalkOperands(run, masks, maskCount, options.recurse);
  if (status.ok()) status = FinishArchive(run, archivePath, archiveDisk);
  gRun = nullptr;
  return status;
}
