#include "kvd/reader/decrypt_member.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/archive_read.h"
#include "core/des_file_transform.h"
#include "core/key_material.h"
#include "core/srotor.h"
#include "kvd/reader/messages.h"
#include "kvd/reader/progress_dots.h"
#include "platform/console/console.h"
#include "platform/console/interrupt.h"
#include "platform/fs/dos_names.h"
#include "platform/fs/dos_time.h"
#include "platform/fs/temp_file.h"

namespace {

constexpr size_t kPathCapacity = 4096;

// Temporary files of the member being decrypted; the clean-up deletes them.
char gStoredTemp[kPathCapacity];
char gPlainTemp[kPathCapacity];

void RemoveTemporaries() {
  if (gStoredTemp[0] != '\0') unlink(gStoredTemp);
  if (gPlainTemp[0] != '\0') unlink(gPlainTemp);
  gStoredTemp[0] = '\0';
  gPlainTemp[0] = '\0';
}

void Forget(char* path) { path[0] = '\0'; }

// The name last tried for a temporary file, for the message when it fails.
char gTriedTemp[kPathCapacity];

// Creates a temporary file in directory; only a file that was created is
// recorded for the clean-up, with signals held meanwhile.
int CreateRecordedTemp(const char* directory, char* record) {
  InterruptHold hold;
  const int fd = CreateTempFile(directory, CurrentMessageStyle().tempPrefix, 0600, gTriedTemp,
                                sizeof gTriedTemp);
  if (fd >= 0) memcpy(record, gTriedTemp, sizeof gTriedTemp);
  return fd;
}

// Creates the missing directories of path below the current directory. An
// existing prefix must be a directory.
bool CreateOutputDirectories(char* path) {
  for (char* p = path + 1; *p != '\0'; ++p) {
    if (*p != '/') continue;
    *p = '\0';
    struct stat st;
    bool ok = true;
    if (stat(path, &st) == 0) {
      ok = S_ISDIR(st.st_mode);
    } else {
      ok = mkdir(path, 0777) == 0;
    }
    *p = '/';
    if (!ok) return false;
  }
  return true;
}

// Mode of the finished file: that of the file it replaces, else the default.
mode_t OutputMode(const char* diskName) {
  struct stat st;
  if (lstat(diskName, &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
  return ModeLessUmask(0666);
}

// Prepares the output of a member: an existing entry under its name must be
// a writable file (a read-only one refuses, as creating over it would), and
// missing directories are created. Returns the file that takes the member's
// stored data, created beside the output (its directory in directory), or
// no file when the output cannot be created.
FdFile OpenMemberOutput(char* output, const char* disk, char* directory) {
  struct stat existing;
  if (lstat(disk, &existing) == 0 &&
      (S_ISDIR(existing.st_mode) || (existing.st_mode & S_IWUSR) == 0 || access(disk, W_OK) != 0)) {
    return FdFile();
  }
  memcpy(directory, output, strlen(output) + 1);
  char* slash = strrchr(directory, '/');
  if (slash != nullptr) *slash = '\0';
  if (slash == nullptr) directory[0] = '\0';
  if (!CreateOutputDirectories(output)) return FdFile();
  return FdFile(CreateRecordedTemp(directory, gStoredTemp));
}

void CantCreate(FdFile& archive, const EntryHeader& header, const char* name) {
  printf("\nCan't create %s . Not decrypted ...", name);
  SkipMember(archive, header.storedSize());
}

}  // namespace

void InstallDecryptCleanup() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  atexit(RemoveTemporaries);
  InstallInterruptCleanup(RemoveTemporaries);
}

void DecryptMember(FdFile& archive, const EntryHeader& header, const EnteredKey& key,
                   DecryptSettings& settings) {
  const auto stored = header.memberName();
  char name[kMaxMemberName + 1];
  const size_t nameLength = stored.size() < kMaxMemberName ? stored.size() : kMaxMemberName;
  memcpy(name, stored.data(), nameLength);
  name[nameLength] = '\0';

  // Names from the archive are outside input: nothing is written outside the
  // current directory.
  if (IsUnsafeMemberName(stored.data(), stored.size())) {
    CantCreate(archive, header, name);
    return;
  }
  char output[kMaxMemberName + 1];
  memcpy(output, name, nameLength + 1);
  BackslashesToSlashes(output);
  if (output[nameLength - 1] == '/') {  // no file name after the directories
    CantCreate(archive, header, name);
    return;
  }
  char disk[kMaxMemberName + 1];
  DiskName(output, disk, sizeof disk);

  struct stat existing;
  if (!settings.force && lstat(disk, &existing) == 0) {
    printf("\n%s: Warning! %s already exists.  Overwrite (Yes/No/All)?",
           CurrentMessageStyle().warningPrefix, name);
    fflush(stdout);
    const int answer = ReadKey();
    printf(" %c", answer < 0 ? ' ' : answer);
    if (answer == 'A' || answer == 'a') {
      settings.force = true;
    } else if (answer != 'Y' && answer != 'y') {
      SkipMember(archive, header.storedSize());
      return;
    }
  }

  const auto method = header.method();
  if (!method) {
    ErrorMessage("Unknown method !\n");
    SkipMember(archive, header.storedSize());
    return;
  }
  const KeyMaterial material = PrepareKeyMaterial(key.bytes, key.length, *method);
  if (*method == CipherMethod::kSRotor && !SRotorKeyUsable(material)) Fatal(kEmptySRotorKey);

  char directory[kMaxMemberName + 1];
  FdFile storedFile = OpenMemberOutput(output, disk, directory);
  if (!storedFile.IsOpen()) {
    CantCreate(archive, header, name);
    return;
  }

  std::uint16_t crc = 0;
  const CopyStatus copied = CopyMemberOut(archive, header.storedSize(), storedFile, &crc);
  if (copied == CopyStatus::kReadShort) Fatal("Can't read");
  if (copied != CopyStatus::kOk) Fatal("%s", CantWriteText());
  if (crc != header.dataCrc()) Fatal("CRC error");
  if (storedFile.Seek(0, SEEK_SET) != 0) Fatal("Can't open %s", gStoredTemp);

  FdFile plainFile(CreateRecordedTemp(directory, gPlainTemp));
  if (!plainFile.IsOpen()) Fatal("Can't open %s", gTriedTemp);

  if (!settings.quiet) printf("\nDecrypting %s  ", name);
  fflush(stdout);
  if (*method == CipherMethod::kSRotor) {
    // Stored data without even the length decrypts to an empty file.
    if (header.storedSize() != 0 &&
        SRotorDecrypt(storedFile, plainFile, material) != kTransformDone) {
      Fatal("%s", CantWriteText());
    }
  } else {
    const int variant = MethodDesVariant(*method);
    ProgressDots dots;
    const int result =
        DesFileTransform(storedFile, plainFile, material, variant, CipherDirection::kDecrypt,
                         nullptr, settings.quiet ? nullptr : &dots);
    if (result == kTransformNoMemory) ErrorMessage("Can't malloc ...\n");
    if (result != kTransformDone) Fatal("%s", DesFailedText(variant));
  }

  storedFile.Close();
  if (unlink(gStoredTemp) != 0) {
    if (!CurrentMessageStyle().stub) Fatal("Can't remove %s\n", gStoredTemp);
    ErrorMessage("Can't remove %s\n", gStoredTemp);
  }
  Forget(gStoredTemp);

  if (!SetFileTimeFd(plainFile.fd(), header.fileTime())) {
    ErrorMessage(CurrentMessageStyle().stub ? "Can't set filetime\n" : "Can't set filetime");
  }
  fchmod(plainFile.fd(), OutputMode(disk));
  if (!plainFile.Close()) Fatal("%s", CantWriteText());
  if (rename(gPlainTemp, disk) != 0) {
    if (!CurrentMessageStyle().stub) Fatal("Can't rename !");
    ErrorMessage("Can't rename !\n");
    unlink(gPlainTemp);
  }
  Forget(gPlainTemp);
}
