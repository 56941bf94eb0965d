#include "reader/decrypt_member.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "base/visible_name.h"
#include "core/archive_read.h"
#include "core/des_file_transform.h"
#include "core/key_material.h"
#include "core/member_crc.h"
#include "core/srotor.h"
#include "core/transform_io.h"
#include "platform/console/console.h"
#include "platform/fs/dos_names.h"
#include "platform/fs/dos_time.h"
#include "platform/fs/file_ops.h"
#include "platform/fs/output_tree.h"
#include "platform/fs/pending_file.h"
#include "reader/progress_dots.h"
#include "reader/run_temporary.h"

namespace {

// The names of one member's output.
struct OutputName {
  char shown[VisibleCapacity(kMaxMemberName)];  // as stored, shown visibly
  char path[kMaxMemberName + 1];                // with "/" between directories
  char disk[kMaxMemberName + 1];                // the path under the DOS name rules
  char directory[kMaxMemberName + 1];           // where the output and its temporaries go
};

// Name check. Names from the archive are outside input: nothing is written
// outside the current directory, and a name must end in a file name.
bool CheckName(const EntryHeader& header, OutputName& name) {
  const auto stored = header.memberName();
  const size_t length = stored.size() < kMaxMemberName ? stored.size() : kMaxMemberName;
  VisibleName(stored.data(), length, name.shown, sizeof name.shown);
  if (IsUnsafeMemberName(stored.data(), stored.size())) return false;
  memcpy(name.path, stored.data(), length);
  name.path[length] = '\0';
  BackslashesToSlashes(name.path);
  if (name.path[length - 1] == '/') return false;
  if (!WalkOutputDirectories(name.path, false)) return false;
  if (DiskName(name.path, name.disk, sizeof name.disk) == nullptr) return false;
  memcpy(name.directory, name.path, length + 1);
  char* slash = strrchr(name.directory, '/');
  if (slash != nullptr) {
    *slash = '\0';
  } else {
    name.directory[0] = '\0';
  }
  return true;
}

// Overwrite question for an existing output: whether to go on. "All" sets
// force for the rest of the run.
bool ConfirmOverwrite(const OutputName& name, DecryptSettings& settings) {
  if (settings.force || KindOf(name.disk) == EntryKind::kNone) return true;
  printf("\n%s: Warning! %s already exists.  Overwrite (Yes/No/All)?",
         CurrentMessageStyle().warningPrefix, name.shown);
  fflush(stdout);
  const int answer = ReadKey();
  printf(" %c", answer < 0 ? ' ' : answer);
  if (answer == 'A' || answer == 'a') settings.force = true;
  return answer == 'A' || answer == 'a' || answer == 'Y' || answer == 'y';
}

// Prepares the output of a member: an existing entry under its name must be
// a writable file (a read-only one refuses, as creating over it would), and
// missing directories are created. Returns the file that takes the decrypted
// contents, created beside the output, or no file when the output cannot be
// created.
FdFile OpenMemberOutput(OutputName& name, PendingFile& pending) {
  if (KindOf(name.disk) != EntryKind::kNone && !IsWritableFile(name.disk)) return FdFile();
  if (!WalkOutputDirectories(name.path, true)) return FdFile();
  return CreateRunTemporary(pending, name.directory, 0600);
}

// Stored check: the member's stored data, read where it stands in the
// archive (from offset), against its CRC before anything is decrypted.
Status CheckStoredData(FdFile& archive, const EntryHeader& header, std::int64_t offset) {
  unsigned char buffer[16384];
  MemberCrc crc;
  for (std::uint32_t left = header.storedSize(); left > 0;) {
    const std::size_t count = left < sizeof buffer ? left : sizeof buffer;
    if (archive.ReadAt(offset, buffer, count) != static_cast<std::int64_t>(count)) {
      return Status::Failed("Can't read");
    }
    crc.Update(buffer, count);
    offset += static_cast<std::int64_t>(count);
    left -= static_cast<std::uint32_t>(count);
  }
  if (crc.value() != header.dataCrc()) return Status::Failed("CRC error");
  return {};
}

// Transform: the stored data, read where it stands in the archive, decrypted
// into plain with the member's method.
Status TransformMember(FdFile& archive, std::int64_t offset, FdFile& plain, CipherMethod method,
                       const KeyMaterial& material, const EntryHeader& header, bool quiet) {
  TransformSource stored(archive, offset, header.storedSize());
  TransformSink to(plain);
  if (method == CipherMethod::kSRotor) {
    // Stored data without even the length decrypts to an empty file.
    if (header.storedSize() != 0 && SRotorDecrypt(stored, to, material) != kTransformDone) {
      return Status::Failed("%s", CantWriteText());
    }
    return {};
  }
  const DesVariant variant = *MethodDesVariant(method);
  ProgressDots dots;
  errno = 0;
  const int result = DesFileTransform(stored, to, material, variant, CipherDirection::kDecrypt,
                                      nullptr, quiet ? nullptr : &dots);
  if (result != kTransformDone) return DesFailure(variant, result, errno);
  return {};
}

// Install: the decrypted file gets the member's time and the mode of the
// file it replaces (else the default), reaches the disk and takes the output
// name. The stub reports a file it cannot rename and goes on.
Status InstallMember(FdFile& plain, PendingFile& pending, const OutputName& name,
                     const EntryHeader& header, DecryptSettings& settings) {
  const bool stub = CurrentMessageStyle().stub;
  if (!SetFileTimeFd(plain.fd(), header.fileTime())) {
    ErrorMessage(stub ? "Can't set filetime\n" : "Can't set filetime");
  }
  if (!SetFileMode(plain.fd(), FileModeOr(name.disk, ModeLessUmask(0666)))) {
    return Status::Failed("%s", CantWriteText());
  }
  // Named once complete and on the disk; closing after that loses nothing.
  if (pending.CommitReplacing(plain.fd(), name.disk) != 0) {
    if (!stub) return Status::Failed("Can't rename !");
    ErrorMessage("Can't rename !\n");
    ++settings.skipped;
  }
  return {};
}

void CantCreate(FdFile& archive, const EntryHeader& header, const char* shown,
                DecryptSettings& settings) {
  printf("\nCan't create %s . Not decrypted ...", shown);
  SkipMember(archive, header.storedSize());
  ++settings.skipped;
}

}  // namespace

Status DecryptMember(FdFile& archive, const EntryHeader& header, const EnteredKey& key,
                     DecryptSettings& settings) {
  OutputName name;
  if (!CheckName(header, name)) {
    CantCreate(archive, header, name.shown, settings);
    return {};
  }
  if (!ConfirmOverwrite(name, settings)) {
    SkipMember(archive, header.storedSize());
    return {};
  }
  const auto method = header.method();
  if (!method) {
    ErrorMessage("Unknown method !\n");
    SkipMember(archive, header.storedSize());
    ++settings.skipped;
    return {};
  }
  const KeyMaterial material = PrepareKeyMaterial(key.bytes, key.length, *method);
  if (*method == CipherMethod::kSRotor && !SRotorKeyUsable(material)) {
    return Status::Failed(kEmptySRotorKey);
  }

  PendingFile pending;
  FdFile plain = OpenMemberOutput(name, pending);
  if (!plain.IsOpen()) {
    CantCreate(archive, header, name.shown, settings);
    return {};
  }
  const std::int64_t offset = archive.Tell();
  if (Status checked = CheckStoredData(archive, header, offset); !checked.ok()) return checked;

  if (!settings.quiet) printf("\nDecrypting %s  ", name.shown);
  fflush(stdout);
  if (Status done =
          TransformMember(archive, offset, plain, *method, material, header, settings.quiet);
      !done.ok()) {
    return done;
  }
  SkipMember(archive, header.storedSize());
  return InstallMember(plain, pending, name, header, settings);
}
