#include "kvd/encrypt_command.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/archive_write.h"
#include "core/des_file_transform.h"
#include "core/key_material.h"
#include "core/srotor.h"
#include "kvd/kvd_options.h"
#include "kvd/operand_path.h"
#include "kvd/reader/decrypt_member.h"
#include "kvd/reader/enter_key.h"
#include "kvd/reader/messages.h"
#include "kvd/reader/progress_dots.h"
#include "kvd/walk_directory.h"
#include "platform/console/interrupt.h"
#include "platform/fs/dos_names.h"
#include "platform/fs/temp_file.h"
#if KVD_HAS_STUB_IMAGE
#include "sfxstub/stub_image.h"
#endif

namespace {

constexpr size_t kPathCapacity = 4096;

// State of the run, reached by the clean-up.
char gArchiveTemp[kPathCapacity];
char gMemberTemp[kPathCapacity];
volatile int gArchiveFd = -1;

struct EncryptState {
  FdFile archive;
  CipherMethod method = CipherMethod::kDes1;
  KeyMaterial key;
  dev_t archiveDevice = 0;
  ino_t archiveInode = 0;
};
EncryptState* gState = nullptr;

// The name last tried for a temporary file, for the message when it fails.
char gTriedTemp[kPathCapacity];

// Creates a temporary file in the current directory; only a file that was
// created is recorded for the clean-up, with signals held meanwhile.
FdFile CreateRecordedTemp(mode_t mode, char* record) {
  InterruptHold hold;
  FdFile file(
      CreateTempFile("", CurrentMessageStyle().tempPrefix, mode, gTriedTemp, sizeof gTriedTemp));
  if (file.IsOpen()) memcpy(record, gTriedTemp, sizeof gTriedTemp);
  return file;
}

void RemoveTemporaries() {
  if (gArchiveTemp[0] != '\0') unlink(gArchiveTemp);
  if (gMemberTemp[0] != '\0') unlink(gMemberTemp);
  gArchiveTemp[0] = '\0';
  gMemberTemp[0] = '\0';
}

// On SIGINT, SIGTERM, SIGHUP: close the archive stream and delete the
// temporary archive and the temporary file of the member being encrypted.
void InterruptCleanup() {
  if (gArchiveFd >= 0) close(gArchiveFd);
  gArchiveFd = -1;
  RemoveTemporaries();
}

// The same at the end of the run, through the owning objects.
void ExitCleanup() {
  gArchiveFd = -1;
  if (gState != nullptr) {
    gState->archive.Close();
    gState->key.Wipe();
  }
  RemoveTemporaries();
}

// The member name of a found file: its path less a leading drive or root,
// with "\" between directories.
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
  if (strlen(start) >= capacity) return false;
  memcpy(out, start, strlen(start) + 1);
  SlashesToBackslashes(out);
  return true;
}

bool EncryptOneFile(const char* prefix, const char* foundName, const char* diskName) {
  EncryptState& state = *gState;
  char diskPath[kPathCapacity];
  snprintf(diskPath, sizeof diskPath, "%s%s", prefix, diskName);
  struct stat st;
  // The archive being written is never stored in itself.
  if (lstat(diskPath, &st) == 0 && st.st_dev == state.archiveDevice &&
      st.st_ino == state.archiveInode) {
    return false;
  }
  char member[kPathCapacity];
  if (!MemberName(prefix, foundName, member, sizeof member) || member[0] == '\0' ||
      strlen(member) > kMaxMemberName) {
    Fatal("Name too long for the archive (more than %zu characters): %s%s", kMaxMemberName, prefix,
          foundName);
  }
  const bool quiet = CurrentOptions().quiet;
  if (!quiet) printf("\nEncrypting %s ", member);

  FdFile source(open(diskPath, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!source.IsOpen() || fstat(source.fd(), &st) != 0) Fatal("Can't open %s", member);
  if (!StoredSizeFits(state.method, static_cast<std::uint64_t>(st.st_size))) {
    Fatal("File too large for the archive: %s", member);
  }
  const std::uint32_t fileTime = st.st_mtime < 0 ? 0
                                 : st.st_mtime > 0xFFFFFFFF
                                     ? 0xFFFFFFFFu
                                     : static_cast<std::uint32_t>(st.st_mtime);

  FdFile stored = CreateRecordedTemp(0600, gMemberTemp);
  if (!stored.IsOpen()) Fatal("Can't open %s", gTriedTemp);

  fflush(stdout);
  if (state.method == CipherMethod::kSRotor) {
    if (SRotorEncrypt(source, stored, state.key) != kTransformDone) Fatal("%s", CantWriteText());
  } else {
    const int variant = MethodDesVariant(state.method);
    ProgressDots dots;
    const int result =
        DesFileTransform(source, stored, state.key, variant, CipherDirection::kEncrypt, nullptr,
                         quiet ? nullptr : &dots);
    if (result == kTransformNoMemory) ErrorMessage("Can't malloc ...\n");
    if (result != kTransformDone) Fatal("%s", DesFailedText(variant));
  }
  source.Close();
  if (stored.Seek(0, SEEK_SET) != 0) Fatal("Can't open %s", gMemberTemp);

  switch (WriteMember(state.archive, stored, state.method, member, fileTime, kKvdChunkSize)) {
    case WriteStatus::kOk:
      break;
    case WriteStatus::kStoredTooLarge:
      Fatal("File too large for the archive: %s", member);
    case WriteStatus::kReadFailed:
      Fatal("Can't read");
    default:
      Fatal("Can't write");
  }
  stored.Close();
  if (unlink(gMemberTemp) != 0) Fatal("Can't remove %s\n", gMemberTemp);
  gMemberTemp[0] = '\0';
  return true;
}

// Gives the finished archive its name unless that name exists by now.
int RenameNoReplace(const char* from, const char* to) {
  if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  if (link(from, to) != 0) return -1;
  return unlink(from);
}

// The self-decrypting stub goes first when -s is given.
void WriteStub(FdFile& archive) {
#if KVD_HAS_STUB_IMAGE
  if (!archive.WriteAll(kStubImage, kSfxArchiveOffset)) Fatal("Can't write");
#else
  (void)archive;
  Fatal("This kvd was built without the self-decrypting stub");
#endif
}

}  // namespace

void EncryptCommand(const char* archivePath, char** masks, int maskCount) {
  const KvdOptions& options = CurrentOptions();
  const auto method = MethodFromNumber(
      options.method >= 0 && options.method <= 3 ? static_cast<int>(options.method) : -1);
  if (!method) Fatal("Invalid method %ld: use 0 to 3", options.method);
  char archiveOperand[kPathCapacity], archiveDisk[kPathCapacity];
  if (!OperandDiskPath(archivePath, archiveOperand, sizeof archiveOperand) ||
      !DiskName(archiveOperand, archiveDisk, sizeof archiveDisk)) {
    Fatal("Can't open %s", archivePath);
  }
  struct stat st;
  if (lstat(archiveDisk, &st) == 0) Fatal("Output file already exist %s\n", archivePath);

  static EncryptState state;
  gState = &state;
  state.method = *method;
  const mode_t mode = options.selfDecrypting ? 0777 : 0666;
  {
    InterruptHold hold;
    state.archive = CreateRecordedTemp(mode, gArchiveTemp);
    gArchiveFd = state.archive.fd();
    atexit(ExitCleanup);
    InstallInterruptCleanup(InterruptCleanup);
  }
  if (!state.archive.IsOpen()) Fatal("Can't open temporary file %s", gTriedTemp);
  if (fstat(state.archive.fd(), &st) == 0) {
    state.archiveDevice = st.st_dev;
    state.archiveInode = st.st_ino;
  }

  {
    EnteredKey key;
    EnterKey(options.key, options.hexKey, &key);
    state.key = PrepareKeyMaterial(key.bytes, key.length, state.method);
  }
  if (state.method == CipherMethod::kSRotor && !SRotorKeyUsable(state.key)) {
    Fatal(kEmptySRotorKey);
  }
  if (options.selfDecrypting) WriteStub(state.archive);

  WalkOperation operation;
  operation.onFile = EncryptOneFile;
  operation.recurse = options.recurse;
  if (maskCount == 0) WalkDirectory("", "*.*", operation);
  for (int i = 0; i < maskCount; ++i) {
    MaskOperand split;
    SplitMaskOperand(masks[i], &split);
    WalkDirectory(split.prefix, split.mask, operation);
  }
  if (MatchCount() == 0) Fatal("No files found !\n");

  if (!WriteEndMarker(state.archive)) Fatal("Can't write");
  gArchiveFd = -1;
  if (!state.archive.Close()) Fatal("Can't write");
  int renamed = -1, renameError = 0;
  {
    // Once renamed, the archive is no temporary for the clean-up any more.
    InterruptHold hold;
    renamed = RenameNoReplace(gArchiveTemp, archiveDisk);
    renameError = errno;
    if (renamed == 0) gArchiveTemp[0] = '\0';
  }
  if (renamed != 0) {
    printf("Error number is %d\n", renameError);
    Fatal("Can't rename %s to %s.\n", gArchiveTemp, archivePath);
  }
}
